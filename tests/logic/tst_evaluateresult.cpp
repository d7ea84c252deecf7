// SPDX-License-Identifier: GPL-3.0-or-later

#include "AssetFiles.h"
#include "EvaluateResult.h"
#include "MachineState.h"

#include <QTest>

#include <string>

Q_DECLARE_METATYPE(std::string)

namespace {

// The message as the game shows it in English: the amount won stands
// where the text has %n.
std::string inEnglish(const ResultReport &report)
{
    std::string text = report.message;
    if (const auto count = text.find("%n"); count != std::string::npos)
        text.replace(count, 2, std::to_string(report.count));
    return text;
}


SymbolCode code(int value)
{
    return static_cast<SymbolCode>(value);
}

struct Reels {
    int one, two, three;
};

} // namespace

Q_DECLARE_METATYPE(Reels)

class EvaluateResultTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startsWithHundredCreditsAndJackpotFifty();
    void scoresEveryRule_data();
    void scoresEveryRule();
    void jackpotRisesByTenEverySpinUntilItsLimit();
};

void EvaluateResultTest::startsWithHundredCreditsAndJackpotFifty()
{
    const MachineState state;
    QCOMPARE(state.credits, 100);
    QCOMPARE(state.jackpot, 50);
    QCOMPARE(state.bet, 0);
    QVERIFY(state.reels[0].symbol == SymbolCode::None);
    QVERIFY(state.reels[1].symbol == SymbolCode::None);
    QVERIFY(state.reels[2].symbol == SymbolCode::None);
}

void EvaluateResultTest::scoresEveryRule_data()
{
    QTest::addColumn<Reels>("reels");
    QTest::addColumn<int>("bet");
    QTest::addColumn<int>("credits");
    QTest::addColumn<int>("jackpot");
    QTest::addColumn<std::string>("message");
    QTest::addColumn<int>("creditsAfter");
    QTest::addColumn<bool>("won");

    struct Triple {
        int symbol;
        const char *prefix;
        int perBet;
    };
    const Triple triples[] = {
        {2, "Triple Dovos! ", 40},
        {3, "Triple Pelas! ", 20},
        {4, "Triple Vorlas! ", 30},
        {5, "Triple Tuppets! ", 10},
    };
    for (int bet = 1; bet <= 3; ++bet) {
        for (const auto &t : triples) {
            const int amount = t.perBet * bet;
            QTest::addRow("%s bet %d", t.prefix, bet)
                << Reels{t.symbol, t.symbol, t.symbol} << bet << 100 << 50
                << std::string(t.prefix) + std::to_string(amount) + " credits!"
                << 100 + amount << true;
        }
        // Two Grunos pay in any two of the three places, beside any other creature.
        const std::string twoGrunos = "Two Grunos! " + std::to_string(25 * bet) + " credits!";
        QTest::addRow("two Grunos left, bet %d", bet)
            << Reels{1, 1, 2 + bet} << bet << 100 << 50 << twoGrunos << 100 + 25 * bet << true;
        QTest::addRow("two Grunos right, bet %d", bet)
            << Reels{3, 1, 1} << bet << 100 << 50 << twoGrunos << 100 + 25 * bet << true;
        QTest::addRow("two Grunos apart, bet %d", bet)
            << Reels{1, 6, 1} << bet << 100 << 50 << twoGrunos << 100 + 25 * bet << true;
        // The jackpot pays what it stands at, whatever the bet.
        QTest::addRow("three Grunos, bet %d", bet)
            << Reels{1, 1, 1} << bet << 100 << 50 << std::string("Triple Grunos! Jackpot!")
            << 150 << true;
        // Three Ogglesby sound like a loss but cost nothing.
        QTest::addRow("three Ogglesby, bet %d", bet)
            << Reels{6, 6, 6} << bet << 100 << 50
            << std::string("Triple Ogglesby! You Suck!") << 100 << false;
        QTest::addRow("mixed, bet %d", bet)
            << Reels{2, 3, 4} << bet << 100 << 50 << std::string("You lose!") << 100 - bet
            << false;
    }

    const std::string lose = "You lose!";
    QTest::newRow("one Gruno then a pair is a loss")
        << Reels{1, 2, 2} << 1 << 100 << 50 << lose << 99 << false;
    QTest::newRow("Gruno in the middle of a pair is a loss")
        << Reels{2, 1, 2} << 1 << 100 << 50 << lose << 99 << false;
    QTest::newRow("a single Gruno is a loss")
        << Reels{5, 5, 1} << 2 << 100 << 50 << lose << 98 << false;
    QTest::newRow("two of a kind but Grunos is a loss")
        << Reels{4, 4, 5} << 3 << 100 << 50 << lose << 97 << false;
    QTest::newRow("credits go below zero")
        << Reels{2, 3, 4} << 3 << 0 << 50 << lose << -3 << false;
    QTest::newRow("a grown jackpot pays whole")
        << Reels{1, 1, 1} << 1 << -20 << 1230 << std::string("Triple Grunos! Jackpot!")
        << 1210 << true;
    QTest::newRow("a win stops at the top of the credits")
        << Reels{2, 2, 2} << 3 << 32700 << 50 << std::string("Triple Dovos! 120 credits!")
        << 32767 << true;
    QTest::newRow("a jackpot stops at the top of the credits")
        << Reels{1, 1, 1} << 1 << 30000 << 32767 << std::string("Triple Grunos! Jackpot!")
        << 32767 << true;
    QTest::newRow("a loss stops at the bottom of the credits")
        << Reels{2, 3, 4} << 3 << -32767 << 50 << lose << -32768 << false;
}

