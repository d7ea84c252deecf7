// SPDX-License-Identifier: GPL-3.0-or-later

#include "GnomeShell.h"
#include "LaunchedProgram.h"
#include "WatchedPull.h"
#include "WindowLayout.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLibraryInfo>
#include <QTest>

#include <memory>
#include <optional>

// The real game on a real GNOME Shell, as players on Debian's GNOME meet
// it: once as a native Wayland window and once on the platform the game
// chooses. Its window under its names and at its own size, the maximizing
// that a window of fixed size must not take, the close box, and a pull from
// the keyboard, watched through the shell's screenshots and typed on its
// keyboard. The game runs as the shell's user, as a player's programs do,
// so that the desktop portal answers it.
class GnomeGameTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase_data();
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void theWindowOpensAtItsOwnSizeUnderItsNames();
    void noMaximizeIsOffered_data();
    void noMaximizeIsOffered();
    void enterFromTheBetPullsSpinsAndScores();
    void theTitleBarsCloseBoxEndsTheGame();

private:
    QRect findContent() const;

    std::optional<GnomeShell> shell_;
    // Mutter's experimental features before the test changed them.
    QStringList featuresFound_;
    QImage background_;
    std::unique_ptr<LaunchedProgram> game_;
    GnomeShell::Window window_;
    // Where the game's own 499 x 380 area lies on the screen.
    QRect content_;
};

namespace {

constexpr int ShellFindsTheGameWithinMs = 20000;
constexpr int WindowWithinMs = 20000;
// Ample for the compositor and the game to have gone to and fro over a
// maximize.
constexpr int AnswerWithinMs = 5000;
constexpr int AnswerStaysMs = 1000;

const QString Title = QStringLiteral("The Quorvels Slot Machine");
const QString DesktopEntry = QStringLiteral("org.quorvels.SlotMachine.desktop");
const QSize ContentSize = WindowLayout::Window.size();

QString assetsFolder()
{
    return QStringLiteral(QUORVELS_ASSETS_DIR);
}

} // namespace

void GnomeGameTest::initTestCase_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("native");
    QTest::addColumn<QString>("titleBarPicture");

    // Chosen by hand; and left to the game, as a player's game is. Qt 6.8
    // and later draw GNOME's own title bar, with the portal's buttons, and
    // the game stays on Wayland; with an older Qt it goes through XWayland.
    const bool native = QLibraryInfo::version() >= QVersionNumber(6, 8);
    QTest::newRow("native Wayland") << "wayland" << true << "titlebar-native.png";
    QTest::newRow("the game's choice") << QString() << native << "titlebar-chosen.png";
}

void GnomeGameTest::initTestCase()
{
    shell_.emplace(GnomeShell::ofTheTests());
    if (!shell_->unavailable().isEmpty())
        QSKIP(qPrintable(shell_->unavailable()));
    QVERIFY2(shell_->unreachable().isEmpty(), qPrintable(shell_->unreachable()));
    // The monitor at 100 %, with none of mutter's experimental features,
    // which the game's choice of platform reads, whatever another test left.
    const std::optional<QStringList> features = shell_->experimentalFeatures();
    QVERIFY2(features, "mutter's experimental features could not be read");
    featuresFound_ = *features;
    QVERIFY2(shell_->scaleMonitor(1), "the shell did not scale its monitor to 100 %");

    // Installed where the shell looks for desktop entries, as a player's
    // install would be: the shell counts the window to the entry whose name
    // is the window's app id, or whose StartupWMClass is its X class.
    const QString notInstalled = shell_->installGame();
    QVERIFY2(notInstalled.isEmpty(), qPrintable(notInstalled));
    const QDeadlineTimer deadline(ShellFindsTheGameWithinMs);
    while (!shell_->knowsApplication(DesktopEntry) && !deadline.hasExpired())
        QTest::qWait(200);
    QVERIFY2(shell_->knowsApplication(DesktopEntry), "the shell did not find the installed desktop entry");

    // In the screenshots' format, to compare pixels.
    background_ = QImage(QStringLiteral(QUORVELS_ART_DIR "/main-background.png"))
                      .convertToFormat(QImage::Format_RGB32);
    QVERIFY(!background_.isNull());
}

void GnomeGameTest::init()
{
    QFETCH_GLOBAL(QString, platform);
    // The installed game, through its launcher, as the menu entry starts
    // it, with the private sound server.
    game_ = std::make_unique<LaunchedProgram>(
        shell_->asShellUser({shell_->installPrefix() + QStringLiteral("/bin/quorvels")}), shell_->installPrefix(),
        shell_->playersSession(platform));
    QVERIFY(game_->start());
    std::optional<GnomeShell::Window> window = shell_->focusedWindowOf(*game_, WindowWithinMs);
    QVERIFY2(window, qPrintable(QStringLiteral("the game's window did not appear: ") + game_->errorOutput()));
    const QDeadlineTimer deadline(WindowWithinMs);
    // Its content is drawn when the background's pay table shows in it,
    // and it stands where mutter, which may place it anew, leaves it.
    do {
        window = shell_->placedWindowOf(game_->processId(), WindowWithinMs,
                                        [](const GnomeShell::Window &) { return true; });
        QVERIFY2(window, "the game's window did not stay in one place");
        window_ = *window;
        content_ = findContent();
    } while (content_.isNull() && !deadline.hasExpired());
    QVERIFY2(!content_.isNull(), qPrintable(QStringLiteral("the game's art is not in its window of ")
                                            + GnomeShell::describe(window_.frame)));
}

void GnomeGameTest::cleanup()
{
    game_.reset();
}

