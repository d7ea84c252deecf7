// SPDX-License-Identifier: GPL-3.0-or-later

#include "BackgroundSoundPlayer.h"
#include "ScriptedOutput.h"
#include "SoundFile.h"
#include "SoundLog.h"
#include "ToneFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

// The player's own work, over an output that records what it is asked and
// fails or stalls on cue: what the window's thread may never wait for, and
// what a failing stream must not leave behind.
class SoundPlayerFaultsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void preparingLoadsOnThePlayersThreadAndOpensNoStream_data();
    void preparingLoadsOnThePlayersThreadAndOpensNoStream();
    void playDuringACloseNeverStallsTheGame();
    void failedSoundClosesItsStreamAndTheNextOnePlays();
    void quittingWhileASoundPlaysEndsIt();
    void newSoundCutsInWhileThePlayerWaitsForRoom();
    void soundPlaysWholeWhateverTheBuffer_data();
    void soundPlaysWholeWhateverTheBuffer();
    void withoutADeviceItAsksLessAndLessOften();
    void aDeviceFoundAgainStartsTheWaitsAfresh();
    void muteSilencesTheSoundInPlay();
    void soundNoCardCouldPlayIsLeftOut_data();
    void soundNoCardCouldPlayIsLeftOut();
    void soundAtTheFormatBoundsPlays_data();
    void soundAtTheFormatBoundsPlays();
    void soundOfAMinutePlaysAndNoLonger();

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
// What the player hands over after every sound.
constexpr int TrailingSilenceMs = 300;
// A stream's buffer the player sleeps on for a long while once it is full.
constexpr int BigBufferMs = 500;
constexpr int BigBufferSamples = 44100 * BigBufferMs / 1000;
// Far more than the player's own work takes on a busy machine, far less
// than the waits it must keep from the window or cut short.
constexpr int PromptMs = 100;
// What the scripted output's slow calls take, and how long the window's
// event loop may stand still meanwhile: a busy machine alone has held it
// for over 100 ms.
constexpr auto SlowCall = std::chrono::milliseconds(1000);
constexpr int NoStallMs = 500;
constexpr int StreamWithinMs = 2000;
// Reading a small file and refusing it takes a millisecond; this leaves
// room for a busy machine.
constexpr int RefusedWithinMs = 300;

