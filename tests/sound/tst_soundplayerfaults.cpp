#include "BackgroundSoundPlayer.h"
#include "ScriptedOutput.h"
#include "ToneFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>

// The player's own work, over an output that records what it is asked and
// fails or stalls on cue: what the window's thread may never wait for, and
// what a failing stream must not leave behind.
class SoundPlayerFaultsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void playDuringACloseNeverStallsTheGame();
    void failedSoundClosesItsStreamAndTheNextOnePlays();
    void quittingWhileASoundPlaysEndsIt();
    void withoutADeviceItAsksLessAndLessOften();
    void muteSilencesTheSoundInPlay();

private:
    QTemporaryDir folder_;
};

namespace {

constexpr const char *ToneName = "tone.wav";
constexpr double ToneHertz = 440;
constexpr int ToneMs = 300;
constexpr int ToneSamples = 44100 * ToneMs / 1000;
constexpr const char *LongToneName = "long.wav";
constexpr int LongToneMs = 2000;
// Far more than the player's own work takes on a busy machine, far less
// than the stalls it must keep from the window.
constexpr int PromptMs = 100;
constexpr int StreamWithinMs = 2000;

// How long the window's event loop stood still at most while `during` ran
// and for `forMs` afterwards.
qint64 longestStall(const std::function<void()> &during, int forMs)
{
    QElapsedTimer clock;
    qint64 lastTickMs = 0;
    qint64 longestGapMs = 0;
    QTimer tick;
    tick.setInterval(5);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longestGapMs = std::max(longestGapMs, clock.elapsed() - lastTickMs);
        lastTickMs = clock.elapsed();
    });
    clock.start();
    tick.start();
    during();
    QTest::qWait(forMs);
    return std::max(longestGapMs, clock.elapsed() - lastTickMs);
}

} // namespace

void SoundPlayerFaultsTest::initTestCase()
{
    QVERIFY(folder_.isValid());
    QVERIFY(QDir::setCurrent(folder_.path()));
    QVERIFY(writeToneFile(ToneName, ToneHertz, ToneMs));
    QVERIFY(writeToneFile(LongToneName, ToneHertz, LongToneMs));
}

void SoundPlayerFaultsTest::init()
{
    QTest::failOnWarning(QRegularExpression(".*"));
}

// Closing a stream waits for the server to take the last samples; a play
// that comes meanwhile must not wait for it on the window's thread, and
// its sound follows once the stream is closed.
void SoundPlayerFaultsTest::playDuringACloseNeverStallsTheGame()
{
    ScriptedOutput::Script script;
    script.closeTakes = std::chrono::milliseconds(1000);
    const auto seen = std::make_shared<ScriptedOutput::Log>();
    BackgroundSoundPlayer player(std::make_unique<ScriptedOutput>(script, seen));
    player.play(ToneName);
    // The sound has been played out and its stream is closing.
    QTRY_VERIFY_WITH_TIMEOUT(seen->seen().samples.size() >= std::size_t(ToneSamples), StreamWithinMs);
    QTest::qWait(400);
    const std::size_t firstSound = seen->seen().samples.size();

    const qint64 stall = longestStall([&] { player.play(ToneName); }, 300);
    QVERIFY2(stall < PromptMs, qPrintable(QString("the event loop stood still for %1 ms").arg(stall)));
    QTRY_COMPARE_WITH_TIMEOUT(seen->seen().opens, 2, 3000);
    QTRY_VERIFY_WITH_TIMEOUT(seen->seen().samples.size() >= firstSound + ToneSamples, StreamWithinMs);
}

