// SPDX-License-Identifier: GPL-3.0-or-later

#include "AssetFolder.h"
#include "Damage.h"
#include "GameProcess.h"
#include "ScreenPixels.h"
#include "WindowLayout.h"

#include <QDeadlineTimer>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <cmath>

// The real game on the test X server at QT_SCALE_FACTOR=2, as on a screen of
// twice the density: every picture it draws itself must reach the screen
// pixel for pixel as the "@2x" art has it, in a window laid out exactly as
// at the ordinary density. Sharper faces that are missing or damaged give
// way to the ordinary ones, with one warning each.
class DenseScreenTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void mainWindowShowsTheSharperArt();
    void aboutWindowShowsTheSharperArt();
    void facesFromTheFolderAreShownSharp();
    void missingOrDamagedSharperFacesFallBack();

private:
    bool startGame();
    QImage grabWindow(const QString &window) const;
    // PULL! pressed or let go with the mouse, as the screen then shows it.
    QImage press(const QPoint &point) const;
    QImage releaseAndWatchTheSpin() const;
    QImage pullShown() const;
    QImage pullOnceChangedFrom(const QImage &before) const;

    std::unique_ptr<AssetFolder> folder_;
    std::unique_ptr<GameProcess> game_;
};

namespace {

constexpr int Ratio = 2;
// The main window's pictures, in its own pixels.
const QSize MainWindowSize = WindowLayout::Window.size();
const QRect PayTable = WindowLayout::PayTableFigures;
const QRect AboutIcon = WindowLayout::AboutIcon;
// Each reel covers the edge of the one before, and the "Sounds" box covers
// the bottom of PULL!: only what stays in view is compared.
const QRect Reels[]{WindowLayout::leftInView(WindowLayout::ReelBoxes[0], WindowLayout::ReelBoxes[1]),
                    WindowLayout::leftInView(WindowLayout::ReelBoxes[1], WindowLayout::ReelBoxes[2]),
                    WindowLayout::ReelBoxes[2]};
const QRect Pull(WindowLayout::Pull.topLeft(), QPoint(WindowLayout::Pull.right(), WindowLayout::Sounds.top() - 1));
// The About window's background above its text box.
const QRect AboutTitle(0, 0, 299, 46);
const char *const Creatures[]{"gruno", "dovo", "pela", "vorla", "tuppet", "ogglesby"};

QRect onScreen(const QRect &area)
{
    return QRect(area.topLeft() * Ratio, area.size() * Ratio);
}

// A picture file of the source tree, pixel for pixel: Qt would take an
// "@2x" file for half its size.
QImage sourceFile(const QString &path)
{
    QImage picture(QStringLiteral(QUORVELS_SOURCE_DIR "/") + path);
    picture.setDevicePixelRatio(1);
    return picture;
}

QImage sourceArt(const QString &path)
{
    return ScreenPixels::of(sourceFile(path));
}

// The part of a picture of the whole window (or of a face placed at
// `placedAt`) that a screen area shows.
QImage partOf(const QImage &picture, const QRect &area, const QPoint &placedAt = {})
{
    return picture.copy(onScreen(area.translated(-placedAt)));
}

// Per channel, the mean difference between two pictures of one size.
double meanDifference(const QImage &a, const QImage &b)
{
    double total = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            total += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return total / (3.0 * a.width() * a.height());
}

// Icons compared as they are drawn: straight colours under partial opacity
// may differ by rounding where the drawn pixels do not.
QImage premultiplied(const QImage &icon)
{
    return icon.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The icons a window offers the window manager, as xprop lists them: width,
// height and the pixels, for each size.
QList<QImage> windowIcons(const QString &window)
{
    const QString listed = GameProcess::run(QStringLiteral("xprop"), {"-id", window, "-notype", "32c", "_NET_WM_ICON"});
    const QStringList numbers = listed.section(QLatin1Char('='), 1).split(QLatin1Char(','), Qt::SkipEmptyParts);
    QList<QImage> icons;
    for (qsizetype at = 0; at + 2 <= numbers.size();) {
        const int width = numbers[at].trimmed().toInt();
        const int height = numbers[at + 1].trimmed().toInt();
        at += 2;
        if (width <= 0 || height <= 0 || at + width * height > numbers.size())
            break;
        QImage icon(width, height, QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                icon.setPixel(x, y, numbers[at++].trimmed().toUInt());
        icons << icon;
    }
    return icons;
}

} // namespace

void DenseScreenTest::init()
{
    folder_ = std::make_unique<AssetFolder>();
    QVERIFY(folder_->copyAssets());
}

void DenseScreenTest::cleanup()
{
    game_.reset();
    folder_.reset();
}

bool DenseScreenTest::startGame()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(Ratio));
    game_ = std::make_unique<GameProcess>(GameProcess::builtGame(), folder_->path(), environment);
    if (!game_->start())
        return false;
    return true;
}

