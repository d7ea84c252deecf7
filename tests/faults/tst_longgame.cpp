// SPDX-License-Identifier: GPL-3.0-or-later

#include "AssetFolder.h"
#include "EventLog.h"
#include "MachineWindow.h"
#include "PictureButton.h"
#include "ProcessMemory.h"
#include "RecordingFatalErrors.h"
#include "RecordingSoundPlayer.h"
#include "WindowTimers.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <array>
#include <memory>

// A long evening at the machine: thousands of spins through the window's
// own handlers, every picture read from its file each time, as in play.
// Only the waiting is skipped: the test ticks the window's timers itself.
class LongGameTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void thousandsOfSpinsKeepMemoryFlatAndStopTheJackpotAtItsTop();

private:
    void spin();

    std::unique_ptr<AssetFolder> folder_;
    RecordingFatalErrors fatal_;
    EventLog sounds_;
    QPointer<MachineWindow> window_;
};

namespace {

constexpr int WarmUpSpins = 500;
// The jackpot reaches its top after 3,272 spins (50 + 10 x 3,272 > 32,767).
constexpr int Spins = 4000;
constexpr int JackpotTop = 32767;
// A few animation frames a spin (a played one has thirty) keep the run
// short; every frame still reads three pictures.
constexpr int FramesPerSpin = 5;
// Each spin reads 2 + 3 x 6 = 20 pictures, 70,000 after the warm-up. Memory
// that grew by this much would have kept 30 bytes of every reading, while
// the allocator's own breathing stays well under it.
constexpr qint64 ResidentGrowthLimitKb = 2048;

} // namespace

void LongGameTest::init()
{
    folder_ = std::make_unique<AssetFolder>();
    QVERIFY(folder_->copyAssets({QStringLiteral("*.gif")}));
    QVERIFY(QDir::setCurrent(folder_->path()));
    window_ = new MachineWindow(std::make_unique<RecordingSoundPlayer>(sounds_), fatal_);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
    // The quiet start: the stopper switches itself and the stop timer off.
    for (const char *name : {"animationTimer", "stopTimer", "stopperTimer"})
        QTRY_VERIFY(!window_->findChild<QTimer *>(QString::fromLatin1(name))->isActive());
}

void LongGameTest::cleanup()
{
    delete window_;
    QVERIFY(QDir::setCurrent(QDir::tempPath()));
    folder_.reset();
}

// One spin in the order the timers would run it: the pull, animation frames,
// the stop and the stopper's two ticks; then the window paints.
void LongGameTest::spin()
{
    window_->findChild<PictureButton *>(QStringLiteral("pullButton"))->click();
    for (int frame = 0; frame < FramesPerSpin; ++frame)
        QVERIFY(tickTimer(*window_, "animationTimer"));
    QVERIFY(tickTimer(*window_, "stopTimer"));
    QVERIFY(tickTimer(*window_, "stopperTimer"));
    QVERIFY(tickTimer(*window_, "stopperTimer"));
    QCoreApplication::processEvents();
}

void LongGameTest::thousandsOfSpinsKeepMemoryFlatAndStopTheJackpotAtItsTop()
{
    const std::array timers{window_->findChild<QTimer *>(QStringLiteral("animationTimer")),
                            window_->findChild<QTimer *>(QStringLiteral("stopTimer")),
                            window_->findChild<QTimer *>(QStringLiteral("stopperTimer"))};
    auto *jackpot = window_->findChild<QLabel *>(QStringLiteral("jackpot"));
    auto *credits = window_->findChild<QLabel *>(QStringLiteral("credits"));
    QVERIFY(jackpot && credits);

    ProcessMemory afterWarmUp;
    for (int done = 1; done <= Spins; ++done) {
        spin();
        if (QTest::currentTestFailed())
            return;
        // Each spin ends idle, scored once, with the displays agreeing.
        QVERIFY2(std::none_of(timers.begin(), timers.end(), [](QTimer *t) { return t->isActive(); }),
                 qPrintable(QStringLiteral("a timer still runs after spin %1").arg(done)));
        QCOMPARE(sounds_.entries.size(), 3u);
        sounds_.entries.clear();
        const int expectedJackpot = std::min(50 + 10 * done, JackpotTop);
        QCOMPARE(window_->machine().jackpot, expectedJackpot);
        QCOMPARE(jackpot->text(), QString::number(expectedJackpot));
        QCOMPARE(credits->text(), QString::number(window_->machine().credits));
        if (done == WarmUpSpins)
            afterWarmUp = ProcessMemory::now();
    }
    const ProcessMemory atEnd = ProcessMemory::now();

    QVERIFY(fatal_.messages.isEmpty());
    QCOMPARE(jackpot->text(), QStringLiteral("32767"));
    QVERIFY(afterWarmUp.residentKb > 0);
    qInfo("resident after %d spins: %lld KiB, after %d: %lld KiB", WarmUpSpins,
          afterWarmUp.residentKb, Spins, atEnd.residentKb);
#ifdef __SANITIZE_ADDRESS__
    // AddressSanitizer holds freed memory back to catch late uses, so the
    // resident size says nothing here; its leak checker watches this run.
    Q_UNUSED(ResidentGrowthLimitKb);
#else
    const qint64 growthKb = atEnd.residentKb - afterWarmUp.residentKb;
    QVERIFY2(growthKb <= ResidentGrowthLimitKb,
             qPrintable(QStringLiteral("resident memory grew by %1 KiB").arg(growthKb)));
#endif
}

QTEST_MAIN(LongGameTest)
#include "tst_longgame.moc"
