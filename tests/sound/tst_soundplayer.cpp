// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameSound.h"
#include "Recording.h"
#include "SinkRecorder.h"
#include "SoundLog.h"
#include "SoundStreams.h"
#include "ToneFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

Q_DECLARE_METATYPE(std::optional<QByteArray>)

// The game's sound player against a real sound server (PulseAudio, or
// PipeWire's pulse server): every sound is recorded from the test sink's
// monitor and measured.
class SoundPlayerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void playedSoundIsHeardAtOnceAndToItsEnd();
    void mutedSoundIsSilentAndUnmutingBringsSoundBack();
    void newPlayEndsTheSoundBeforeIt_data();
    void newPlayEndsTheSoundBeforeIt();
    void audioStreamIsOpenOnlyWhileASoundPlays_data();
    void audioStreamIsOpenOnlyWhileASoundPlays();
    void serverKnowsTheGameByNameIconAndRole();
    void unplayableFileWarnsOnceAndTheGameGoesOn_data();
    void unplayableFileWarnsOnceAndTheGameGoesOn();
    void replacedFilePlaysAsItNowIs();
    void quittingWhileASoundPlaysEndsItAtOnce();

private:
    static int playerStreams();

    QTemporaryDir folder_;
    std::unique_ptr<SinkRecorder> sink_;
    std::unique_ptr<SoundPlayer> player_;
};

