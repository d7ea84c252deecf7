// SPDX-License-Identifier: GPL-3.0-or-later

#include "AboutText.h"
#include "GameProcess.h"
#include "ProgramRun.h"
#include "ScreenReaderSession.h"

#include <QRegularExpression>
#include <QTest>

#include <memory>

namespace {

// Time for Orca to take in a key and say what it brings, or to speak a
// result, on a busy machine.
constexpr int SpokenWithinMs = 15000;
constexpr int StopAfterPullMs = 1500;
// Within a spin: from the pull to a little after the stop.
constexpr int SpinSpanMs = 2500;
// Three reels say twice that they turn and where they stop, the message line
// changes twice, the credits and the jackpot once each, and the result's
// notification is named, hidden and shown: 14 events. A little room for
// the toolkit; a reel naming every frame would send about 90.
constexpr int MostEventsInASpin = 20;
constexpr int MostEventsOfOneObject = 3;

// What Orca says of a result: the message and the credits it leaves,
// perhaps after the role's name.
const QRegularExpression SpokenResult(QStringLiteral(
    R"(^(?:notification\s+)?(You lose!|Triple Ogglesby! You Suck!|Triple Grunos! Jackpot!|(?:Triple \w+|Two Grunos)! (\d+) credits!) (-?\d+) credits?\.?$)"),
    QRegularExpression::CaseInsensitiveOption);

struct Pull {
    QDateTime at;
    int bet;
    // When the test had heard its result, and went on to the next key.
    QDateTime heardBy;
};

// What Orca says of a window or control as the focus comes to it (it also
// echoes each key typed, so any line at all would not do). A button is heard
// by its name and its role, which Orca 43 calls "push button" and Orca 48
// "button".
const QString MainWindow = QStringLiteral("^The Quorvels Slot Machine");
const QString BetOne = QStringLiteral("^Bet 1");
const QString BetTwo = QStringLiteral("^Bet 2");
const QString SoundsBox = QStringLiteral("^Sounds check box");
const QString NotChecked = QStringLiteral("not checked");
const QString PullButton = QStringLiteral("^Pull (?:push )?button");
const QString AboutButton = QStringLiteral("^About The Quorvels Slot Machine (?:push )?button");
// The About window's title, "About : The Quorvel Slots", which Orca 51
// speaks with the space before the colon left out.
const QString AboutWindow = QStringLiteral("^About ?: The Quorvel Slots");
const QString OkayButton = QStringLiteral("^Okay (?:push )?button");

QRegularExpression spoken(const QString &pattern)
{
    return QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption);
}

} // namespace

// The game as a player who cannot see the screen has it: Orca, Debian's
// own screen reader, on an accessibility bus of the test's own, listening to
// the real game on the test's X server, under GNOME's look, as on Debian's
// own desktop. The player goes round by keyboard, pulls with Enter on the
// bet and on PULL! and with Space, reads the About window, then pulls with
// the mouse. The test functions run in the order declared: the games first,
// then what Orca said, read once it has ended.
class ScreenReaderTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void playByKeyboard();
    void playByMouse();
    void aSpinSendsAFewAccessibleEventsNotOnePerFrame();
    void orcaSpeaksEveryResultOnceWithTheNewCredits();
    void aKeyboardPlayerHearsWhereTheFocusIsAndReadsTheAboutWindow();

private:
    // Each returns once Orca has said, after it, what it brings: the line
    // that matches, or for a pull a result.
    bool pressKey(const QString &key, const QString &said);
    bool pullByKey(const QString &key);
    // With no window manager on the test's X server, the test gives a window
    // the focus, as a desktop would when it opens or comes back to the front.
    bool focusWindow(const QString &window, const QString &said);
    bool saidSince(const QDateTime &since, const QRegularExpression &wanted);
    const QList<Utterance> &speech();

    std::unique_ptr<ScreenReaderSession> session_;
    std::unique_ptr<GameProcess> game_;
    QString gameOnBus_;
    QList<Pull> pulls_;
    QList<Utterance> speech_;
    QString speechProblem_;
    bool orcaEnded_ = false;
};

void ScreenReaderTest::initTestCase()
{
    if (ScreenReaderSession::otherOrcaRuns())
        QSKIP("Orca runs for this user already; the test would have to replace it");
    session_ = std::make_unique<ScreenReaderSession>();
    const QString problem = session_->start();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    // GNOME's theme lets a focused radio button or check box take Enter,
    // unless the game's window takes it first.
    QString gameProblem;
    game_ = session_->startGame({QStringLiteral("XDG_CURRENT_DESKTOP=GNOME")}, gameOnBus_, gameProblem);
    QVERIFY2(game_, qPrintable(gameProblem));
}

