// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtTimer.h"

#include <QTest>
#include <QTimer>

// The window's own timers, on a real event loop: the spin relies on a pull
// that comes while the reels turn leaving the stop where it was.
class QtTimerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void armingAnArmedTimerKeepsItsSchedule();
    void disarmingStopsTheTicksAndArmingStartsAfresh();
};

void QtTimerTest::armingAnArmedTimerKeepsItsSchedule()
{
    QObject window;
    int ticks = 0;
    QtTimer timer(window, "stopTimer", 1500, [&] { ++ticks; });
    const auto *qtTimer = window.findChild<QTimer *>(QStringLiteral("stopTimer"));
    QVERIFY(qtTimer);
    QCOMPARE(qtTimer->timerType(), Qt::PreciseTimer);

    timer.arm();
    QVERIFY(timer.isArmed());
    QTest::qWait(300);
    const int left = qtTimer->remainingTime();
    QVERIFY2(left <= 1200, qPrintable(QString::number(left)));
    timer.arm();
    // Started over, the tick would be a whole 1500 ms away again.
    QVERIFY2(qtTimer->remainingTime() <= left, qPrintable(QString::number(qtTimer->remainingTime())));
    QCOMPARE(ticks, 0);
}

void QtTimerTest::disarmingStopsTheTicksAndArmingStartsAfresh()
{
    QObject window;
    int ticks = 0;
    QtTimer timer(window, "animationTimer", 10, [&] { ++ticks; });
    timer.arm();
    QTRY_VERIFY(ticks >= 3); // it goes on ticking while armed
    timer.disarm();
    QVERIFY(!timer.isArmed());
    const int ticksWhenDisarmed = ticks;
    QTest::qWait(100);
    QCOMPARE(ticks, ticksWhenDisarmed);

    QtTimer stop(window, "stopTimer", 1500, [] {});
    const auto *qtTimer = window.findChild<QTimer *>(QStringLiteral("stopTimer"));
    stop.arm();
    QTest::qWait(300);
    stop.disarm();
    stop.arm();
    QVERIFY2(qtTimer->remainingTime() > 1300, qPrintable(QString::number(qtTimer->remainingTime())));
}

QTEST_GUILESS_MAIN(QtTimerTest)
#include "tst_qttimer.moc"