void EvaluateResultTest::scoresEveryRule()
{
    QFETCH(Reels, reels);
    QFETCH(int, bet);
    QFETCH(int, credits);
    QFETCH(int, jackpot);
    QFETCH(std::string, message);
    QFETCH(int, creditsAfter);
    QFETCH(bool, won);

    MachineState state;
    state.reels[0].symbol = code(reels.one);
    state.reels[1].symbol = code(reels.two);
    state.reels[2].symbol = code(reels.three);
    state.bet = static_cast<std::int16_t>(bet);
    state.credits = static_cast<std::int16_t>(credits);
    state.jackpot = static_cast<std::int16_t>(jackpot);

    const ResultReport report = evaluateResult(state);

    QCOMPARE(inEnglish(report), message);
    QCOMPARE(state.credits, creditsAfter);
    QCOMPARE(report.credits, creditsAfter);
    QCOMPARE(report.sound, won ? AssetFiles::WinSound : AssetFiles::LoseSound);
    // Every spin raises the jackpot, a jackpot win included: it is never reset.
    const int jackpotAfter = std::min(jackpot + 10, 32767);
    QCOMPARE(state.jackpot, jackpotAfter);
    QCOMPARE(report.jackpot, jackpotAfter);
    QCOMPARE(state.bet, bet);
}

// The jackpot would pass the 16-bit limit on spin 3,272; the game must carry
// on with the jackpot held at 32767.
void EvaluateResultTest::jackpotRisesByTenEverySpinUntilItsLimit()
{
    MachineState state;
    state.bet = 1;
    state.reels[0].symbol = SymbolCode::Dovo;
    state.reels[1].symbol = SymbolCode::Pela;
    state.reels[2].symbol = SymbolCode::Vorla;
    ResultReport report;
    for (int spin = 1; spin <= 3271; ++spin)
        report = evaluateResult(state);
    QCOMPARE(state.jackpot, 50 + 10 * 3271);
    QCOMPARE(report.jackpot, 32760);
    for (int spin = 3272; spin <= 4000; ++spin)
        report = evaluateResult(state);
    QCOMPARE(state.jackpot, 32767);
    QCOMPARE(report.jackpot, 32767);
    QCOMPARE(state.credits, 100 - 4000);
}

QTEST_APPLESS_MAIN(EvaluateResultTest)
#include "tst_evaluateresult.moc"
