// SPDX-License-Identifier: GPL-3.0-or-later

#include "AssetFolder.h"
#include "GameProcess.h"
#include "SoundStreams.h"

#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <functional>

// The real game without its sound server: none there at the start, or one
// that dies in the middle of a spin. The game must play on in silence, its
// reels turning and stopping on time, and it must not crash.
class LostSoundServerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();

    void noSoundServerAtTheStartTheGamePlaysSilently();
    void soundServerKilledDuringASpinTheGamePlaysOn();
    void soundServerStartedLaterIsFound();

private:
    static pid_t startServer(const QString &stateDir);
    static QProcessEnvironment gameEnvironment(const QString &serverDir);
    static void pullSpinsAndStopsInTime(GameProcess &game, const std::function<void()> &midSpin = {});

    std::unique_ptr<AssetFolder> folder_;
};

void LostSoundServerTest::init()
{
    folder_ = std::make_unique<AssetFolder>();
    QVERIFY(folder_->copyAssets());
}

// The game looks for its sound server where the test's own is or will be
// started, and nowhere else: ALSA's pulse plugin at its PulseAudio socket,
// ALSA's pipewire plugin in its runtime folder, so never at the machine's.
QProcessEnvironment LostSoundServerTest::gameEnvironment(const QString &serverDir)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:%1/native").arg(serverDir));
    environment.insert(QStringLiteral("PIPEWIRE_RUNTIME_DIR"), serverDir + QStringLiteral("/runtime"));
    environment.remove(QStringLiteral("PIPEWIRE_REMOTE"));
    return environment;
}

// After a pull the reels keep changing, stop 1.5 s after it and rest; the
// game is still there.
void LostSoundServerTest::pullSpinsAndStopsInTime(GameProcess &game, const std::function<void()> &midSpin)
{
    const GameProcess::SpinSeen seen = game.pullAndWatch(midSpin);
    QVERIFY2(seen.changes >= 2, qPrintable(QStringLiteral("the reels changed %1 times").arg(seen.changes)));
    QVERIFY2(seen.stillAfterwards, "the reels were still turning");
    QVERIFY2(seen.stoppedOnTime, "the reels did not stop 1.5 s after the pull");
    QVERIFY2(game.isRunning(), qPrintable(game.errorOutput()));
}

void LostSoundServerTest::noSoundServerAtTheStartTheGamePlaysSilently()
{
    GameProcess game(GameProcess::builtGame(), folder_->path(),
                     gameEnvironment(folder_->filePath(QStringLiteral("no-server"))));
    QVERIFY2(game.start(), "the game's window did not appear");
    for (int pull = 1; pull <= 2; ++pull) {
        pullSpinsAndStopsInTime(game);
        if (QTest::currentTestFailed())
            return;
    }
    // Told once, not at every sound, and nothing more: the sound system's
    // own complaints would be many lines at every try.
    const QString told = game.errorOutput();
    QCOMPARE(told.count(QStringLiteral("No audio device")), 1);
    QVERIFY2(!told.contains(QStringLiteral("ALSA lib")), qPrintable(told));
}

// A sound server of the test's own (PulseAudio, or PipeWire where only that
// is installed), as the shared one must live on;
// its process id, or 0 if it did not start.
pid_t LostSoundServerTest::startServer(const QString &stateDir)
{
    QProcess starter;
    starter.start(QStringLiteral(QUORVELS_TEST_SUPPORT_DIR "/start-" QUORVELS_PRIVATE_SOUND_SERVER ".sh"), {stateDir});
    if (!starter.waitForFinished(20000) || starter.exitCode() != 0)
        return 0;
    QFile pidFile(stateDir + QStringLiteral("/server.pid"));
    return pidFile.open(QIODevice::ReadOnly) ? pid_t(pidFile.readAll().trimmed().toLongLong()) : 0;
}

void LostSoundServerTest::soundServerKilledDuringASpinTheGamePlaysOn()
{
    QTemporaryDir serverDir;
    QVERIFY(serverDir.isValid());
    const auto stopServer = qScopeGuard([&] {
        GameProcess::run(QStringLiteral(QUORVELS_TEST_SUPPORT_DIR "/stop-" QUORVELS_PRIVATE_SOUND_SERVER ".sh"), {serverDir.path()});
    });
    const pid_t serverPid = startServer(serverDir.path());
    QVERIFY(serverPid > 0);

    GameProcess game(GameProcess::builtGame(), folder_->path(), gameEnvironment(serverDir.path()));
    QVERIFY2(game.start(), "the game's window did not appear");

    int streamsAtTheKill = -1;
    pullSpinsAndStopsInTime(game, [&] {
        // The spin sound is playing: the game has its stream open.
        streamsAtTheKill = soundStreamsOnceListed(game.processId(), gameEnvironment(serverDir.path()));
        ::kill(serverPid, SIGKILL);
    });
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(streamsAtTheKill, 1);
    pullSpinsAndStopsInTime(game);
}

// A sound server that comes up after the game (a desktop session starting
// late, a server restarted): the game finds it at a later pull, and told of
// the missing server once only.
void LostSoundServerTest::soundServerStartedLaterIsFound()
{
    QTemporaryDir serverDir;
    QVERIFY(serverDir.isValid());
    const auto stopServer = qScopeGuard([&] {
        GameProcess::run(QStringLiteral(QUORVELS_TEST_SUPPORT_DIR "/stop-" QUORVELS_PRIVATE_SOUND_SERVER ".sh"), {serverDir.path()});
    });
    GameProcess game(GameProcess::builtGame(), folder_->path(), gameEnvironment(serverDir.path()));
    QVERIFY2(game.start(), "the game's window did not appear");
    pullSpinsAndStopsInTime(game);
    if (QTest::currentTestFailed())
        return;

    QVERIFY(startServer(serverDir.path()) > 0);
    int streamsMidSpin = -1;
    pullSpinsAndStopsInTime(game, [&] {
        streamsMidSpin = soundStreamsOnceListed(game.processId(), gameEnvironment(serverDir.path()));
    });
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(streamsMidSpin, 1);
    QCOMPARE(game.errorOutput().count(QStringLiteral("No audio device")), 1);
}

QTEST_GUILESS_MAIN(LostSoundServerTest)
#include "tst_lostsoundserver.moc"
