// SPDX-License-Identifier: GPL-3.0-or-later

#include "AssetFolder.h"
#include "GnomeShell.h"
#include "LaunchedProgram.h"
#include "ScaledWindowShot.h"
#include "WindowLayout.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTest>

#include <memory>
#include <optional>

// The real game on a real GNOME Shell whose monitor is scaled as GNOME's
// display settings scale it (125, 150 and 175 %), natively, on the platform
// the game chooses and through XWayland: the window keeps its own size in the desktop's
// units, the faces it reads from its folder come from their "@2x" files
// (each one colour here, which no scaling of the ordinary art could give),
// and the panel's texts keep apart.
class GnomeFractionalTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase_data();
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void theWindowKeepsItsSizeAndLayout();
    void theFacesComeFromTheirSharperFiles();
    void theTextsOnThePanelKeepApart();

private:
    QImage settledScreen(const QImage &before) const;

    std::optional<GnomeShell> shell_;
    // Mutter's experimental features before the test changed them.
    QStringList featuresFound_;
    AssetFolder folder_;
    qreal scale_ = 1;
    std::unique_ptr<LaunchedProgram> game_;
    GnomeShell::Window window_;
    // Where the game's own 499 x 380 area lies, in the desktop's units.
    QRect content_;
    QImage shot_;
};

namespace {

constexpr int WindowWithinMs = 20000;
// The screen holds still this long once the game has drawn what it shows.
constexpr int StillForMs = 300;

} // namespace

void GnomeFractionalTest::initTestCase_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QStringList>("features");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("native");
    QTest::addColumn<bool>("sharp");

    // Scaled so, GNOME would stretch an X window drawn at scale 1: the game
    // stays on Wayland, where Qt 6.8 draws at the fraction itself and 6.4 at
    // twice, which mutter makes smaller. Through XWayland GNOME 47 and later
    // can give X programs twice the pixels (Xft.dpi 192), which Qt draws at
    // and mutter makes smaller; GNOME 43 stretches them from scale 1.
    const bool xNativeScaling = GnomeShell::version() >= 47;
    const QStringList xFeatures = xNativeScaling ? QStringList{"xwayland-native-scaling"} : QStringList();
    for (const qreal scale : {1.25, 1.5, 1.75}) {
        const QString percent = QStringLiteral("%1 %").arg(qRound(scale * 100));
        QTest::newRow(qPrintable(percent + QStringLiteral(", native Wayland")))
            << scale << QStringList() << "wayland" << true << true;
        QTest::newRow(qPrintable(percent + QStringLiteral(", the game's choice")))
            << scale << QStringList() << QString() << true << true;
        QTest::newRow(qPrintable(percent + QStringLiteral(", XWayland")))
            << scale << xFeatures << "xcb" << false << xNativeScaling;
    }
}

void GnomeFractionalTest::initTestCase()
{
    shell_.emplace(GnomeShell::ofTheTests());
    if (!shell_->unavailable().isEmpty())
        QSKIP(qPrintable(shell_->unavailable()));
    QVERIFY2(shell_->unreachable().isEmpty(), qPrintable(shell_->unreachable()));
    const std::optional<QStringList> features = shell_->experimentalFeatures();
    QVERIFY2(features, "mutter's experimental features could not be read");
    featuresFound_ = *features;

    // The installed game, which the shell's user may run wherever the
    // build is, in a folder of its pictures with the sharper faces.
    const QString notInstalled = shell_->installGame();
    QVERIFY2(notInstalled.isEmpty(), qPrintable(notInstalled));
    QVERIFY(folder_.copyAssets());
    QVERIFY(ScaledWindowShot::writeSharperFaces(folder_.path()));
    // The game runs as the shell's user, who must read the folder.
    QVERIFY(QFile::setPermissions(folder_.path(), QFile::permissions(folder_.path()) | QFile::ReadOther
                                                      | QFile::ExeOther));
}

