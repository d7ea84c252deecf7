// SPDX-License-Identifier: GPL-3.0-or-later

#include "AlsaOutput.h"
#include "BackgroundSoundPlayer.h"
#include "Recording.h"
#include "SinkRecorder.h"
#include "SoundLog.h"
#include "ToneFile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <thread>
#include <vector>

// The game's ALSA output beyond a single sound, where ALSA's default device
// is a sound server's, reached through the server's ALSA plugin, as where
// only ALSA reaches the server. Unlike a file, the device plays in real
// time, runs dry when nothing is handed over, and is heard from the test
// sink: a new sound cuts in, and a stream that ran dry plays on.
class AlsaDeviceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void newSoundCutsInAtOnce();
    void soundAfterAnUnderrunPlaysWhole();

private:
    QTemporaryDir folder_;
    std::unique_ptr<SinkRecorder> sink_;
};

namespace {

constexpr double LowHertz = 440;
constexpr double HighHertz = 880;
constexpr const char *LongLowName = "longlow.wav";
constexpr int LongLowMs = 2000;
constexpr const char *HighName = "high.wav";
constexpr int HighMs = 300;
// Wide enough for a busy machine, yet far from what a fault gives: a sound
// that waited for what the device holds of the first one would start some
// 400 ms later than that one did.
constexpr int StartWithinMs = 500;
constexpr int CutInSlackMs = 150;
constexpr int EndsEarlierByAtMostMs = 100;
constexpr int EndsLaterByAtMostMs = 300;
constexpr int SettleMs = 700;
// How long the first sound may take to be heard at all on a busy machine.
constexpr int HeardWithinMs = 5000;

// The first moment, at or after fromMs, where a loud 20 ms span holds the
// high tone far above the low one.
std::optional<int> firstHighMs(const Recording &recording, int fromMs)
{
    for (int ms = fromMs; ms + 20 <= recording.lengthMs(); ms += 5) {
        if (recording.rms(ms, ms + 20) > Recording::LoudRms
            && recording.toneLevel(HighHertz, ms, ms + 20) > 4 * recording.toneLevel(LowHertz, ms, ms + 20))
            return ms;
    }
    return std::nullopt;
}

std::vector<std::int16_t> tone(double hertz, int milliseconds)
{
    std::vector<std::int16_t> samples(std::size_t(Recording::SampleRate) * std::size_t(milliseconds) / 1000);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = std::int16_t(std::lround(0.5 * 32767 * std::sin(2 * std::numbers::pi * hertz * double(i) / Recording::SampleRate)));
    return samples;
}

// Hands the whole of the samples over as the buffer takes them; false if
// the stream failed.
bool handOver(AlsaOutput &output, const std::vector<std::int16_t> &samples)
{
    std::size_t at = 0;
    while (at < samples.size()) {
        const std::optional<std::size_t> taken = output.write(std::span(samples).subspan(at));
        if (!taken)
            return false;
        at += *taken;
        if (at < samples.size())
            std::this_thread::sleep_for(std::max(output.untilRoom(), std::chrono::milliseconds(5)));
    }
    return true;
}

} // namespace

