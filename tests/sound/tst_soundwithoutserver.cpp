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

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <thread>

// The game's sound player on a machine whose sound server is not running,
// so that it tries ALSA's default device (which a server's plugin takes
// over only while that server runs), and with a server that never answers.
class SoundWithoutServerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void noServerWarnsOnceAndKeepsQuiet();
    void serverThatNeverAnswersIsGivenUpAndTheGameCanQuit();

private:
    QTemporaryDir folder_;
};

namespace {

constexpr const char *ToneName = "tone.wav";
// Far more than leaving a name with the player takes, the first play's
// start of the player's thread included (under 10 ms on a busy machine),
// and far less than a play that waited for a server that does not answer
// (2 s). A play that made the failing tries itself where no server runs
// would take only 10 to 30 ms, too close to tell: the scripted output's
// tests catch that (sound.faults).
constexpr int PromptMs = 500;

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
            // Sounds as far apart as a player's pulls, past the first retry.
            QTest::qWait(400);
        }
    }
    const QString written = errors.release();
    QVERIFY2(slowestPlayMs < PromptMs, qPrintable(QString("a play took %1 ms").arg(slowestPlayMs)));
    QVERIFY2(written.trimmed().isEmpty(), qPrintable("written on standard error:\n" + written));
}

// A server that takes the connection and then says nothing, as a stopped
// one does: the player gives up on it in a few seconds and says so, and
// the game can still quit. ALSA's default device is not tried, as its
// plugin would wait for the same server without end.
void SoundWithoutServerTest::serverThatNeverAnswersIsGivenUpAndTheGameCanQuit()
{
    const QByteArray socketPath = folder_.filePath("silent-server").toLocal8Bit();
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    QVERIFY(listener >= 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    QVERIFY(std::size_t(socketPath.size()) < sizeof(address.sun_path));
    std::memcpy(address.sun_path, socketPath.constData(), std::size_t(socketPath.size()));
    QVERIFY(::bind(listener, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0);
    // Connections wait in the backlog and are never accepted.
    QVERIFY(::listen(listener, 4) == 0);
    const QByteArray otherServer = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", "unix:" + socketPath);

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^No audio device \\(the sound server did not answer\\)"));
    auto player = makeGameSoundPlayer(logSoundWarning);
    QElapsedTimer clock;
    clock.start();
    player->play(ToneName);
    QVERIFY2(clock.elapsed() < PromptMs, qPrintable(QString("the play took %1 ms").arg(clock.elapsed())));
    // The player waits two seconds for an answer: the warning under test
    // must have come a second after that.
    QTest::qWait(3000);
    // Let go on a thread of its own, so that a player that waits without
    // end fails the test instead of holding it.
    const auto quit = std::make_shared<std::atomic<bool>>(false);
    std::thread([quit, gone = std::move(player)]() mutable {
        gone.reset();
        *quit = true;
    }).detach();
    QTRY_VERIFY_WITH_TIMEOUT(*quit, 3000);

    qputenv("PULSE_SERVER", otherServer);
    ::close(listener);
}

QTEST_GUILESS_MAIN(SoundWithoutServerTest)
#include "tst_soundwithoutserver.moc"
