// SPDX-License-Identifier: GPL-3.0-or-later

#include "AssetFolder.h"
#include "ProgramRun.h"
#include "SwayDesktop.h"
#include "WindowLayout.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QtMath>
#include <QProcess>
#include <QTest>

#include <cmath>
#include <memory>

// The real game as a native Wayland window on an output scaled as desktops'
// display settings offer (125, 150 and 175 %): the window keeps its own size
// and fills the screen's pixels for it, whether Qt draws at the fraction
// (6.8) or at twice and the compositor makes it smaller (6.4), and the faces
// it reads from its folder come from their "@2x" files. Those are each one
// colour here, which no scaling of the ordinary art could give.
class FractionalScaleTest : public QObject {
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
    AssetFolder folder_;
    std::unique_ptr<QProcess> game_;
    SwayDesktop::Window window_;
    QImage shot_;
};

namespace {

constexpr int WindowWithinMs = 20000;
const char *const Creatures[]{"gruno", "dovo", "pela", "vorla", "tuppet", "ogglesby"};
const QColor SharperReel(255, 0, 255);
const QColor SharperPull(0, 255, 255);

// A picture file of one colour, as the game reads its faces.
bool writeFace(const QString &file, QSize size, const QColor &colour)
{
    return ProgramRun::of(QStringLiteral("convert"),
                          {"-size", QStringLiteral("%1x%2").arg(size.width()).arg(size.height()),
                           QStringLiteral("xc:") + colour.name(), file})
        .succeeded();
}

// Whether every pixel of an area of the screen, a little inside the edges
// that scaling blends with what lies around, is of the colour.
bool allOf(const QImage &screen, const QRect &inWindow, qreal scale, const QColor &colour)
{
    const QRect area = QRect(qCeil(inWindow.x() * scale), qCeil(inWindow.y() * scale),
                             qFloor(inWindow.width() * scale), qFloor(inWindow.height() * scale))
                           .adjusted(3, 3, -3, -3);
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (screen.pixelColor(x, y) != colour)
                return false;
    return true;
}

// How many bands of rows with something on them, parted by rows of nothing
// but the panel's colour, an area of the screen holds. A compositor's
// smoothing may shift a colour by a step or two.
int inkBands(const QImage &screen, const QRect &inWindow, qreal scale)
{
    const QColor panel(121, 175, 245);
    const auto isPanel = [&](QColor colour) {
        return std::abs(colour.red() - panel.red()) <= 2 && std::abs(colour.green() - panel.green()) <= 2
            && std::abs(colour.blue() - panel.blue()) <= 2;
    };
    int bands = 0;
    bool inBand = false;
    for (int y = qCeil(inWindow.top() * scale); y < qFloor((inWindow.bottom() + 1) * scale); ++y) {
        bool ink = false;
        for (int x = qCeil(inWindow.left() * scale); x < qFloor((inWindow.right() + 1) * scale) && !ink; ++x)
            ink = !isPanel(screen.pixelColor(x, y));
        bands += ink && !inBand ? 1 : 0;
        inBand = ink;
    }
    return bands;
}

} // namespace

void FractionalScaleTest::initTestCase_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::newRow("125 %") << 1.25;
    QTest::newRow("150 %") << 1.5;
    QTest::newRow("175 %") << 1.75;
}

void FractionalScaleTest::initTestCase()
{
    QVERIFY2(qEnvironmentVariableIsSet("WAYLAND_DISPLAY") && qEnvironmentVariableIsSet("SWAYSOCK"),
             "run through ctest, which starts the compositor");
    QVERIFY(folder_.copyAssets());
    for (const char *creature : Creatures)
        QVERIFY(writeFace(folder_.filePath(QStringLiteral("%1@2x.gif").arg(QLatin1String(creature))), {140, 180},
                          SharperReel));
    QVERIFY(writeFace(folder_.filePath(QStringLiteral("pullon@2x.gif")), {400, 100}, SharperPull));
}

