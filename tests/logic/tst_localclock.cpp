// SPDX-License-Identifier: GPL-3.0-or-later

#include "LocalTimeOfDayClock.h"

#include <QTest>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <thread>

// The clock the game seeds its reels from: seconds since midnight where the
// player lives, with the fraction of a second. The zones are written out
// as POSIX rules, so the test needs no time zone files.
class LocalClockTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void readsTheTimeOfDayInThePlayersZone_data();
    void readsTheTimeOfDayInThePlayersZone();
};

namespace {

constexpr double SecondsADay = 24 * 60 * 60;
// A float holds a time of day to within 1/128 s.
constexpr double FloatRounding = 1.0 / 128;

// The time of day at that moment, in a zone that many seconds east of
// Greenwich, from the count of seconds since 1970 alone.
double timeOfDay(std::chrono::system_clock::time_point moment, int eastOfGreenwich)
{
    const double sinceEpoch = std::chrono::duration<double>(moment.time_since_epoch()).count();
    return std::fmod(sinceEpoch + eastOfGreenwich, SecondsADay);
}

} // namespace

void LocalClockTest::cleanup()
{
    unsetenv("TZ");
    tzset();
}

void LocalClockTest::readsTheTimeOfDayInThePlayersZone_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<int>("eastOfGreenwich");
    QTest::newRow("Greenwich") << QByteArray("UTC0") << 0;
    QTest::newRow("ten hours west") << QByteArray("<-10>10") << -10 * 3600;
    QTest::newRow("five and a half hours east") << QByteArray("<+0530>-5:30") << 5 * 3600 + 30 * 60;
    QTest::newRow("five hours and three quarters east") << QByteArray("<+0545>-5:45") << 5 * 3600 + 45 * 60;
    // An hour east, on summer time all the year round: an hour ahead of that.
    QTest::newRow("summer time") << QByteArray("<+01>-1<+02>,0/0,J365/25") << 2 * 3600;
}

// Read at moments spread over a second, so that a clock which dropped the
// fraction, or read Greenwich's time, would stand outside the moment of
// its read.
void LocalClockTest::readsTheTimeOfDayInThePlayersZone()
{
    QFETCH(QByteArray, zone);
    QFETCH(int, eastOfGreenwich);
    qputenv("TZ", zone);
    tzset();

    LocalTimeOfDayClock clock;
    for (int read = 0; read < 10; ++read) {
        const auto before = std::chrono::system_clock::now();
        const float seconds = clock.secondsSinceMidnight();
        const auto after = std::chrono::system_clock::now();
        const double from = timeOfDay(before, eastOfGreenwich);
        const double to = timeOfDay(after, eastOfGreenwich);
        // Midnight between the two: the day starts again, read again.
        if (to < from)
            continue;
        QVERIFY2(seconds >= from - FloatRounding && seconds <= to + FloatRounding,
                 qPrintable(QStringLiteral("read %1 s, between %2 and %3 s expected")
                                .arg(double(seconds), 0, 'f', 3).arg(from, 0, 'f', 3).arg(to, 0, 'f', 3)));
        std::this_thread::sleep_for(std::chrono::milliseconds(31));
    }
}

QTEST_APPLESS_MAIN(LocalClockTest)
#include "tst_localclock.moc"
