// SPDX-License-Identifier: GPL-3.0-or-later

#include "DrawWeights.h"
#include "ExactSheet.h"
#include "ReelDraws.h"

#include <QTest>

#include <cmath>

// Every expected figure here is worked out by hand from the reels as the
// player knows them: stop values 1 and 15 half as likely as the other
// thirteen, so 1/28 and 1/14; Gruno on one stop value of 15 (2/28), Dovo on
// two (3/28, one of them an end), Pela on four (8/28), Vorla on three
// (6/28), Tuppet on four (8/28), Ogglesby on the last (1/28).
class ExactSheetTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void drawWeightsComeFromTheRounding_data();
    void drawWeightsComeFromTheRounding();
    void creaturesHaveTheirReelWeights();
    void resultChances_data();
    void resultChances();
    void hitFrequencyCountsPayingSpinsOnly();
    void perSpinFigures_data();
    void perSpinFigures();
    void unevenDrawStaysExactOverThreeReels();
};

namespace {

QStringList asStrings(const std::vector<Rational> &fractions)
{
    QStringList strings;
    for (const Rational &fraction : fractions)
        strings << QString::fromStdString(fraction.get_str());
    return strings;
}

// The stop values 1 to 15: rounding gives the two ends half as wide a
// stretch of the draw as the thirteen between them.
QStringList stopWeightsByHand()
{
    QStringList weights(15, QStringLiteral("1/14"));
    weights.front() = weights.back() = QStringLiteral("1/28");
    return weights;
}

// What the draw would give if it cut off the fraction instead of rounding.
std::int16_t truncatingDraw(double u, std::int16_t range)
{
    return static_cast<std::int16_t>(std::floor(u * range) + 1);
}

// A draw that favours the low values: its steps fall at square roots, on
// no simple fraction.
std::int16_t squaringDraw(double u, std::int16_t range)
{
    return static_cast<std::int16_t>(std::floor(u * u * (range + 1)) + 1);
}

} // namespace

void ExactSheetTest::drawWeightsComeFromTheRounding_data()
{
    QTest::addColumn<int>("range");
    QTest::addColumn<bool>("truncating");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("stop draw: ends half as likely") << 14 << false << stopWeightsByHand();
    QTest::newRow("animation draw: ends half as likely")
        << 5 << false << QStringList{"1/10", "1/5", "1/5", "1/5", "1/5", "1/10"};
    // Guards that the weights are read off the draw, not assumed.
    QStringList truncated(14, QStringLiteral("1/14"));
    truncated << QStringLiteral("0");
    QTest::newRow("a truncating draw would never stop on 15") << 14 << true << truncated;
}

void ExactSheetTest::drawWeightsComeFromTheRounding()
{
    QFETCH(int, range);
    QFETCH(bool, truncating);
    QFETCH(QStringList, expected);
    const auto weights = drawWeights(static_cast<std::int16_t>(range),
                                     truncating ? truncatingDraw : scaleDraw);
    QCOMPARE(asStrings(weights), expected);
}

void ExactSheetTest::creaturesHaveTheirReelWeights()
{
    const ExactSheet sheet;
    QCOMPARE(asStrings(sheet.stopValueWeights()), stopWeightsByHand());
    QCOMPARE(asStrings({sheet.symbolWeights().begin(), sheet.symbolWeights().end()}),
             (QStringList{"1/14", "3/28", "2/7", "3/14", "2/7", "1/28"}));
}

void ExactSheetTest::resultChances_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("probability");
    QTest::addColumn<int>("stopCombinations");

    // Triples: the cube of the creature's weight, and the cube of its number
    // of stop values. Two Grunos: 3 positions x (2/28)^2 x (26/28), and
    // 3 x 14 combinations. Loss: what is left of 21952 / 21952 and of 3375.
    QTest::newRow("three Grunos (2/28)^3") << int(Result::TripleGrunos) << "1/2744" << 1;
    QTest::newRow("three Dovos (3/28)^3") << int(Result::TripleDovos) << "27/21952" << 8;
    QTest::newRow("three Pelas (8/28)^3") << int(Result::TriplePelas) << "8/343" << 64;
    QTest::newRow("three Vorlas (6/28)^3") << int(Result::TripleVorlas) << "27/2744" << 27;
    QTest::newRow("three Tuppets (8/28)^3") << int(Result::TripleTuppets) << "8/343" << 64;
    QTest::newRow("two Grunos 312/21952") << int(Result::TwoGrunos) << "39/2744" << 42;
    QTest::newRow("three Ogglesby (1/28)^3") << int(Result::TripleOgglesby) << "1/21952" << 1;
    QTest::newRow("loss 20364/21952") << int(Result::Loss) << "5091/5488" << 3168;
}