// A stream that fails in the middle of a sound is closed, not left open for
// good; the player says so once, and the next sound opens a new stream.
void SoundPlayerFaultsTest::failedSoundClosesItsStreamAndTheNextOnePlays()
{
    ScriptedOutput::Script script;
    script.failingWrite = 3;
    const auto seen = std::make_shared<ScriptedOutput::Log>();
    BackgroundSoundPlayer player(std::make_unique<ScriptedOutput>(script, seen));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Cannot play the sound \"tone.wav\""));
    player.play(ToneName);
    QTRY_COMPARE_WITH_TIMEOUT(seen->seen().closes, 1, StreamWithinMs);
    QTest::qWait(100);
    QVERIFY(!seen->seen().open);
    QCOMPARE(seen->seen().writes, 3);

    player.play(ToneName);
    QTRY_COMPARE_WITH_TIMEOUT(seen->seen().opens, 2, StreamWithinMs);
    QTRY_COMPARE_WITH_TIMEOUT(seen->seen().closes, 2, ToneMs + StreamWithinMs);
    QCOMPARE_GE(seen->seen().samples.size(), std::size_t(ToneSamples + 2 * 441));
}

// No device to be had, and a sound asked for every tenth of a second: the
// player tries at the first, then after two seconds, then four seconds after
// that, and says so once.
void SoundPlayerFaultsTest::withoutADeviceItAsksLessAndLessOften()
{
    ScriptedOutput::Script script;
    script.openFails = true;
    const auto seen = std::make_shared<ScriptedOutput::Log>();
    BackgroundSoundPlayer player(std::make_unique<ScriptedOutput>(script, seen));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^No audio device"));

    QElapsedTimer clock;
    clock.start();
    QList<qint64> triedAtMs;
    while (clock.elapsed() < 7500) {
        player.play(ToneName);
        QTest::qWait(100);
        if (seen->seen().openTries > triedAtMs.size())
            triedAtMs.append(clock.elapsed());
    }
    QCOMPARE(triedAtMs.size(), 3);
    // Seen within a tenth of a second of each try.
    QCOMPARE_GE(triedAtMs[1] - triedAtMs[0], 1900);
    QCOMPARE_GE(triedAtMs[2] - triedAtMs[1], 3900);
}

// The game closing in the middle of a long sound: the player ends it within
// a chunk and closes the stream, rather than playing it out first.
void SoundPlayerFaultsTest::quittingWhileASoundPlaysEndsIt()
{
    const auto seen = std::make_shared<ScriptedOutput::Log>();
    auto player = std::make_unique<BackgroundSoundPlayer>(std::make_unique<ScriptedOutput>(ScriptedOutput::Script{}, seen));
    player->play(LongToneName);
    QTRY_VERIFY_WITH_TIMEOUT(seen->seen().writes > 10, StreamWithinMs);
    QElapsedTimer clock;
    clock.start();
    player.reset();
    QVERIFY2(clock.elapsed() < PromptMs, qPrintable(QString("quitting took %1 ms").arg(clock.elapsed())));
    const ScriptedOutput::Seen atTheEnd = seen->seen();
    QVERIFY(!atTheEnd.open);
    QCOMPARE(atTheEnd.closes, 1);
    QVERIFY(atTheEnd.samples.size() < std::size_t(44100 * LongToneMs / 1000 / 2));
}

void SoundPlayerFaultsTest::muteSilencesTheSoundInPlay()
{
    const auto seen = std::make_shared<ScriptedOutput::Log>();
    BackgroundSoundPlayer player(std::make_unique<ScriptedOutput>(ScriptedOutput::Script{}, seen));
    player.play(LongToneName);
    QTest::qWait(300);
    player.setMute(true);
    QTest::qWait(300);
    const std::size_t mutedFrom = seen->seen().samples.size();
    QTest::qWait(300);
    const std::vector<std::int16_t> samples = seen->seen().samples;
    QVERIFY(mutedFrom > 0 && samples.size() > mutedFrom);
    QVERIFY(std::any_of(samples.begin(), samples.begin() + 441 * 10, [](std::int16_t s) { return s != 0; }));
    QVERIFY(std::all_of(samples.begin() + qsizetype(mutedFrom), samples.end(), [](std::int16_t s) { return s == 0; }));
}

QTEST_GUILESS_MAIN(SoundPlayerFaultsTest)
#include "tst_soundplayerfaults.moc"