QByteArray fuzzedSound(const char *name)
{
    QFile file(QStringLiteral(QUORVELS_FUZZED_SOUNDS_DIR "/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A sound of silence, as long as a test needs, in any format a header can claim.
QByteArray silence(quint32 sampleRate, quint16 channels, std::size_t frames)
{
    return pcmWav(sampleRate, channels, std::vector<qint16>(frames * channels, 0));
}

bool writeFile(const QString &name, const QByteArray &contents)
{
    QFile file(name);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(contents) == contents.size();
}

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

// The player's own time, which the test moves by hand. It counts its
// reads: the player reads it for every sound that finds no stream open.
class VirtualTime {
public:
    BackgroundSoundPlayer::Clock::time_point now()
    {
        ++reads_;
        return BackgroundSoundPlayer::Clock::time_point(std::chrono::milliseconds(ms_.load()));
    }
    void setMs(int ms) { ms_ = ms; }
    int reads() const { return reads_; }

private:
    std::atomic<int> ms_ = 0;
    std::atomic<int> reads_ = 0;
};

// Waits, without Qt's event loop, until the condition holds; false if it
// did not within a few seconds.
bool waitUntil(const std::function<bool()> &condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

// Asks for a sound and waits until the player's thread is done with it:
// it has read the time for that sound, and then loaded ahead what the next
// one needs, which it does only between sounds. A try at the device, or
// none, has then been made at the time the test set.
bool handOver(BackgroundSoundPlayer &player, const VirtualTime &time, const ScriptedOutput::Log &seen)
{
    const int reads = time.reads();
    const int preloads = seen.seen().preloads;
    player.play(ToneName);
    if (!waitUntil([&] { return time.reads() > reads; }))
        return false;
    player.preload();
    return waitUntil([&] { return seen.seen().preloads > preloads; });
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

void SoundPlayerFaultsTest::preparingLoadsOnThePlayersThreadAndOpensNoStream_data()
{
    QTest::addColumn<bool>("deviceMissing");
    QTest::newRow("a device") << false;
    // Nothing is said until a sound is asked for, and that sound tries the
    // device at once, as it would without the preparing.
    QTest::newRow("no device") << true;
}

// Preparing loads on the player's own thread, never the window's, and
// opens no stream: nothing is heard and no silence is taken in. The first
// sound then plays on that same thread.
void SoundPlayerFaultsTest::preparingLoadsOnThePlayersThreadAndOpensNoStream()
{
    QFETCH(bool, deviceMissing);
    ScriptedOutput::Script script;
    script.openFails = deviceMissing;
    script.preloadTakes = SlowCall;
    const auto seen = std::make_shared<ScriptedOutput::Log>();
    BackgroundSoundPlayer player(std::make_unique<ScriptedOutput>(script, seen), logSoundWarning);

    const qint64 stall = longestStall([&] { player.preload(); }, 300);
    QVERIFY2(stall < NoStallMs, qPrintable(QString("the event loop stood still for %1 ms").arg(stall)));
    QTRY_COMPARE_WITH_TIMEOUT(seen->seen().preloads, 1, StreamWithinMs);
    const ScriptedOutput::Seen preloaded = seen->seen();
    QCOMPARE(preloaded.preloads, 1);
    QVERIFY(preloaded.preloadThread != std::thread::id());
    QVERIFY(preloaded.preloadThread != std::this_thread::get_id());
    QCOMPARE(preloaded.openTries, 0);
    QCOMPARE(preloaded.writes, 0);
    QVERIFY(!preloaded.open);

    if (deviceMissing)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^No audio device"));
    player.play(ToneName);
    QTRY_COMPARE_WITH_TIMEOUT(seen->seen().openTries, 1, StreamWithinMs);
    QCOMPARE(seen->seen().openThread, preloaded.preloadThread);
    if (!deviceMissing)
        QTRY_VERIFY_WITH_TIMEOUT(seen->seen().samples.size() >= std::size_t(ToneSamples), StreamWithinMs);
    QCOMPARE(seen->seen().preloads, 1);
}

// Closing a stream waits for the server to take the last samples; a play
// that comes meanwhile must not wait for it on the window's thread, and
// its sound follows once the stream is closed.
void SoundPlayerFaultsTest::playDuringACloseNeverStallsTheGame()
{
    ScriptedOutput::Script script;
    script.closeTakes = SlowCall;
    const auto seen = std::make_shared<ScriptedOutput::Log>();
    BackgroundSoundPlayer player(std::make_unique<ScriptedOutput>(script, seen), logSoundWarning);
    player.play(ToneName);
    // The sound has been played out and its stream is closing; a play
    // before that would go on in the same stream.
    QTRY_VERIFY_WITH_TIMEOUT(seen->seen().samples.size() >= std::size_t(ToneSamples), StreamWithinMs);
    QTRY_COMPARE_WITH_TIMEOUT(seen->seen().closesBegun, 1, StreamWithinMs);
    const std::size_t firstSound = seen->seen().samples.size();

    const qint64 stall = longestStall([&] { player.play(ToneName); }, 300);
    QVERIFY2(stall < NoStallMs, qPrintable(QString("the event loop stood still for %1 ms").arg(stall)));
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
    BackgroundSoundPlayer player(std::make_unique<ScriptedOutput>(script, seen), logSoundWarning);

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Cannot play the sound \"tone.wav\""));
    player.play(ToneName);
    QTRY_COMPARE_WITH_TIMEOUT(seen->seen().closes, 1, StreamWithinMs);
    // A while in which the failed sound must not open the stream again.
    QTest::qWait(100);
    QVERIFY(!seen->seen().open);
    QCOMPARE(seen->seen().writes, 3);

    player.play(ToneName);
    QTRY_COMPARE_WITH_TIMEOUT(seen->seen().opens, 2, StreamWithinMs);
    QTRY_COMPARE_WITH_TIMEOUT(seen->seen().closes, 2, ToneMs + StreamWithinMs);
    QCOMPARE_GE(seen->seen().samples.size(), std::size_t(ToneSamples + 2 * 441));
}

// No device to be had, and a sound asked for every tenth of a second of
// the player's time: it tries at the first, then two seconds later, and
// each wait after that twice as long as the one before, up to a minute
// and four seconds; it says so once. A device that is back is found at
// the next try, not before.
void SoundPlayerFaultsTest::withoutADeviceItAsksLessAndLessOften()
{
    const auto seen = std::make_shared<ScriptedOutput::Log>();
    seen->setDeviceMissing(true);
    VirtualTime time;
    BackgroundSoundPlayer player(std::make_unique<ScriptedOutput>(ScriptedOutput::Script{}, seen), logSoundWarning,
                                 [&time] { return time.now(); });
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^No audio device"));

    QList<int> triedAtMs;
    for (int ms = 0; ms <= 318'000 && seen->seen().opens == 0; ms += 100) {
        // Back in the middle of the longest wait.
        if (ms == 300'000)
            seen->setDeviceMissing(false);
        time.setMs(ms);
        QVERIFY2(handOver(player, time, *seen), qPrintable(QStringLiteral("at %1 ms").arg(ms)));
        if (seen->seen().openTries > triedAtMs.size())
            triedAtMs << ms;
    }
    QCOMPARE(triedAtMs, (QList<int>{0, 2'000, 6'000, 14'000, 30'000, 62'000, 126'000, 190'000, 254'000, 318'000}));
    QCOMPARE(seen->seen().opens, 1);
}

// A device found again starts the waits afresh: lost once more, it is
// tried again two seconds later, not a minute.
void SoundPlayerFaultsTest::aDeviceFoundAgainStartsTheWaitsAfresh()
{
    const auto seen = std::make_shared<ScriptedOutput::Log>();
    seen->setDeviceMissing(true);
    VirtualTime time;
    BackgroundSoundPlayer player(std::make_unique<ScriptedOutput>(ScriptedOutput::Script{}, seen), logSoundWarning,
                                 [&time] { return time.now(); });
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^No audio device"));
    // Failed tries at 0, 2, 6, 14, 30, 62 and 126 s; the waits are at a
    // minute from then on.
    for (const int ms : {0, 2'000, 6'000, 14'000, 30'000, 62'000, 126'000}) {
        time.setMs(ms);
        QVERIFY(handOver(player, time, *seen));
    }
    QCOMPARE(seen->seen().openTries, 7);
    seen->setDeviceMissing(false);
    time.setMs(190'000);
    QVERIFY(handOver(player, time, *seen));
    QCOMPARE(seen->seen().opens, 1);

    seen->setDeviceMissing(true);
    QList<int> triedAtMs;
    const int triesBefore = seen->seen().openTries;
    for (int ms = 200'000; ms <= 207'000; ms += 100) {
        time.setMs(ms);
        QVERIFY2(handOver(player, time, *seen), qPrintable(QStringLiteral("at %1 ms").arg(ms)));
        if (seen->seen().openTries - triesBefore > triedAtMs.size())
            triedAtMs << ms;
    }
    QCOMPARE(triedAtMs, (QList<int>{200'000, 202'000, 206'000}));
}

// The game closing in the middle of a long sound, while the player sleeps
// until the stream's buffer has room: the player ends the sound at once and
// closes the stream, rather than playing out what the buffer holds first.
void SoundPlayerFaultsTest::quittingWhileASoundPlaysEndsIt()
{
    ScriptedOutput::Script script;
    script.buffer = std::chrono::milliseconds(BigBufferMs);
    const auto seen = std::make_shared<ScriptedOutput::Log>();
    auto player = std::make_unique<BackgroundSoundPlayer>(std::make_unique<ScriptedOutput>(script, seen),
                                                          logSoundWarning);
    player->play(LongToneName);
    QTRY_VERIFY_WITH_TIMEOUT(seen->seen().samples.size() >= std::size_t(BigBufferSamples), StreamWithinMs);
    QElapsedTimer clock;
    clock.start();
    player.reset();
    QVERIFY2(clock.elapsed() < PromptMs, qPrintable(QString("quitting took %1 ms").arg(clock.elapsed())));
    const ScriptedOutput::Seen atTheEnd = seen->seen();
    QVERIFY(!atTheEnd.open);
    QCOMPARE(atTheEnd.closes, 1);
    QVERIFY(atTheEnd.samples.size() < std::size_t(44100 * LongToneMs / 1000 / 2));
}

// The player sleeps while the stream's buffer is full; a new sound must
// wake it and cut in at once, not once the buffer has room again.
void SoundPlayerFaultsTest::newSoundCutsInWhileThePlayerWaitsForRoom()
{
    std::string reason;
    const std::optional<SoundFile> tone = SoundFile::read(ToneName, reason);
    QVERIFY2(tone, reason.c_str());
    ScriptedOutput::Script script;
    script.buffer = std::chrono::milliseconds(BigBufferMs);
    const auto seen = std::make_shared<ScriptedOutput::Log>();
    BackgroundSoundPlayer player(std::make_unique<ScriptedOutput>(script, seen), logSoundWarning);
    player.play(LongToneName);
    QTRY_VERIFY_WITH_TIMEOUT(seen->seen().samples.size() >= std::size_t(BigBufferSamples), StreamWithinMs);

    const auto askedAt = std::chrono::steady_clock::now();
    player.play(ToneName);
    QTRY_VERIFY_WITH_TIMEOUT(seen->seen().drops > 0
                                 && seen->seen().samples.size() >= seen->seen().droppedAfterSamples + tone->samples.size(),
                             StreamWithinMs);
    const ScriptedOutput::Seen cut = seen->seen();
    const auto cutInMs = std::chrono::duration_cast<std::chrono::milliseconds>(cut.droppedAt - askedAt).count();
    QVERIFY2(cutInMs < PromptMs, qPrintable(QString("the new sound cut in after %1 ms").arg(cutInMs)));
    QCOMPARE(cut.opens, 1);
    QVERIFY(std::equal(tone->samples.begin(), tone->samples.end(),
                       cut.samples.begin() + qsizetype(cut.droppedAfterSamples)));
}

void SoundPlayerFaultsTest::soundPlaysWholeWhateverTheBuffer_data()
{
    QTest::addColumn<int>("bufferMs");
    QTest::addColumn<bool>("muted");
    // Refilled again and again, as the game's sounds are.
    QTest::newRow("longer than the buffer") << 100 << false;
    QTest::newRow("longer than the buffer, muted") << 100 << true;
    QTest::newRow("handed over in one go") << LongToneMs * 2 << false;
}

// Every sample of the sound reaches the stream, or silence in its place
// while muted, then the silence after it; the stream is closed only once all
// of it has been heard.
void SoundPlayerFaultsTest::soundPlaysWholeWhateverTheBuffer()
{
    QFETCH(int, bufferMs);
    QFETCH(bool, muted);
    std::string reason;
    const std::optional<SoundFile> sound = SoundFile::read(LongToneName, reason);
    QVERIFY2(sound, reason.c_str());
    ScriptedOutput::Script script;
    script.buffer = std::chrono::milliseconds(bufferMs);
    const auto seen = std::make_shared<ScriptedOutput::Log>();
    BackgroundSoundPlayer player(std::make_unique<ScriptedOutput>(script, seen), logSoundWarning);
    player.setMute(muted);

    QElapsedTimer clock;
    clock.start();
    player.play(LongToneName);
    QTRY_COMPARE_WITH_TIMEOUT(seen->seen().closesBegun, 1, LongToneMs + StreamWithinMs);
    const qint64 closedAfterMs = clock.elapsed();
    const ScriptedOutput::Seen heard = seen->seen();
    QCOMPARE_GE(closedAfterMs, LongToneMs + TrailingSilenceMs);
    QCOMPARE(heard.drops, 0);
    QCOMPARE_GE(heard.samples.size(), sound->samples.size() + std::size_t(44100 * TrailingSilenceMs / 1000));
    const auto soundEnd = heard.samples.begin() + qsizetype(sound->samples.size());
    const auto isSilent = [](std::int16_t sample) { return sample == 0; };
    if (muted)
        QVERIFY(std::all_of(heard.samples.begin(), soundEnd, isSilent));
    else
        QVERIFY(std::equal(sound->samples.begin(), sound->samples.end(), heard.samples.begin()));
    QVERIFY(std::all_of(soundEnd, heard.samples.end(), isSilent));
}

void SoundPlayerFaultsTest::muteSilencesTheSoundInPlay()
{
    const auto seen = std::make_shared<ScriptedOutput::Log>();
    BackgroundSoundPlayer player(std::make_unique<ScriptedOutput>(ScriptedOutput::Script{}, seen), logSoundWarning);
    const auto written = [&] { return seen->seen().samples.size(); };
    player.play(LongToneName);
    // The tone's first 10 ms are written before the mute.
    constexpr std::size_t Begun = 441 * 10;
    QTRY_VERIFY_WITH_TIMEOUT(written() >= Begun, StreamWithinMs);
    player.setMute(true);
    // A write made ready before the mute may still carry the tone; every
    // one after it is silent.
    const std::size_t mutedAt = written();
    QTRY_VERIFY_WITH_TIMEOUT(written() > mutedAt, StreamWithinMs);
    const std::size_t mutedFrom = written();
    QTRY_VERIFY_WITH_TIMEOUT(written() > mutedFrom, StreamWithinMs);
    const std::vector<std::int16_t> samples = seen->seen().samples;
    QVERIFY(std::any_of(samples.begin(), samples.begin() + Begun, [](std::int16_t s) { return s != 0; }));
    QVERIFY(std::all_of(samples.begin() + qsizetype(mutedFrom), samples.end(), [](std::int16_t s) { return s == 0; }));
}

void SoundPlayerFaultsTest::soundNoCardCouldPlayIsLeftOut_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("reason");
    const QString rateOutside = QStringLiteral("its sample rate is %1 Hz, where the game plays 8000 to 192000 Hz");
    // Found by fuzzing the player: the chunk size overflowed an int; the
    // chunk and silence buffers took half a gigabyte; a 98-byte file kept
    // the player busy for seconds.
    QTest::newRow("fuzzed: 1178529749 Hz, 256 channels")
        << fuzzedSound("1178529749hz-256channels.wav") << rateOutside.arg(1178529749);
    QTest::newRow("fuzzed: 200000000 Hz, 126 channels")
        << fuzzedSound("200000000hz-126channels.wav") << rateOutside.arg(200000000);
    QTest::newRow("fuzzed: 536915012 Hz") << fuzzedSound("536915012hz-mono.wav") << rateOutside.arg(536915012);
    QTest::newRow("7999 Hz") << silence(7999, 1, 100) << rateOutside.arg(7999);
    QTest::newRow("192001 Hz") << silence(192001, 1, 100) << rateOutside.arg(192001);
    QTest::newRow("9 channels") << silence(44100, 9, 100)
                                << QStringLiteral("it has 9 channels, where the game plays 1 to 8");
}

// A sound in a format no sound card plays is refused before anything is
// sized from its header: it is never opened, it is told once like any
// other bad sound, and the next sound plays.
void SoundPlayerFaultsTest::soundNoCardCouldPlayIsLeftOut()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, reason);
    const QString name = QStringLiteral("unplayable.wav");
    QVERIFY(!contents.isEmpty());
    QVERIFY(writeFile(name, contents));
    const auto seen = std::make_shared<ScriptedOutput::Log>();
    BackgroundSoundPlayer player(std::make_unique<ScriptedOutput>(ScriptedOutput::Script{}, seen), logSoundWarning);
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable(QStringLiteral("Cannot play the sound \"%1\" (%2); going on without it.")
                                        .arg(name, reason)));

    for (int time = 0; time < 2; ++time) {
        player.play(name.toStdString());
        QTest::qWait(RefusedWithinMs);
    }
    QCOMPARE(seen->seen().openTries, 0);

    player.play(ToneName);
    QTRY_VERIFY_WITH_TIMEOUT(seen->seen().samples.size() >= std::size_t(ToneSamples), StreamWithinMs);
    QCOMPARE(seen->seen().format, (SoundFormat{44100, 1}));
}

void SoundPlayerFaultsTest::soundAtTheFormatBoundsPlays_data()
{
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("channels");
    QTest::newRow("8000 Hz, mono") << SoundFile::LowestSampleRate << 1;
    QTest::newRow("192000 Hz, 8 channels") << SoundFile::HighestSampleRate << SoundFile::MostChannels;
}

void SoundPlayerFaultsTest::soundAtTheFormatBoundsPlays()
{
    QFETCH(int, sampleRate);
    QFETCH(int, channels);
    const QString name = QStringLiteral("bound.wav");
    const std::size_t frames = std::size_t(sampleRate) / 10;
    std::vector<qint16> samples(frames * std::size_t(channels));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = qint16(1 + i % 1000);
    QVERIFY(writeFile(name, pcmWav(quint32(sampleRate), quint16(channels), samples)));
    const auto seen = std::make_shared<ScriptedOutput::Log>();
    BackgroundSoundPlayer player(std::make_unique<ScriptedOutput>(ScriptedOutput::Script{}, seen), logSoundWarning);

    player.play(name.toStdString());
    QTRY_COMPARE_WITH_TIMEOUT(seen->seen().closes, 1, StreamWithinMs);
    const ScriptedOutput::Seen heard = seen->seen();
    QCOMPARE(heard.format, (SoundFormat{sampleRate, channels}));
    QVERIFY(heard.samples.size() >= samples.size());
    QVERIFY(std::equal(samples.begin(), samples.end(), heard.samples.begin()));
}

// The length is bounded too, by what the file holds.
void SoundPlayerFaultsTest::soundOfAMinutePlaysAndNoLonger()
{
    const int rate = SoundFile::LowestSampleRate;
    const std::size_t minute = std::size_t(rate) * SoundFile::LongestSeconds;
    QVERIFY(writeFile(QStringLiteral("minute.wav"), silence(quint32(rate), 1, minute)));
    QVERIFY(writeFile(QStringLiteral("longer.wav"), silence(quint32(rate), 1, minute + 1)));

    std::string reason;
    const std::optional<SoundFile> aMinute = SoundFile::read("minute.wav", reason);
    QVERIFY2(aMinute, reason.c_str());
    QCOMPARE(aMinute->samples.size(), minute);
    QVERIFY(!SoundFile::read("longer.wav", reason));
    QCOMPARE(QString::fromStdString(reason), QStringLiteral("it lasts longer than 60 seconds, the most the game plays"));
}

QTEST_GUILESS_MAIN(SoundPlayerFaultsTest)
#include "tst_soundplayerfaults.moc"