void ExactSheetTest::resultChances()
{
    QFETCH(int, result);
    QFETCH(QString, probability);
    QFETCH(int, stopCombinations);
    const ExactSheet sheet;
    const ResultOdds &odds = sheet.odds(static_cast<Result>(result));
    QCOMPARE(QString::fromStdString(odds.probability.get_str()), probability);
    QCOMPARE(odds.stopCombinations, stopCombinations);
}

// Three Ogglesby neither pay nor cost, so they are no hit:
// (8 + 27 + 512 + 216 + 512 + 312) / 21952.
void ExactSheetTest::hitFrequencyCountsPayingSpinsOnly()
{
    QCOMPARE(QString::fromStdString(ExactSheet().hitFrequency().get_str()),
             QStringLiteral("1587/21952"));
}

void ExactSheetTest::perSpinFigures_data()
{
    QTest::addColumn<int>("bet");
    QTest::addColumn<int>("jackpot");
    QTest::addColumn<QString>("withoutJackpot");
    QTest::addColumn<QString>("jackpotContribution");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("returnToPlayer");
    QTest::addColumn<QString>("variance");
    QTest::addColumn<double>("standardDeviation");

    // Per bet unit, in 21952ths: wins 27 x 40 + 512 x 20 + 216 x 30
    // + 512 x 10 + 312 x 25 = 30720, losses 20364, so +10356/21952 =
    // 2589/5488 a unit. The jackpot adds J x 8/21952 = J/2744 at any bet.
    // Mean squares: 708964/21952 a unit squared, plus J^2/2744.
    QTest::newRow("bet 1, jackpot 50")
        << 1 << 50 << "2589/5488" << "25/1372" << "2689/5488" << "8177/5488"
        << "992907887/30118144" << 5.741698418445962;
    QTest::newRow("bet 2, jackpot 50")
        << 2 << 50 << "2589/2744" << "25/1372" << "377/392" << "1161/784"
        << "19848863/153664" << 11.365322143615417;
    QTest::newRow("bet 3, no jackpot")
        << 3 << 0 << "7767/5488" << "0" << "7767/5488" << "8077/5488"
        << "8693961183/30118144" << 16.99005347203671;
    // 32767 = 7 x 4681, so 32767/2744 comes down to 4681/392.
    QTest::newRow("bet 1, jackpot full at 32767")
        << 1 << 32767 << "2589/5488" << "4681/392" << "68123/5488" << "73611/5488"
        << "11781002903543/30118144" << 625.4275800581117;
}

void ExactSheetTest::perSpinFigures()
{
    QFETCH(int, bet);
    QFETCH(int, jackpot);
    QFETCH(QString, withoutJackpot);
    QFETCH(QString, jackpotContribution);
    QFETCH(QString, expected);
    QFETCH(QString, returnToPlayer);
    QFETCH(QString, variance);
    QFETCH(double, standardDeviation);

    const BetFigures figures = ExactSheet().figures(bet, jackpot);
    QCOMPARE(QString::fromStdString(figures.expectedWithoutJackpot.get_str()), withoutJackpot);
    QCOMPARE(QString::fromStdString(figures.jackpotContribution.get_str()), jackpotContribution);
    QCOMPARE(QString::fromStdString(figures.expectedChange.get_str()), expected);
    QCOMPARE(QString::fromStdString(figures.returnToPlayer.get_str()), returnToPlayer);
    QCOMPARE(QString::fromStdString(figures.variance.get_str()), variance);
    QVERIFY(std::abs(figures.standardDeviation - standardDeviation) < 1e-9);
    QVERIFY(std::abs(figures.volatilityIndex - 1.645 * standardDeviation) < 1e-9);
}

// Each weight of an uneven draw has a denominator of some 50 bits, so the
// chance of three stops needs some 150: far past what 64-bit fractions hold.
void ExactSheetTest::unevenDrawStaysExactOverThreeReels()
{
    const auto weights = drawWeights(StopRange, squaringDraw);
    QVERIFY(mpz_sizeinbase(weights[1].get_den_mpz_t(), 2) > 40);
    Rational total = 0;
    for (const Rational &first : weights) {
        for (const Rational &second : weights) {
            for (const Rational &third : weights)
                total += first * second * third;
        }
    }
    QCOMPARE(QString::fromStdString(total.get_str()), QStringLiteral("1"));
    // The draw gives 2 for u from the square root of 1/15 to that of 2/15.
    QVERIFY(std::abs(weights[1].get_d() - (std::sqrt(2 / 15.0) - std::sqrt(1 / 15.0))) < 1e-15);
}

QTEST_APPLESS_MAIN(ExactSheetTest)
#include "tst_exactsheet.moc"
