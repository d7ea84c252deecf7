// SPDX-License-Identifier: GPL-3.0-or-later

#include "AssetFolder.h"
#include "ScaledWindowShot.h"
#include "SwayDesktop.h"
#include "WindowLayout.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QTest>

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
    QVERIFY(ScaledWindowShot::writeSharperFaces(folder_.path()));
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
    const ScaledWindowShot shot(shot_, scale);
    QVERIFY2(shot.keepsTheWindowsSize(), qPrintable(shot.size()));
}

// A pull from the keyboard shows the faces PULL! and the reels read from the
// folder: the released PULL! and the turning and stopped creatures.
void FractionalScaleTest::theFacesComeFromTheirSharperFiles()
{
    QFETCH_GLOBAL(qreal, scale);
    QVERIFY(SwayDesktop::pressKey(QStringLiteral("Return")));
    const auto sharp = [&](const QImage &screen) {
        return !screen.isNull() && ScaledWindowShot(screen, scale).showsSharperFaces();
    };
    const QDeadlineTimer deadline(WindowWithinMs);
    QImage screen;
    do {
        QTest::qWait(100);
        screen = SwayDesktop::grab(window_.content);
    } while (!sharp(screen) && !deadline.hasExpired());
    const QString fault = ScaledWindowShot(screen, scale).facesFault(
        QStringLiteral("quorvels-fractional-%1.png").arg(qRound(scale * 100)));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// Between the rule under the message line and the bets, each text stands on
// rows of its own, as at scale 1.
void FractionalScaleTest::theTextsOnThePanelKeepApart()
{
    QFETCH_GLOBAL(qreal, scale);
    const QString fault = ScaledWindowShot(shot_, scale).panelTextsFault(
        QStringLiteral("quorvels-fractional-texts-%1.png").arg(qRound(scale * 100)));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

QTEST_GUILESS_MAIN(FractionalScaleTest)
#include "tst_fractionalscale.moc"