void FractionalScaleTest::init()
{
    QFETCH_GLOBAL(qreal, scale);
    QVERIFY(SwayDesktop::command(QStringLiteral("output * scale %1").arg(scale)));
    game_ = std::make_unique<QProcess>();
    const std::optional<SwayDesktop::Window> window = SwayDesktop::startGame(*game_, folder_.path(), WindowWithinMs);
    QVERIFY2(window, "the game's window did not appear");
    window_ = *window;
    // The start faces are the last pictures the window shows; the screen
    // has them once two shots agree.
    QImage previous;
    const QDeadlineTimer settled(WindowWithinMs);
    do {
        previous = shot_;
        QTest::qWait(100);
        shot_ = SwayDesktop::grab(window_.content);
    } while ((shot_.isNull() || shot_ != previous) && !settled.hasExpired());
    QVERIFY2(!shot_.isNull(), "a screenshot could not be taken");
}

void FractionalScaleTest::cleanup()
{
    if (game_ && game_->state() != QProcess::NotRunning) {
        game_->kill();
        game_->waitForFinished();
    }
    game_.reset();
}

void FractionalScaleTest::cleanupTestCase()
{
    // The other Wayland tests see the output as it was.
    QVERIFY(SwayDesktop::command(QStringLiteral("output * scale 1")));
}

void FractionalScaleTest::theWindowKeepsItsSizeAndLayout()
{
    QFETCH_GLOBAL(qreal, scale);
    QCOMPARE(window_.content.size(), WindowLayout::Window.size());
    // The screen's pixels of the window: its own times the scale, within
    // the pixel that the compositor's rounding takes.
    const QSizeF onScreen = QSizeF(WindowLayout::Window.size()) * scale;
    QVERIFY2(std::abs(shot_.width() - onScreen.width()) < 1 && std::abs(shot_.height() - onScreen.height()) < 1,
             qPrintable(QStringLiteral("%1x%2").arg(shot_.width()).arg(shot_.height())));
}

// A pull from the keyboard shows the faces PULL! and the reels read from the
// folder: the released PULL! and the turning and stopped creatures.
void FractionalScaleTest::theFacesComeFromTheirSharperFiles()
{
    QFETCH_GLOBAL(qreal, scale);
    QVERIFY(SwayDesktop::pressKey(QStringLiteral("Return")));
    // Each reel where no other overlaps it, PULL! above the "Sounds" box.
    const QRect reels[]{{33, 50, 64, 86}, {101, 50, 65, 86}, {170, 50, 66, 86}};
    const QRect pull = WindowLayout::Pull.adjusted(2, 2, -2, -6);
    const auto sharp = [&](const QImage &screen) {
        bool all = allOf(screen, pull, scale, SharperPull);
        for (const QRect &reel : reels)
            all = all && allOf(screen, reel, scale, SharperReel);
        return all;
    };
    const QDeadlineTimer deadline(WindowWithinMs);
    QImage screen;
    do {
        QTest::qWait(100);
        screen = SwayDesktop::grab(window_.content);
    } while (!(!screen.isNull() && sharp(screen)) && !deadline.hasExpired());
    if (!sharp(screen))
        screen.save(QDir::temp().filePath(QStringLiteral("quorvels-fractional-%1.png").arg(qRound(scale * 100))));
    QVERIFY2(sharp(screen), "the reels and PULL! did not show their @2x faces (the last screen is in the temporary folder)");
}

// Between the rule under the message line and the bets, each text stands on
// rows of its own, as at scale 1: "You Have", the credits, "Credits", the
// rule above the jackpot, "JACKPOT", the jackpot and "Credits".
void FractionalScaleTest::theTextsOnThePanelKeepApart()
{
    QFETCH_GLOBAL(qreal, scale);
    const QRect panel(42, 161, 180, 103);
    const int bands = inkBands(shot_, panel, scale);
    if (bands != 7)
        shot_.save(QDir::temp().filePath(QStringLiteral("quorvels-fractional-texts-%1.png").arg(qRound(scale * 100))));
    QVERIFY2(bands == 7, qPrintable(QStringLiteral("%1 bands of text on the panel, not 7 (the screen is in the "
                                                   "temporary folder)")
                                        .arg(bands)));
}

QTEST_GUILESS_MAIN(FractionalScaleTest)
#include "tst_fractionalscale.moc"