namespace {

struct Tone {
    const char *name;
    double hertz;
    int milliseconds;
};

constexpr Tone Low{"low.wav", 440, 400};
constexpr Tone High{"high.wav", 880, 300};
constexpr Tone LongLow{"longlow.wav", 440, 2000};
// Opens with 100 ms of the high tone, so that the recording shows where it
// starts, however often it does.
constexpr Tone MarkedLow{"markedlow.wav", 440, 800};
constexpr int OpeningMs = 100;
constexpr Tone Tones[]{Low, High, LongLow};

// Bounds wide enough for a busy machine, yet far from what a fault gives.
constexpr int StartWithinMs = 500;
constexpr int EndsEarlierByAtMostMs = 100;
constexpr int HeardShortByAtMostMs = 30;
constexpr int EndsLaterByAtMostMs = 300;
constexpr int SettleMs = 700;
// How much later a new sound may start after its play than the first one
// did: the first one's delay includes opening the stream.
constexpr int CutInSlackMs = 150;
// How long the first of two sounds is heard before the second is played,
// and how long it may take to be heard at all on a busy machine.
constexpr int FirstHeardMs = 400;
constexpr int FirstHeardWithinMs = 5000;
constexpr int DeviceClosesWithinMs = 5000;
constexpr int StreamGoesWithinMs = 1000;
// Ending a sound and closing its stream, with room for a busy machine.
constexpr int QuitWithinMs = 300;
// Digital silence stays at zero; this leaves room for nothing but rounding.
constexpr double QuietRms = 30;

// The tone heard in a span, and not the other test tone.
bool holdsTone(const Recording &recording, double hertz, int fromMs, int toMs)
{
    return recording.holdsTone(hertz, hertz == Low.hertz ? High.hertz : Low.hertz, fromMs, toMs);
}

// The marked tone, at the test tones' level, with 5 ms ramps at its ends.
bool writeMarkedTone()
{
    constexpr int SampleRate = Recording::SampleRate;
    constexpr int RampSamples = SampleRate * 5 / 1000;
    const int count = SampleRate * MarkedLow.milliseconds / 1000;
    std::vector<qint16> samples(std::size_t(count), 0);
    for (int i = 0; i < count; ++i) {
        const double hertz = i < SampleRate * OpeningMs / 1000 ? High.hertz : MarkedLow.hertz;
        const double ramp = std::min({1.0, double(i) / RampSamples, double(count - 1 - i) / RampSamples});
        samples[std::size_t(i)] = qint16(std::lround(0.5 * 32767 * ramp * std::sin(2 * std::numbers::pi * hertz * i / SampleRate)));
    }
    QFile file(QString::fromLatin1(MarkedLow.name));
    const QByteArray bytes = pcmWav(SampleRate, 1, samples);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The first moment, at or after fromMs, where a loud 20 ms span holds the
// high tone far above the low one.
std::optional<int> firstHighMs(const Recording &recording, int fromMs)
{
    for (int ms = fromMs; ms + 20 <= recording.lengthMs(); ms += 5) {
        if (recording.rms(ms, ms + 20) > Recording::LoudRms
            && recording.toneLevel(High.hertz, ms, ms + 20) > 4 * recording.toneLevel(Low.hertz, ms, ms + 20))
            return ms;
    }
    return std::nullopt;
}

} // namespace

void SoundPlayerTest::initTestCase()
{
    QVERIFY2(qEnvironmentVariableIsSet("PULSE_SERVER"),
             "needs the private PulseAudio server that ctest starts");
    QVERIFY(folder_.isValid());
    QVERIFY(QDir::setCurrent(folder_.path()));
    for (const Tone &tone : Tones)
        QVERIFY(writeToneFile(tone.name, tone.hertz, tone.milliseconds));
    QVERIFY(writeMarkedTone());
    sink_ = std::make_unique<SinkRecorder>();
    QVERIFY2(sink_->start(), "cannot record the test sink");
}

// A fresh player for every test, as the game's window would make one.
void SoundPlayerTest::init()
{
    QTest::failOnWarning(QRegularExpression(".*"));
    player_ = makeGameSoundPlayer(logSoundWarning);
}

void SoundPlayerTest::cleanup()
{
    player_.reset();
}

// Streams this process has open on the sound server.
int SoundPlayerTest::playerStreams()
{
    return soundStreamsOf(QCoreApplication::applicationPid());
}

void SoundPlayerTest::playedSoundIsHeardAtOnceAndToItsEnd()
{
    QVERIFY(sink_->startRecording());
    const int playedAt = sink_->recordedMs();
    player_->play(Low.name);
    QVERIFY(sink_->recordUntil(playedAt + Low.milliseconds + SettleMs));
    const Recording recording = sink_->recording();

    const std::optional<int> start = recording.firstLoudMs();
    const std::optional<int> end = recording.lastLoudMs();
    QVERIFY2(start && end, "nothing was heard");
    QVERIFY2(*start - playedAt < StartWithinMs, qPrintable(QString("started %1 ms late").arg(*start - playedAt)));
    // Closing the device too soon would cut off the end.
    const int heardMs = *end - *start;
    QVERIFY2(heardMs >= Low.milliseconds - HeardShortByAtMostMs && heardMs <= Low.milliseconds + EndsLaterByAtMostMs,
             qPrintable(QString("heard for %1 ms").arg(heardMs)));
    QVERIFY(holdsTone(recording, Low.hertz, *start + 20, *end - 20));
}

void SoundPlayerTest::mutedSoundIsSilentAndUnmutingBringsSoundBack()
{
    QVERIFY(sink_->startRecording());
    const int mutedAt = sink_->recordedMs();
    player_->setMute(true);
    player_->play(High.name);
    QVERIFY(sink_->recordUntil(mutedAt + High.milliseconds + SettleMs));
    const int unmutedAt = sink_->recordedMs();
    player_->setMute(false);
    player_->play(High.name);
    QVERIFY(sink_->recordUntil(unmutedAt + High.milliseconds + SettleMs));
    const Recording recording = sink_->recording();

    QVERIFY2(recording.rms(mutedAt, unmutedAt) < QuietRms,
             qPrintable(QString("RMS %1 while muted").arg(recording.rms(mutedAt, unmutedAt))));
    const std::optional<int> start = recording.firstLoudMs(unmutedAt);
    QVERIFY2(start, "nothing was heard after unmuting");
    QVERIFY(holdsTone(recording, High.hertz, *start + 20, *start + High.milliseconds - 40));
}

void SoundPlayerTest::newPlayEndsTheSoundBeforeIt_data()
{
    QTest::addColumn<QString>("firstName");
    QTest::addColumn<QString>("secondName");
    QTest::addColumn<double>("firstHertz");
    QTest::addColumn<double>("secondHertz");
    QTest::addColumn<int>("secondMs");
    QTest::addColumn<int>("secondOpeningMs");

    // A player that mixed the two would go on with the first tone after the
    // second; one that ignored the second name would never play it.
    QTest::newRow("another name") << LongLow.name << High.name
        << LongLow.hertz << High.hertz << High.milliseconds << 0;
    // The same name again starts the sound over from its beginning, where
    // the high opening shows it.
    QTest::newRow("same name again") << MarkedLow.name << MarkedLow.name
        << MarkedLow.hertz << MarkedLow.hertz << MarkedLow.milliseconds << OpeningMs;
}

// Both second sounds open with the high tone, so the recording shows where
// the player switched, whatever the delay of either sound.
void SoundPlayerTest::newPlayEndsTheSoundBeforeIt()
{
    QFETCH(QString, firstName);
    QFETCH(QString, secondName);
    QFETCH(double, firstHertz);
    QFETCH(double, secondHertz);
    QFETCH(int, secondMs);
    QFETCH(int, secondOpeningMs);

    QVERIFY(sink_->startRecording());
    const int firstAt = sink_->recordedMs();
    player_->play(firstName.toStdString());
    // The second play comes once the first sound has been heard for a
    // while, however long its stream took to open: the recording, not the
    // wall clock, says when.
    std::optional<int> start;
    QTRY_VERIFY_WITH_TIMEOUT((start = sink_->recording().firstLoudMs(firstAt))
                                 && sink_->recordedMs() >= *start + FirstHeardMs,
                             FirstHeardWithinMs);
    const int secondAt = sink_->recordedMs();
    player_->play(secondName.toStdString());
    QVERIFY(sink_->recordUntil(secondAt + secondMs + SettleMs));
    const Recording recording = sink_->recording();

    const std::optional<int> end = recording.lastLoudMs();
    QVERIFY2(end, "nothing was heard");
    // Past the first sound's own opening, if it has one.
    const std::optional<int> switchAt = firstHighMs(recording, *start + OpeningMs + 50);
    QVERIFY2(switchAt, "the second sound was not heard to start");
    // Cut in at once: no later after its play than the first sound after
    // its own, where a player that let the buffer play out first would be
    // some 400 ms later.
    const int firstDelay = *start - firstAt;
    const int secondDelay = *switchAt - secondAt;
    QVERIFY2(secondDelay < StartWithinMs && secondDelay <= firstDelay + CutInSlackMs,
             qPrintable(QString("the second sound started %1 ms after its play, the first %2 ms after its own")
                            .arg(secondDelay).arg(firstDelay)));
    const int expectedEnd = *switchAt + secondMs;
    QVERIFY2(*end >= expectedEnd - EndsEarlierByAtMostMs && *end <= expectedEnd + EndsLaterByAtMostMs,
             qPrintable(QString("sound ended at %1 ms, expected near %2 ms").arg(*end).arg(expectedEnd)));
    const auto where = [&](const char *sound) {
        return QString("the %1 sound not held; heard from %2 ms, switched at %3 ms, ended at %4 ms")
            .arg(sound).arg(*start).arg(*switchAt).arg(*end);
    };
    QVERIFY2(holdsTone(recording, firstHertz, *start + OpeningMs + 20, *switchAt - 50), qPrintable(where("first")));
    QVERIFY2(holdsTone(recording, secondHertz, *switchAt + secondOpeningMs + 50, *end - 20), qPrintable(where("second")));
}

void SoundPlayerTest::audioStreamIsOpenOnlyWhileASoundPlays_data()
{
    QTest::addColumn<bool>("muted");
    QTest::newRow("heard") << false;
    // A muted sound still runs its course, and the device still closes.
    QTest::newRow("muted") << true;
}

// An open device mixes silence all the time, so an idle game keeps none.
// The sound is long enough to be seen playing between two listings of the
// server's streams, which take a good part of a second on a busy machine.
void SoundPlayerTest::audioStreamIsOpenOnlyWhileASoundPlays()
{
    QFETCH(bool, muted);
    QTRY_COMPARE_WITH_TIMEOUT(playerStreams(), 0, StreamGoesWithinMs);
    player_->setMute(muted);
    for (int round = 0; round < 2; ++round) {
        player_->play(LongLow.name);
        QTRY_COMPARE_WITH_TIMEOUT(playerStreams(), 1, StreamGoesWithinMs);
        QTRY_COMPARE_WITH_TIMEOUT(playerStreams(), 0, DeviceClosesWithinMs);
    }
}

// A mixer lists the game by its name and icon and finds its desktop entry
// by its id; its stream plays as a game's.
void SoundPlayerTest::serverKnowsTheGameByNameIconAndRole()
{
    player_->play(LongLow.name);
    QJsonObject properties;
    QTRY_VERIFY_WITH_TIMEOUT(
        !(properties = soundStreamPropertiesOf(QCoreApplication::applicationPid())).isEmpty(),
        StreamGoesWithinMs);
    const std::pair<const char *, const char *> expected[]{
        {"application.name", "The Quorvels Slot Machine"},
        {"application.id", "org.quorvels.SlotMachine"},
        {"application.icon_name", "org.quorvels.SlotMachine"},
        {"media.role", "game"},
    };
    for (const auto &[property, value] : expected)
        QCOMPARE(properties[QLatin1String(property)].toString(), QLatin1String(value));
}

void SoundPlayerTest::unplayableFileWarnsOnceAndTheGameGoesOn_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<std::optional<QByteArray>>("contents");
    QTest::newRow("missing") << "missing.wav" << std::optional<QByteArray>();
    QTest::newRow("not a sound") << "notasound.wav" << std::optional(QByteArray("plain text\n"));
    QTest::newRow("no samples") << "nosamples.wav" << std::optional(toneWav(High.hertz, 0));
}