void AlsaDeviceTest::initTestCase()
{
    QVERIFY2(qEnvironmentVariableIsSet("PULSE_SERVER"),
             "needs the private PulseAudio server that ctest starts");
    QVERIFY(folder_.isValid());
    QVERIFY(QDir::setCurrent(folder_.path()));
    QVERIFY(writeToneFile(LongLowName, LowHertz, LongLowMs));
    QVERIFY(writeToneFile(HighName, HighHertz, HighMs));
    // ALSA's whole configuration, in place of the machine's: the default
    // device is the server's plugin, which finds the private server through
    // PULSE_SERVER as the game would.
    QFile config(folder_.filePath(QStringLiteral("asound.conf")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write("pcm.!default {\n    type pulse\n}\n");
    config.close();
    qputenv("ALSA_CONFIG_PATH", config.fileName().toLocal8Bit());
    sink_ = std::make_unique<SinkRecorder>();
    QVERIFY2(sink_->start(), "cannot record the test sink");
}

void AlsaDeviceTest::init()
{
    QTest::failOnWarning(QRegularExpression(".*"));
}

// The player sleeps on a half-second buffer of the first sound; the second
// must drop what the device holds and be heard at once, and whole, with
// nothing of the first after it.
void AlsaDeviceTest::newSoundCutsInAtOnce()
{
    auto player = std::make_unique<BackgroundSoundPlayer>(std::make_unique<AlsaOutput>(), logSoundWarning);
    QVERIFY(sink_->startRecording());
    const int firstAt = sink_->recordedMs();
    player->play(LongLowName);
    // Heard, and long enough for the player to sleep on a full buffer.
    QTRY_VERIFY_WITH_TIMEOUT(sink_->recording().firstLoudMs(firstAt), HeardWithinMs);
    QVERIFY(sink_->recordUntil(*sink_->recording().firstLoudMs(firstAt) + 600));
    const int secondAt = sink_->recordedMs();
    player->play(HighName);
    QVERIFY(sink_->recordUntil(secondAt + HighMs + SettleMs));
    player.reset();
    const Recording recording = sink_->recording();

    const std::optional<int> start = recording.firstLoudMs(firstAt);
    const std::optional<int> end = recording.lastLoudMs();
    QVERIFY2(start && end, "nothing was heard");
    const std::optional<int> switchAt = firstHighMs(recording, *start);
    QVERIFY2(switchAt, "the second sound was not heard");
    // No later after its play than the first sound after its own.
    const int firstDelay = *start - firstAt;
    const int secondDelay = *switchAt - secondAt;
    QVERIFY2(secondDelay < StartWithinMs && secondDelay <= firstDelay + CutInSlackMs,
             qPrintable(QString("the second sound started %1 ms after its play, the first %2 ms after its own")
                            .arg(secondDelay).arg(firstDelay)));
    QVERIFY2(*end >= *switchAt + HighMs - EndsEarlierByAtMostMs && *end <= *switchAt + HighMs + EndsLaterByAtMostMs,
             qPrintable(QString("sound ended at %1 ms, expected near %2 ms").arg(*end).arg(*switchAt + HighMs)));
    QVERIFY(recording.holdsTone(LowHertz, HighHertz, *start + 20, *switchAt - 50));
    QVERIFY(recording.holdsTone(HighHertz, LowHertz, *switchAt + 50, *end - 20));
}

// A stream left without samples for longer than it holds runs dry, as on a
// machine too busy to wake the player in time: the next samples bring it
// back rather than fail it, and they are heard whole.
void AlsaDeviceTest::soundAfterAnUnderrunPlaysWhole()
{
    AlsaOutput output;
    QVERIFY2(output.open(SoundFormat{Recording::SampleRate, 1}), output.error().c_str());
    QVERIFY(sink_->startRecording());
    QVERIFY2(handOver(output, tone(LowHertz, 200)), output.error().c_str());
    // Left without samples far longer than the half-second buffer: the
    // wait is the underrun under test.
    QTest::qWait(1000);
    const int resumedAt = sink_->recordedMs();
    QVERIFY2(handOver(output, tone(HighHertz, HighMs)), output.error().c_str());
    QVERIFY(sink_->recordUntil(resumedAt + int(output.playOut().count()) + SettleMs));
    output.close();
    const Recording recording = sink_->recording();

    const std::optional<int> start = firstHighMs(recording, resumedAt);
    const std::optional<int> end = recording.lastLoudMs();
    QVERIFY2(start && end, "nothing was heard after the stream ran dry");
    const int heardMs = *end - *start;
    QVERIFY2(heardMs >= HighMs - 30 && heardMs <= HighMs + EndsLaterByAtMostMs,
             qPrintable(QString("heard for %1 ms").arg(heardMs)));
    QVERIFY(recording.holdsTone(HighHertz, LowHertz, *start + 20, *end - 20));
}

QTEST_GUILESS_MAIN(AlsaDeviceTest)
#include "tst_alsadevice.moc"
