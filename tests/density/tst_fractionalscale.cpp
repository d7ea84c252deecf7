// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameProcess.h"
#include "SwayDesktop.h"
#include "WindowLayout.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QTest>

#include <cmath>
#include <memory>

// The real game as a native Wayland window on an output scaled as desktops'
// display settings offer (125, 150 and 175 %): the window keeps its own size
// and fills the screen's pixels for it, whether Qt draws at the fraction
// (6.8) or at twice and the compositor makes it smaller (6.4).
class FractionalScaleTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase_data();
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void theWindowKeepsItsSizeAndLayout();

private:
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
}

void FractionalScaleTest::init()
{
    QFETCH_GLOBAL(qreal, scale);
    QVERIFY(SwayDesktop::command(QStringLiteral("output * scale %1").arg(scale)));
    game_ = std::make_unique<QProcess>();
    game_->setWorkingDirectory(QStringLiteral(QUORVELS_ASSETS_DIR));
    game_->setStandardOutputFile(QProcess::nullDevice());
    game_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    game_->start(GameProcess::builtGame().value(0), {});
    QVERIFY(game_->waitForStarted());
    // As the Wayland test waits: focus, then the title bar the game asked for.
    const QDeadlineTimer deadline(WindowWithinMs);
    std::optional<SwayDesktop::Window> window;
    while (!(window && window->focused && window->titleBar) && !deadline.hasExpired()
           && game_->state() == QProcess::Running) {
        QTest::qWait(100);
        window = SwayDesktop::windowOf(game_->processId());
    }
    QVERIFY2(window && window->focused && window->titleBar, "the game's window did not appear");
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

QTEST_GUILESS_MAIN(FractionalScaleTest)
#include "tst_fractionalscale.moc"
