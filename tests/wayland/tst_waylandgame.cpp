// SPDX-License-Identifier: GPL-3.0-or-later

#include "SwayDesktop.h"
#include "WatchedPull.h"
#include "WindowLayout.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QTest>

#include <memory>

// The real game as a Wayland desktop runs it: its own Wayland window on a
// headless sway, pulled with the compositor's keyboard and watched through
// the compositor's screenshots. The game's sounds go to the private sound
// server's sink, as on the X server; hearing them is the end-to-end test's.
class WaylandGameTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void theWindowFloatsAtItsOwnSizeUnderItsNames();
    void enterPullsSpinsAndScores();
    void closingTheWindowEndsTheGame();

private:
    QImage shot() const;

    QImage background_;
    std::unique_ptr<QProcess> game_;
    SwayDesktop::Window window_;
};

namespace {

constexpr int WindowWithinMs = 20000;

QString assetsFolder()
{
    return QStringLiteral(QUORVELS_ASSETS_DIR);
}

} // namespace

void WaylandGameTest::initTestCase()
{
    QVERIFY2(qEnvironmentVariableIsSet("WAYLAND_DISPLAY") && qEnvironmentVariableIsSet("SWAYSOCK"),
             "run through ctest, which starts the compositor");
    // In the screenshots' format, to compare pixels.
    background_ = QImage(QStringLiteral(QUORVELS_ART_DIR "/main-background.png"))
                      .convertToFormat(QImage::Format_RGB32);
    QVERIFY(!background_.isNull());
}

void WaylandGameTest::init()
{
    game_ = std::make_unique<QProcess>();
    const std::optional<SwayDesktop::Window> window = SwayDesktop::startGame(*game_, assetsFolder(), WindowWithinMs);
    QVERIFY2(window, "the game's window did not appear");
    window_ = *window;
    const QDeadlineTimer deadline(WindowWithinMs);
    // Placed, the window is drawn when its pay table shows.
    while (shot().copy(WindowLayout::PayTable) != background_.copy(WindowLayout::PayTable) && !deadline.hasExpired())
        window_ = SwayDesktop::windowOf(game_->processId()).value_or(window_);
}

void WaylandGameTest::cleanup()
{
    if (game_->state() != QProcess::NotRunning) {
        game_->kill();
        game_->waitForFinished();
    }
    game_.reset();
}

QImage WaylandGameTest::shot() const
{
    return SwayDesktop::grab(window_.content);
}

void WaylandGameTest::theWindowFloatsAtItsOwnSizeUnderItsNames()
{
    QCOMPARE(window_.title, QStringLiteral("The Quorvels Slot Machine"));
    // The desktop finds the icon and name in the desktop entry of this name.
    QCOMPARE(window_.appId, QStringLiteral("org.quorvels.SlotMachine"));
    QCOMPARE(window_.shell, QStringLiteral("xdg_shell"));
    // A window of fixed size floats at that size: a tiling desktop would
    // otherwise stretch it over the whole output.
    QVERIFY(window_.floating);
    QCOMPARE(window_.content.size(), WindowLayout::Window.size());
    // Drawn one to one: the background's pay table and the reels' start
    // faces, pixel for pixel.
    const QImage shown = shot();
    QVERIFY(!shown.isNull());
    QCOMPARE(shown.copy(WindowLayout::PayTable), background_.copy(WindowLayout::PayTable));
    const QImage startFace(QStringLiteral(QUORVELS_ART_DIR "/reel-start.png"));
    QCOMPARE(shown.copy(WindowLayout::Reels), WatchedPull::reelsShowing(startFace, background_));
}

void WaylandGameTest::enterPullsSpinsAndScores()
{
    const WatchedPull pull([] { return SwayDesktop::pressKey(QStringLiteral("Return")); },
                           [this] { return shot(); });
    const QImage ogglesby(assetsFolder() + QStringLiteral("/ogglesby.gif"));
    const QString fault = pull.fault(WatchedPull::reelsShowing(ogglesby, background_));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QCOMPARE(game_->state(), QProcess::Running);
}

// The compositor's close request (its close button or keyboard shortcut)
// closes the window, and with it the game.
void WaylandGameTest::closingTheWindowEndsTheGame()
{
    QVERIFY(SwayDesktop::command(QStringLiteral("[pid=%1] kill").arg(game_->processId())));
    QVERIFY(game_->waitForFinished(10000));
    QCOMPARE(game_->exitStatus(), QProcess::NormalExit);
    QCOMPARE(game_->exitCode(), 0);
}

QTEST_GUILESS_MAIN(WaylandGameTest)
#include "tst_waylandgame.moc"