// Like any new name, one that cannot play ends the sound before it; the
// player says so once and plays the name as soon as the file holds a sound.
void SoundPlayerTest::unplayableFileWarnsOnceAndTheGameGoesOn()
{
    QFETCH(QString, name);
    QFETCH(std::optional<QByteArray>, contents);
    if (contents) {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(*contents), contents->size());
    }

    QVERIFY(sink_->startRecording());
    const int firstAt = sink_->recordedMs();
    player_->play(LongLow.name);
    QTRY_VERIFY_WITH_TIMEOUT(sink_->recording().firstLoudMs(firstAt), FirstHeardWithinMs);
    const int unplayableAt = sink_->recordedMs();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape('"' + name + '"')));
    player_->play(name.toStdString());
    player_->play(name.toStdString());
    // The server may take a moment to see a closed stream go.
    QTRY_COMPARE_WITH_TIMEOUT(playerStreams(), 0, StreamGoesWithinMs);
    // A stretch of recording in which nothing may sound.
    QVERIFY(sink_->recordUntil(sink_->recordedMs() + 300));

    QVERIFY(writeToneFile(name, High.hertz, High.milliseconds));
    const int fixedAt = sink_->recordedMs();
    player_->play(name.toStdString());
    QVERIFY(sink_->recordUntil(fixedAt + High.milliseconds + SettleMs));
    const Recording recording = sink_->recording();

    const std::optional<int> start = recording.firstLoudMs(firstAt);
    QVERIFY2(start, "nothing was heard");
    const int quietFrom = *start + (unplayableAt - firstAt) + 50;
    QVERIFY2(recording.rms(quietFrom, fixedAt) < QuietRms,
             qPrintable(QString("RMS %1 after the unplayable name").arg(recording.rms(quietFrom, fixedAt))));
    const std::optional<int> fixedStart = recording.firstLoudMs(fixedAt);
    QVERIFY2(fixedStart, "nothing was heard once the file was there");
    QVERIFY(holdsTone(recording, High.hertz, *fixedStart + 20, *fixedStart + High.milliseconds - 40));
}