QImage DenseScreenTest::grabWindow(const QString &window) const
{
    return ScreenPixels::of(GameProcess::shotOf(window));
}

QImage DenseScreenTest::pullShown() const
{
    return partOf(grabWindow(game_->window()), Pull);
}

// Once PULL! has changed from `before` and a second look finds it the
// same: the window has drawn its new face.
QImage DenseScreenTest::pullOnceChangedFrom(const QImage &before) const
{
    QImage previous;
    QImage shown = pullShown();
    const QDeadlineTimer deadline(5000);
    while ((shown == before || shown != previous) && !deadline.hasExpired()) {
        previous = shown;
        shown = pullShown();
    }
    return shown;
}

QImage DenseScreenTest::press(const QPoint &point) const
{
    const QImage before = pullShown();
    const QPoint at = point * Ratio;
    GameProcess::run(QStringLiteral("xdotool"), {"mousemove", "--window", game_->window(), QString::number(at.x()),
                                                 QString::number(at.y()), "mousedown", "1"});
    return pullOnceChangedFrom(before);
}

// Letting go pulls: PULL! as it shows once let go, returned once the reels
// have come to rest.
QImage DenseScreenTest::releaseAndWatchTheSpin() const
{
    const QImage before = pullShown();
    QImage released;
    const GameProcess::SpinSeen spin = game_->watchSpin(
        [] { GameProcess::run(QStringLiteral("xdotool"), {"mouseup", "1"}); },
        [&] { released = pullOnceChangedFrom(before); });
    return spin.resting.isNull() ? QImage() : released;
}

void DenseScreenTest::mainWindowShowsTheSharperArt()
{
    QVERIFY2(startGame(), "the game's window did not appear");
    const QImage shot = grabWindow(game_->window());
    QCOMPARE(shot.size(), MainWindowSize * Ratio);

    const QImage background = sourceArt(QStringLiteral("ui/art/main-background@2x.png"));
    // The About icon has soft edges over the background.
    QImage aboutIcon = partOf(background, AboutIcon);
    QPainter(&aboutIcon).drawImage(0, 0, sourceFile(QStringLiteral("ui/art/about-icon@2x.png")));
    const struct {
        const char *what;
        QImage shown;
        QImage expected;
    } pictures[]{
        {"pay table", partOf(shot, PayTable), partOf(background, PayTable)},
        {"first reel face", partOf(shot, Reels[2]), sourceArt(QStringLiteral("ui/art/reel-start@2x.png"))},
        {"first PULL! face", partOf(shot, Pull), partOf(sourceArt(QStringLiteral("ui/art/pull-start@2x.png")),
                                                       Pull, Pull.topLeft())},
        {"About icon", partOf(shot, AboutIcon), aboutIcon},
    };
    for (const auto &picture : pictures)
        QVERIFY2(picture.shown == picture.expected,
                 qPrintable(QStringLiteral("%1: %2").arg(picture.what, ScreenPixels::differences(picture.shown, picture.expected))));

    const QList<QImage> icons = windowIcons(game_->window());
    QVERIFY(!icons.isEmpty());
    const QImage sharpIcon = premultiplied(sourceFile(QStringLiteral("ui/art/window-icon@2x.png")));
    for (const QImage &icon : icons)
        QCOMPARE(premultiplied(icon), sharpIcon);
}

