// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameSound.h"
#include "Recording.h"
#include "SoundLog.h"
#include "ToneFile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <memory>

// The game's sound player where ALSA's default device is not a sound
// server's but the machine's own, as on a desktop without PulseAudio or
// PipeWire. The device here is ALSA's file plugin in front of its null
// device, which keeps every sample it is given, as a card would play it.
class PlainAlsaTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void soundReachesTheDefaultDevice_data();
    void soundReachesTheDefaultDevice();

private:
    QTemporaryDir folder_;
};

namespace {

constexpr const char *ToneName = "tone.wav";
constexpr double ToneHertz = 440;
constexpr int ToneMs = 300;

// What the device was given, one mono sample after another.
Recording played(const QString &file)
{
    QFile raw(file);
    if (!raw.open(QIODevice::ReadOnly))
        return Recording({});
    const QByteArray bytes = raw.readAll();
    std::vector<qint16> samples(std::size_t(bytes.size()) / sizeof(qint16));
    std::memcpy(samples.data(), bytes.constData(), samples.size() * sizeof(qint16));
    return Recording(std::move(samples));
}

} // namespace

void PlainAlsaTest::initTestCase()
{
    QVERIFY(folder_.isValid());
    QVERIFY(QDir::setCurrent(folder_.path()));
    QVERIFY(writeToneFile(ToneName, ToneHertz, ToneMs));
    // ALSA's whole configuration, in place of the machine's: no sound
    // server's plugin is looked for.
    QFile config(folder_.filePath(QStringLiteral("asound.conf")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(QStringLiteral("pcm.!default {\n"
                                "    type file\n"
                                "    slave.pcm { type null }\n"
                                "    file \"%1\"\n"
                                "    format \"raw\"\n"
                                "}\n")
                     .arg(folder_.filePath(QStringLiteral("played.raw")))
                     .toUtf8());
    config.close();
    qputenv("ALSA_CONFIG_PATH", config.fileName().toLocal8Bit());
    // Nor does a sound server answer the player here, whatever servers the
    // surroundings run.
    qputenv("PULSE_SERVER", "unix:" + folder_.filePath(QStringLiteral("no-server")).toLocal8Bit());
}

void PlainAlsaTest::soundReachesTheDefaultDevice_data()
{
    QTest::addColumn<bool>("muted");
    QTest::newRow("heard") << false;
    QTest::newRow("muted") << true;
}

void PlainAlsaTest::soundReachesTheDefaultDevice()
{
    QFETCH(bool, muted);
    const QString file = folder_.filePath(QStringLiteral("played.raw"));
    QFile::remove(file);
    {
        const std::unique_ptr<SoundPlayer> player = makeGameSoundPlayer(logSoundWarning);
        player->setMute(muted);
        player->play(ToneName);
        // The whole tone, then the player's trailing silence, at 2 bytes a
        // sample.
        const qint64 toneBytes = qint64(Recording::SampleRate) * ToneMs / 1000 * 2;
        const QDeadlineTimer deadline(5000);
        while (QFileInfo(file).size() <= toneBytes && !deadline.hasExpired())
            QTest::qWait(20);
    }
    const Recording heard = played(file);
    QVERIFY2(heard.lengthMs() >= ToneMs, qPrintable(QString::number(heard.lengthMs())));
    if (muted) {
        QCOMPARE(heard.peak(), 0);
    } else {
        QVERIFY(heard.holdsTone(ToneHertz, 2 * ToneHertz, 0, ToneMs));
        QCOMPARE(heard.firstLoudMs(), 0);
    }
}

QTEST_GUILESS_MAIN(PlainAlsaTest)
#include "tst_plainalsa.moc"
