// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameSound.h"
#include "SoundLog.h"
#include "ToneFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

#include <memory>

// The game's sound player on a machine whose sound server is not running,
// through the same path as ever (ALSA's default device, which a server's
// plugin takes over only while that server runs).
class SoundWithoutServerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void noServerWarnsOnceAndKeepsQuiet();

private:
    QTemporaryDir folder_;
};

namespace {

constexpr const char *ToneName = "tone.wav";
// Far more than leaving a name with the player takes, even on a busy machine.
constexpr int PromptMs = 20;

// Standard error, as the test process writes it, kept in a file while this
// object lives.
class CapturedErrors {
public:
    explicit CapturedErrors(const QString &file) : file_(file)
    {
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        QFile capture(file_);
        if (capture.open(QIODevice::WriteOnly | QIODevice::Truncate))
            ::dup2(capture.handle(), STDERR_FILENO);
    }
    ~CapturedErrors() { release(); }
    QString release()
    {
        if (saved_ >= 0) {
            std::fflush(stderr);
            ::dup2(saved_, STDERR_FILENO);
            ::close(saved_);
            saved_ = -1;
        }
        QFile capture(file_);
        return capture.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(capture.readAll()) : QString();
    }

private:
    QString file_;
    int saved_ = -1;
};

} // namespace

void SoundWithoutServerTest::initTestCase()
{
    QVERIFY(folder_.isValid());
    QVERIFY(QDir::setCurrent(folder_.path()));
    QVERIFY(writeToneFile(ToneName, 440, 300));
    // Whatever servers the surroundings name, these tests must not reach
    // them: PulseAudio's clients look at PULSE_SERVER, PipeWire's at its
    // runtime folder.
    qputenv("PULSE_SERVER", "unix:" + folder_.filePath("no-server").toLocal8Bit());
    qputenv("PIPEWIRE_RUNTIME_DIR", folder_.filePath("no-pipewire").toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", folder_.filePath("no-pipewire").toLocal8Bit());
}

void SoundWithoutServerTest::init()
{
    QTest::failOnWarning(QRegularExpression(".*"));
}

// Every sound of a few pulls with no server: one warning, and nothing else
// on standard error (the sound system's own complaints are many lines per
// try); no play ever waits for the failing tries.
void SoundWithoutServerTest::noServerWarnsOnceAndKeepsQuiet()
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^No audio device"));
    CapturedErrors errors(folder_.filePath("stderr.txt"));
    qint64 slowestPlayMs = 0;
    {
        const std::unique_ptr<SoundPlayer> player = makeGameSoundPlayer(logSoundWarning);
        for (int sound = 0; sound < 8; ++sound) {
            QElapsedTimer clock;
            clock.start();
            player->setMute(sound % 3 == 2);
            player->play(ToneName);
            slowestPlayMs = std::max(slowestPlayMs, clock.elapsed());
            QTest::qWait(400);
        }
    }
    const QString written = errors.release();
    QVERIFY2(slowestPlayMs < PromptMs, qPrintable(QString("a play took %1 ms").arg(slowestPlayMs)));
    QVERIFY2(written.trimmed().isEmpty(), qPrintable("written on standard error:\n" + written));
}

QTEST_GUILESS_MAIN(SoundWithoutServerTest)
#include "tst_soundwithoutserver.moc"