// The game reads its pictures afresh at every use, and its sounds too: a
// player that kept sounds by name would play the old tone again.
void SoundPlayerTest::replacedFilePlaysAsItNowIs()
{
    constexpr const char *Name = "replaced.wav";
    QVERIFY(writeToneFile(Name, Low.hertz, Low.milliseconds));
    QVERIFY(sink_->startRecording());
    const int firstAt = sink_->recordedMs();
    player_->play(Name);
    QVERIFY(sink_->recordUntil(firstAt + Low.milliseconds + SettleMs));
    QVERIFY(writeToneFile(Name, High.hertz, High.milliseconds));
    const int secondAt = sink_->recordedMs();
    player_->play(Name);
    QVERIFY(sink_->recordUntil(secondAt + High.milliseconds + SettleMs));
    const Recording recording = sink_->recording();

    const std::optional<int> first = recording.firstLoudMs(firstAt);
    const std::optional<int> second = recording.firstLoudMs(secondAt);
    QVERIFY2(first && second, "a sound was not heard");
    QVERIFY(holdsTone(recording, Low.hertz, *first + 20, *first + Low.milliseconds - 40));
    QVERIFY2(holdsTone(recording, High.hertz, *second + 20, *second + High.milliseconds - 40),
             "the second play did not play the file as it now is");
}

// The window closing in the middle of a sound: the player goes at once,
// takes its stream off the server and leaves nothing playing behind it.
void SoundPlayerTest::quittingWhileASoundPlaysEndsItAtOnce()
{
    QVERIFY(sink_->startRecording());
    player_->play(LongLow.name);
    QTRY_VERIFY_WITH_TIMEOUT(sink_->recording().firstLoudMs(), FirstHeardWithinMs);
    QCOMPARE(playerStreams(), 1);
    QElapsedTimer clock;
    clock.start();
    player_.reset();
    QVERIFY2(clock.elapsed() < QuitWithinMs, qPrintable(QString("quitting took %1 ms").arg(clock.elapsed())));
    const int quitAt = sink_->recordedMs();
    QTRY_COMPARE_WITH_TIMEOUT(playerStreams(), 0, StreamGoesWithinMs);
    QVERIFY(sink_->recordUntil(quitAt + SettleMs));
    const Recording recording = sink_->recording();

    const std::optional<int> start = recording.firstLoudMs();
    QVERIFY2(start, "nothing was heard before quitting");
    QVERIFY2(recording.rms(quitAt + EndsLaterByAtMostMs, recording.lengthMs()) < QuietRms,
             "the sound went on after the player had gone");
}

QTEST_GUILESS_MAIN(SoundPlayerTest)
#include "tst_soundplayer.moc"