void GnomeFractionalTest::init()
{
    QFETCH_GLOBAL(qreal, scale);
    QFETCH_GLOBAL(QStringList, features);
    QFETCH_GLOBAL(QString, platform);
    const std::optional<qreal> taken = shell_->scaleMonitor(scale, features);
    QVERIFY2(taken, "the shell did not scale its monitor");
    scale_ = *taken;
    if (features.contains(QStringLiteral("xwayland-native-scaling"))) {
        // What X programs draw at once GNOME's settings daemon has heard.
        const QDeadlineTimer told(WindowWithinMs);
        while (shell_->xDotsPerInch() != 192 && !told.hasExpired())
            QTest::qWait(100);
        QCOMPARE(shell_->xDotsPerInch(), 192);
    }

    game_ = std::make_unique<LaunchedProgram>(shell_->asShellUser({shell_->installedProgram()}), folder_.path(),
                                              shell_->playersSession(platform));
    QVERIFY(game_->start());
    std::optional<GnomeShell::Window> window = shell_->focusedWindowOf(*game_, WindowWithinMs);
    QVERIFY2(window, qPrintable(QStringLiteral("the game's window did not appear: ") + game_->errorOutput()));
    // Whoever draws the title bar, the game's area is the window's width
    // and the same border, none or Qt's own, on the other three sides; Qt
    // adds its own title bar to a native window once it is shown.
    const auto area = [](const QRect &frame) {
        const int border = (frame.width() - WindowLayout::Window.width()) / 2;
        return QRect(frame.left() + border, frame.bottom() - border - WindowLayout::Window.height() + 1,
                     WindowLayout::Window.width(), WindowLayout::Window.height());
    };
    const auto hasTitleBar = [&](const QRect &frame) {
        return area(frame).top() - frame.top() > area(frame).left() - frame.left();
    };
    // Mutter may place the window anew once it has its title bar.
    window = shell_->placedWindowOf(game_->processId(), WindowWithinMs,
                                    [&](const GnomeShell::Window &shown) { return hasTitleBar(shown.frame); });
    QVERIFY2(window, qPrintable(QStringLiteral("the game's window did not settle with a title bar")));
    window_ = *window;
    content_ = area(window_.frame);
    // The start faces are the last pictures the window shows.
    shot_ = settledScreen(QImage());
    QVERIFY2(!shot_.isNull(), "a screenshot could not be taken");
}

void GnomeFractionalTest::cleanup()
{
    game_.reset();
}

void GnomeFractionalTest::cleanupTestCase()
{
    // The other GNOME tests see the monitor, mutter's features and X
    // programs' scale as they were.
    if (!shell_ || !shell_->unavailable().isEmpty() || !shell_->unreachable().isEmpty())
        return;
    QVERIFY(shell_->scaleMonitor(1, featuresFound_));
    const QDeadlineTimer told(WindowWithinMs);
    while (shell_->xDotsPerInch() != 96 && !told.hasExpired())
        QTest::qWait(100);
    QCOMPARE(shell_->xDotsPerInch(), 96);
}

// The screen once it has changed from what it was and then held still.
QImage GnomeFractionalTest::settledScreen(const QImage &before) const
{
    const QDeadlineTimer deadline(WindowWithinMs);
    QImage screen;
    do {
        QTest::qWait(100);
        screen = shell_->grab(content_);
    } while ((screen.isNull() || screen == before) && !deadline.hasExpired());
    QImage previous;
    while (screen != previous && !deadline.hasExpired()) {
        previous = screen;
        QTest::qWait(StillForMs);
        screen = shell_->grab(content_);
    }
    return screen;
}

void GnomeFractionalTest::theWindowKeepsItsSizeAndLayout()
{
    QFETCH_GLOBAL(bool, native);
    QCOMPARE(window_.native, native);
    // An X window is the area that the shell's frame holds; a native one
    // holds Qt's title bar too.
    if (!native)
        QCOMPARE(window_.client, content_);
    // The shell's screenshots are in the screen's pixels.
    const ScaledWindowShot shot(shot_, scale_);
    QVERIFY2(shot.keepsTheWindowsSize(), qPrintable(shot.size()));
}

// A pull from the keyboard shows the faces PULL! and the reels read from the
// folder: the released PULL! and the stopped creatures.
void GnomeFractionalTest::theFacesComeFromTheirSharperFiles()
{
    QFETCH_GLOBAL(bool, sharp);
    QVERIFY(shell_->pressKeys({QStringLiteral("Return")}));
    const QImage screen = settledScreen(shot_);
    const QString fault = ScaledWindowShot(screen, scale_).facesFault(
        QStringLiteral("quorvels-gnome-fractional-%1.png").arg(qRound(scale_ * 100)));
    // GNOME 43 gives an X program the scale 1 and stretches its window: the
    // ordinary faces, enlarged.
    if (!sharp)
        QEXPECT_FAIL("", "through XWayland on GNOME 43 the game draws at scale 1, which mutter stretches", Continue);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// Between the rule under the message line and the bets, each text stands on
// rows of its own, as at scale 1.
void GnomeFractionalTest::theTextsOnThePanelKeepApart()
{
    const QString fault = ScaledWindowShot(shot_, scale_).panelTextsFault(
        QStringLiteral("quorvels-gnome-fractional-texts-%1.png").arg(qRound(scale_ * 100)));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

QTEST_GUILESS_MAIN(GnomeFractionalTest)
#include "tst_gnomefractional.moc"