void ScreenReaderTest::cleanupTestCase()
{
    game_.reset();
    session_.reset();
}

bool ScreenReaderTest::pressKey(const QString &key, const QString &said)
{
    const QDateTime pressed = QDateTime::currentDateTime();
    ProgramRun::of(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("--clearmodifiers"), key});
    return said.isEmpty() || saidSince(pressed, spoken(said));
}

bool ScreenReaderTest::pullByKey(const QString &key)
{
    pulls_.append({QDateTime::currentDateTime(), 2, {}});
    ProgramRun::of(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("--clearmodifiers"), key});
    const bool heard = saidSince(pulls_.last().at, SpokenResult);
    pulls_.last().heardBy = QDateTime::currentDateTime();
    return heard;
}

bool ScreenReaderTest::focusWindow(const QString &window, const QString &said)
{
    const QDateTime focused = QDateTime::currentDateTime();
    ProgramRun::of(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
    return saidSince(focused, spoken(said));
}

bool ScreenReaderTest::saidSince(const QDateTime &since, const QRegularExpression &wanted)
{
    return session_->waitForSpeech(since, wanted, SpokenWithinMs);
}

void ScreenReaderTest::playByKeyboard()
{
    QVERIFY(focusWindow(game_->window(), BetOne)); // the window opens: its title, then "Bet 1"
    QVERIFY(pressKey(QStringLiteral("Right"), BetTwo));
    QVERIFY(pullByKey(QStringLiteral("Return"))); // on the bet
    QVERIFY(pressKey(QStringLiteral("Tab"), SoundsBox));
    QVERIFY(pressKey(QStringLiteral("space"), NotChecked)); // sounds off
    QVERIFY(pressKey(QStringLiteral("Tab"), PullButton));
    QVERIFY(pullByKey(QStringLiteral("Return")));

    QVERIFY(pressKey(QStringLiteral("Tab"), AboutButton));
    // The window opens with its text's first line read.
    QVERIFY(pressKey(QStringLiteral("space"), QLatin1Char('^') + QRegularExpression::escape(QLatin1String(AboutLines[0].text))));
    const QString about = game_->waitForDialog(10000);
    QVERIFY2(!about.isEmpty(), "the About window did not open");
    // Line by line; Orca's word for an empty line is its own.
    for (std::size_t line = 1; line < AboutLines.size(); ++line) {
        const QString text = QString::fromLatin1(AboutLines[line].text);
        QVERIFY(pressKey(QStringLiteral("Down"), text.isEmpty() ? QString() : QRegularExpression::escape(text)));
    }
    QVERIFY(pressKey(QStringLiteral("Tab"), OkayButton));
    QVERIFY(pressKey(QStringLiteral("space"), QString())); // closes it
    QVERIFY2(game_->waitForDialogsToClose(10000), "the About window stayed open");

    QVERIFY(focusWindow(game_->window(), AboutButton)); // back on the About icon
    QVERIFY(pressKey(QStringLiteral("shift+Tab"), PullButton));
    QVERIFY(pullByKey(QStringLiteral("space")));
}

void ScreenReaderTest::playByMouse()
{
    pulls_.append({QDateTime::currentDateTime(), 2, {}});
    const GameProcess::SpinSeen seen = game_->pullAndWatch();
    // On the screen the reels still turn frame by frame, and then rest.
    QVERIFY2(seen.changes >= 2, qPrintable(QString::number(seen.changes)));
    QVERIFY(seen.stillAfterwards);
    QVERIFY(saidSince(pulls_.last().at, SpokenResult));
    pulls_.last().heardBy = QDateTime::currentDateTime();
}

void ScreenReaderTest::aSpinSendsAFewAccessibleEventsNotOnePerFrame()
{
    const QList<BusSignal> onBus = session_->busSignals();
    for (const Pull &pull : std::as_const(pulls_)) {
        QMap<QString, int> perObject;
        int total = 0;
        for (const BusSignal &signal : onBus) {
            const qint64 sincePull = pull.at.msecsTo(signal.at);
            // The next key comes once the result is heard, and is no part of the spin.
            if (signal.sender == gameOnBus_ && signal.interface.startsWith(QLatin1String("org.a11y.atspi.Event."))
                && sincePull >= 0 && sincePull <= SpinSpanMs && signal.at <= pull.heardBy) {
                ++perObject[signal.path];
                ++total;
            }
        }
        QStringList counts;
        for (auto it = perObject.cbegin(); it != perObject.cend(); ++it)
            counts << QStringLiteral("%1 \"%2\"").arg(it.value()).arg(session_->accessibleName(gameOnBus_, it.key()));
        qInfo("A spin sent %d accessible events: %s", total, qPrintable(counts.join(QStringLiteral(", "))));
        // The events did reach the bus: the stop names the reels.
        QVERIFY2(total >= 6, qPrintable(counts.join(QStringLiteral(", "))));
        QVERIFY2(total <= MostEventsInASpin, qPrintable(counts.join(QStringLiteral(", "))));
        for (const int count : std::as_const(perObject))
            QVERIFY2(count <= MostEventsOfOneObject, qPrintable(counts.join(QStringLiteral(", "))));
    }
}

// Every pull is heard once, after its stop, with the credits it leaves:
// the test keeps the score itself from what Orca said.
void ScreenReaderTest::orcaSpeaksEveryResultOnceWithTheNewCredits()
{
    const QList<Utterance> &heard = speech();
    QVERIFY2(speechProblem_.isEmpty(), qPrintable(speechProblem_));
    QList<Utterance> results;
    for (const Utterance &utterance : heard) {
        if (SpokenResult.match(utterance.text).hasMatch())
            results.append(utterance);
    }
    QCOMPARE(results.size(), pulls_.size());

    int credits = 100;
    int jackpot = 50;
    for (qsizetype i = 0; i < pulls_.size(); ++i) {
        const QRegularExpressionMatch result = SpokenResult.match(results[i].text);
        QVERIFY2(pulls_[i].at.msecsTo(results[i].at) >= StopAfterPullMs - 100,
                 qPrintable(QStringLiteral("\"%1\" came before the stop").arg(results[i].text)));
        const QString message = result.captured(1);
        if (message == QLatin1String("You lose!"))
            credits -= pulls_[i].bet;
        else if (message.endsWith(QLatin1String("Jackpot!")))
            credits += jackpot;
        else if (!result.captured(2).isEmpty())
            credits += result.captured(2).toInt();
        jackpot += 10;
        QCOMPARE(result.captured(3).toInt(), credits);
    }
}

void ScreenReaderTest::aKeyboardPlayerHearsWhereTheFocusIsAndReadsTheAboutWindow()
{
    const QList<Utterance> &heard = speech();
    QVERIFY2(speechProblem_.isEmpty(), qPrintable(speechProblem_));
    const QString result = SpokenResult.pattern();
    // In this order, among whatever else Orca says.
    const QStringList expected{
        MainWindow, BetOne,
        BetTwo, result,
        SoundsBox, NotChecked,
        PullButton, result,
        AboutButton,
        AboutWindow, QStringLiteral("^The Quorvels Slots by Zandor"),
        QStringLiteral("^Odds-"), QStringLiteral("Triple Tuppets 1:52"), QStringLiteral("Triple Pelas 1:52"),
        QStringLiteral("Triple Vorlas 1:125"), QStringLiteral("Triple Dovos 1:421"),
        QStringLiteral("Triple Grunos 1:3325"), QStringLiteral("Two Grunos 1:75"), QStringLiteral("^Good Luck!"),
        OkayButton,
        MainWindow,
        AboutButton,
        PullButton, result,
    };
    qsizetype next = 0;
    for (const QString &pattern : expected) {
        const QRegularExpression wanted(pattern, QRegularExpression::CaseInsensitiveOption);
        while (next < heard.size() && !wanted.match(heard[next].text).hasMatch())
            ++next;
        QVERIFY2(next < heard.size(), qPrintable(QStringLiteral("Orca never said /%1/ where expected").arg(pattern)));
        ++next;
    }
}

const QList<Utterance> &ScreenReaderTest::speech()
{
    if (!orcaEnded_) {
        orcaEnded_ = true;
        game_.reset();
        speech_ = session_->endOrcaAndReadSpeech(speechProblem_);
        for (const Utterance &utterance : std::as_const(speech_))
            qInfo("%s  %s", qPrintable(utterance.at.toString(QStringLiteral("HH:mm:ss.zzz"))),
                  qPrintable(utterance.text));
    }
    return speech_;
}

QTEST_GUILESS_MAIN(ScreenReaderTest)
#include "tst_screenreader.moc"