void GnomeGameTest::cleanupTestCase()
{
    // The other GNOME tests see mutter's features as they were.
    if (shell_ && shell_->unavailable().isEmpty() && shell_->unreachable().isEmpty())
        QVERIFY(shell_->scaleMonitor(1, featuresFound_));
}

// The game's area is where the background's pay table shows pixel for
// pixel within the window, whoever draws the title bar and border.
QRect GnomeGameTest::findContent() const
{
    const QImage frame = shell_->grab(window_.frame);
    if (frame.isNull())
        return {};
    const QImage payTable = background_.copy(WindowLayout::PayTable);
    for (int top = 0; top + ContentSize.height() <= frame.height(); ++top) {
        for (int left = 0; left + ContentSize.width() <= frame.width(); ++left) {
            if (frame.copy(WindowLayout::PayTable.translated(left, top)) == payTable)
                return QRect(window_.frame.topLeft() + QPoint(left, top), ContentSize);
        }
    }
    return {};
}

void GnomeGameTest::theWindowOpensAtItsOwnSizeUnderItsNames()
{
    QFETCH_GLOBAL(bool, native);
    QFETCH_GLOBAL(QString, titleBarPicture);

    QCOMPARE(window_.title, Title);
    // Where the shell finds the name and icon it shows for the window.
    QCOMPARE(window_.desktopEntry, DesktopEntry);
    QCOMPARE(window_.native, native);
    // The window is the game's area with a title bar above it and the same
    // border, none or Qt's own, on the other three sides: no room for more.
    const QRect &frame = window_.frame;
    const int border = content_.left() - frame.left();
    QVERIFY2(content_.top() - frame.top() > border, qPrintable(GnomeShell::describe(frame)));
    QVERIFY2(frame.right() - content_.right() == border && frame.bottom() - content_.bottom() == border,
             qPrintable(GnomeShell::describe(content_) + QStringLiteral(" in ") + GnomeShell::describe(frame)));
    if (!native) {
        // The shell's frame holds the game's X window, which is that area.
        QCOMPARE(window_.client, content_);
    }

    // Kept for the people who look at what the title bar offers.
    const QImage titleBar =
        shell_->grab(QRect(frame.left(), frame.top(), frame.width(), content_.top() - frame.top()));
    QVERIFY(!titleBar.isNull());
    QVERIFY(titleBar.save(QDir(QStringLiteral(QUORVELS_ARTEFACTS_DIR)).filePath(titleBarPicture)));
}

void GnomeGameTest::noMaximizeIsOffered_data()
{
    QTest::addColumn<QStringList>("keys");

    // What the title bar's button and a double click on it ask for.
    QTest::newRow("the window manager maximizes") << QStringList();
    QTest::newRow("Super+Up") << QStringList{"Super_L", "Up"};
}

// A window of fixed size has nothing to gain from the whole screen: the
// shell must not offer to maximize it, and should it maximize a native
// window all the same, the game stays as it was, where it was.
void GnomeGameTest::noMaximizeIsOffered()
{
    QFETCH_GLOBAL(bool, native);
    QFETCH(QStringList, keys);

    QVERIFY(!window_.canMaximize);
    // Only a request a player can make: the shell has no button, shortcut or
    // menu item that maximizes an X window it cannot maximize.
    if (keys.isEmpty() && !native)
        QSKIP("the shell offers no maximize to this X window");
    const QRect before = window_.frame;
    QVERIFY(keys.isEmpty() ? shell_->maximize(game_->processId()) : shell_->pressKeys(keys));

    const auto asItWas = [&] {
        const auto window = shell_->windowOf(game_->processId());
        return window && window->frame == before && !window->maximized;
    };
    const QDeadlineTimer deadline(AnswerWithinMs);
    while (!asItWas() && !deadline.hasExpired())
        QTest::qWait(100);
    QTest::qWait(AnswerStaysMs);
    const auto after = shell_->windowOf(game_->processId());
    QVERIFY(after);
    QVERIFY2(asItWas(), qPrintable(QStringLiteral("%1%2 after, %3 before")
                                       .arg(after->maximized ? QStringLiteral("maximized, ") : QString(),
                                            GnomeShell::describe(after->frame), GnomeShell::describe(before))));
    QVERIFY(game_->isRunning());
}

// The focus starts on the bet; Enter pulls wherever the focus is.
void GnomeGameTest::enterFromTheBetPullsSpinsAndScores()
{
    const WatchedPull pull([this] { return shell_->pressKeys({QStringLiteral("Return")}); },
                           [this] { return shell_->grab(content_); });
    const QImage ogglesby(assetsFolder() + QStringLiteral("/ogglesby.gif"));
    const QString fault = pull.fault(WatchedPull::reelsShowing(ogglesby, background_));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QVERIFY(game_->isRunning());
}

// The title bar, whoever draws it, ends in a close box: a player can always
// close the game with the mouse.
void GnomeGameTest::theTitleBarsCloseBoxEndsTheGame()
{
    const QRect &frame = window_.frame;
    const int titleBarHeight = content_.top() - frame.top();
    // A square button at the title bar's right end, in every title bar
    // GNOME's and Qt's draw.
    const QPoint closeBox(frame.right() - titleBarHeight * 3 / 5, frame.top() + titleBarHeight / 2);
    QVERIFY(shell_->click(closeBox));
    QVERIFY2(game_->waitForExit(AnswerWithinMs),
             qPrintable(QStringLiteral("the game still runs after a click at %1,%2 on the title bar of ")
                            .arg(closeBox.x()).arg(closeBox.y()) + GnomeShell::describe(frame)));
    QCOMPARE(game_->exitStatus(), QProcess::NormalExit);
    QCOMPARE(game_->exitCode(), 0);
}

QTEST_GUILESS_MAIN(GnomeGameTest)
#include "tst_gnomegame.moc"
