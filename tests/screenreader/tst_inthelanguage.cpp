// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameProcess.h"
#include "PayRules.h"
#include "ProgramRun.h"
#include "ScreenReaderSession.h"

#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

// Time for Orca to speak a result on a busy machine.
constexpr int SpokenWithinMs = 15000;
// How long a flat review key may take to be spoken, where it need not be.
constexpr int LineUpWithinMs = 3000;

} // namespace

// The real game on a desktop in another language (QUORVELS_LANGUAGE, built
// once each for German, Russian, Chinese and Arabic), on the test's X
// server: what the accessibility tree holds, what Orca says of a pull, a
// result and the credits, and the reels' names it reads are in that
// language, worked out here from its translation.
class InTheLanguageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void theAccessibilityTreeReadsTheLanguage();
    void aReelIsReviewedByItsName();
    void aPullIsHeardInTheLanguage();
    void orcaReadsTheReelByItsName();

private:
    QString inTheLanguage(const char *context, const char *source, int n = -1) const;
    const QList<Utterance> &speech();

    QTranslator translation_;
    std::unique_ptr<ScreenReaderSession> session_;
    std::unique_ptr<GameProcess> game_;
    QString gameOnBus_;
    QString reviewedReel_;
    QList<Utterance> speech_;
    QString speechProblem_;
    bool orcaEnded_ = false;
};

QString InTheLanguageTest::inTheLanguage(const char *context, const char *source, int n) const
{
    const QString text = translation_.translate(context, source, nullptr, n);
    return n >= 0 ? QString(text).replace(QLatin1String("%n"), QString::number(n)) : text;
}

void InTheLanguageTest::initTestCase()
{
    QVERIFY(translation_.load(QStringLiteral(QUORVELS_LANGUAGE_QM)));
    if (ScreenReaderSession::otherOrcaRuns())
        QSKIP("Orca runs for this user already; the test would have to replace it");
    session_ = std::make_unique<ScreenReaderSession>();
    const QString problem = session_->start();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    QString gameProblem;
    game_ = session_->startGame({QStringLiteral("LANGUAGE=" QUORVELS_LANGUAGE)}, gameOnBus_, gameProblem);
    QVERIFY2(game_, qPrintable(gameProblem));
}

void InTheLanguageTest::cleanupTestCase()
{
    game_.reset();
    session_.reset();
}

void InTheLanguageTest::theAccessibilityTreeReadsTheLanguage()
{
    const QStringList names = session_->accessibleNames(gameOnBus_);
    const QStringList expected{
        inTheLanguage("MachineWindow", "Pull"),
        inTheLanguage("MachineWindow", "Bet %1").arg(1),
        inTheLanguage("MachineWindow", "Sounds"),
        inTheLanguage("MachineWindow", "Credits: %1").arg(100),
        inTheLanguage("MachineWindow", "Jackpot: %1").arg(50),
        inTheLanguage("MachineWindow", "About The Quorvels Slot Machine"),
    };
    for (const QString &name : expected) {
        QVERIFY2(!name.isEmpty(), "the translation lacks a text");
        QVERIFY2(names.contains(name), qPrintable(name + QStringLiteral(" is not among: ") + names.join(u'|')));
    }
    QVERIFY(!names.contains(QStringLiteral("Pull")));
}