void DenseScreenTest::aboutWindowShowsTheSharperArt()
{
    QVERIFY2(startGame(), "the game's window did not appear");
    game_->click(AboutIcon.center() * Ratio);
    const QString about = game_->waitForWindow(QStringLiteral("About : The Quorvel Slots"), 10000);
    QVERIFY2(!about.isEmpty(), "the About window did not appear");

    const QImage shot = ScreenPixels::of(GameProcess::settledShot(about, 10000));
    QCOMPARE(shot.size(), QSize(299, 199) * Ratio);
    const QImage shown = partOf(shot, AboutTitle);
    const QImage expected = partOf(sourceArt(QStringLiteral("ui/art/about-background@2x.png")), AboutTitle);
    QVERIFY2(shown == expected, qPrintable(ScreenPixels::differences(shown, expected)));

    const QImage sharpIcon = premultiplied(sourceFile(QStringLiteral("ui/art/about-icon@2x.png")));
    const QList<QImage> icons = windowIcons(about);
    QVERIFY(!icons.isEmpty());
    for (const QImage &icon : icons)
        QCOMPARE(premultiplied(icon), sharpIcon);
}

// The pressed PULL! face and the creatures exist only as files in the
// folder, so these are read from there.
void DenseScreenTest::facesFromTheFolderAreShownSharp()
{
    QVERIFY2(startGame(), "the game's window did not appear");
    const QImage pressed = press(WindowLayout::Pull.center());
    const QImage sharpPressed = partOf(ScreenPixels::of(QImage(folder_->filePath(QStringLiteral("pulloff@2x.gif")))),
                                       Pull, Pull.topLeft());
    QVERIFY2(pressed == sharpPressed, qPrintable(ScreenPixels::differences(pressed, sharpPressed)));

    QVERIFY2(!releaseAndWatchTheSpin().isNull(), "the reels did not come to rest");
    const QImage shot = grabWindow(game_->window());
    for (const QRect &reel : Reels) {
        QStringList seen;
        for (const char *creature : Creatures) {
            const QImage face = ScreenPixels::of(QImage(folder_->filePath(QStringLiteral("%1@2x.gif").arg(QLatin1String(creature)))));
            if (partOf(shot, reel) == partOf(face, reel, reel.topLeft()))
                seen << QLatin1String(creature);
        }
        QVERIFY2(seen.size() == 1, qPrintable(QStringLiteral("the reel at x = %1 matches %2 sharper pictures")
                                                  .arg(reel.x()).arg(seen.size())));
    }
    QVERIFY2(!game_->errorOutput().contains(QStringLiteral("@2x")), qPrintable(game_->errorOutput()));
}

void DenseScreenTest::missingOrDamagedSharperFacesFallBack()
{
    QVERIFY(QFile::remove(folder_->filePath(QStringLiteral("pulloff@2x.gif"))));
    QVERIFY(damageFile(folder_->filePath(QStringLiteral("pullon@2x.gif")), Damage::CutInHalf));
    QVERIFY2(startGame(), "the game's window did not appear");

    // The ordinary face, enlarged: shrunk back, the screen shows that face
    // and not the other one.
    const auto ordinaryFace = [this](const char *file) {
        return ScreenPixels::of(QImage(folder_->filePath(QLatin1String(file))))
            .copy(QRect(QPoint(), Pull.size()))
            .scaled(Pull.size() * Ratio);
    };
    const QImage pressedFace = ordinaryFace("pulloff.gif");
    const QImage releasedFace = ordinaryFace("pullon.gif");
    for (int pull = 0; pull < 2; ++pull) {
        const QImage pressed = press(WindowLayout::Pull.center());
        const QImage released = releaseAndWatchTheSpin();
        QVERIFY2(!released.isNull(), "the reels did not come to rest");
        QVERIFY2(meanDifference(pressed, pressedFace) < 8 && meanDifference(pressed, releasedFace) > 25,
                 qPrintable(QStringLiteral("pressed: %1 from its face, %2 from the other")
                                .arg(meanDifference(pressed, pressedFace)).arg(meanDifference(pressed, releasedFace))));
        QVERIFY2(meanDifference(released, releasedFace) < 8 && meanDifference(released, pressedFace) > 25,
                 qPrintable(QStringLiteral("released: %1 from its face, %2 from the other")
                                .arg(meanDifference(released, releasedFace)).arg(meanDifference(released, pressedFace))));
    }
    QVERIFY(game_->isRunning());
    const QString errors = game_->errorOutput();
    QCOMPARE(errors.count(QStringLiteral("\"pulloff@2x.gif\" for screens of twice the density")), 1);
    QCOMPARE(errors.count(QStringLiteral("\"pullon@2x.gif\" for screens of twice the density")), 1);
    QVERIFY2(!errors.contains(QStringLiteral("quorvels: The picture")), qPrintable(errors));
}

QTEST_GUILESS_MAIN(DenseScreenTest)
#include "tst_densescreen.moc"