// Orca's flat review reads the top line of the window, the reels, each by
// the name of the creature it shows in the language's own letters: before
// the first pull, Gruno ("Reel 1: Gruno"). What Orca said is read once it
// has ended, after the pull.
void InTheLanguageTest::aReelIsReviewedByItsName()
{
    reviewedReel_ = inTheLanguage("ReelPictures", "Reel %1: %2").arg(1).arg(inTheLanguage("Creature", "Gruno"));
    QVERIFY2(session_->accessibleNames(gameOnBus_).contains(reviewedReel_), qPrintable(reviewedReel_));
    // With no window manager on the test's X server, the test gives the
    // window the focus; once Orca has followed it to the first bet (late,
    // on a system's first run), the review goes to the top line and reads it.
    const QDateTime focused = QDateTime::currentDateTime();
    ProgramRun::of(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), game_->window()});
    const QString firstBet = inTheLanguage("MachineWindow", "Bet %1").arg(1);
    QVERIFY2(session_->waitForSpeech(focused, QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(firstBet)),
                                     SpokenWithinMs),
             qPrintable(QStringLiteral("Orca did not follow the focus to \"%1\"").arg(firstBet)));
    // The window has about ten lines; at the top a further key stays there,
    // and Orca may say nothing for it, so each line up is awaited a while
    // but not required. The last key reads the top line: the first reel's.
    for (int line = 0; line < 12; ++line) {
        const QDateTime pressed = QDateTime::currentDateTime();
        ProgramRun::of(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("KP_Home")});
        session_->waitForSpeech(pressed, QRegularExpression(QStringLiteral(".")), LineUpWithinMs);
    }
    const QDateTime pressed = QDateTime::currentDateTime();
    ProgramRun::of(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("KP_Up")});
    session_->waitForSpeech(pressed, QRegularExpression(QRegularExpression::escape(reviewedReel_)), SpokenWithinMs);
}

// Whatever the reels bring, the message and what Orca says of it are one of
// the language's results, with the credits it leaves.
void InTheLanguageTest::aPullIsHeardInTheLanguage()
{
    const QDateTime pulledAt = QDateTime::currentDateTime();
    const GameProcess::SpinSeen seen = game_->pullAndWatch();
    QVERIFY(seen.stillAfterwards);

    QStringList results;
    for (int one = 1; one <= 6; ++one)
        for (int two = 1; two <= 6; ++two)
            for (int three = 1; three <= 6; ++three) {
                const PayRule rule = findPayRule(SymbolCode(one), SymbolCode(two), SymbolCode(three));
                const int change = creditChange(rule, 1, 50);
                const QString message = inTheLanguage("Result", rule.message, rule.payout == Payout::PerBet ? change : -1);
                const int credits = 100 + change;
                results << inTheLanguage("SpinControl", "%1 %2 credits", std::abs(credits)).arg(message, QString::number(credits));
            }
    // Orca speaks the result a moment after the stop; the checks below say
    // which it was.
    QStringList anyResult;
    for (const QString &result : std::as_const(results))
        anyResult << QRegularExpression::escape(result);
    session_->waitForSpeech(pulledAt, QRegularExpression(anyResult.join(u'|')), SpokenWithinMs);
    const QStringList names = session_->accessibleNames(gameOnBus_);
    bool shown = false;
    for (const QString &result : std::as_const(results))
        shown = shown || names.contains(result);
    QVERIFY2(shown, qPrintable(names.join(u'|')));

    const QList<Utterance> &heard = speech();
    QVERIFY2(speechProblem_.isEmpty(), qPrintable(speechProblem_));
    // Once, as the one pull brought one result.
    int spoken = 0;
    QStringList said;
    for (const Utterance &utterance : heard) {
        said << utterance.text;
        spoken += std::any_of(results.cbegin(), results.cend(),
                              [&](const QString &result) { return utterance.text.contains(result); });
    }
    QVERIFY2(spoken == 1, qPrintable(QStringLiteral("%1 results heard: ").arg(spoken) + said.join(u'|')));
}

void InTheLanguageTest::orcaReadsTheReelByItsName()
{
    QVERIFY(!reviewedReel_.isEmpty());
    QStringList said;
    for (const Utterance &utterance : speech())
        said << utterance.text;
    QVERIFY2(said.join(u'|').contains(reviewedReel_), qPrintable(said.join(u'|')));
}

// Everything Orca said, read once it has ended.
const QList<Utterance> &InTheLanguageTest::speech()
{
    if (!orcaEnded_) {
        orcaEnded_ = true;
        speech_ = session_->endOrcaAndReadSpeech(speechProblem_);
    }
    return speech_;
}

QTEST_GUILESS_MAIN(InTheLanguageTest)
#include "tst_inthelanguage.moc"
