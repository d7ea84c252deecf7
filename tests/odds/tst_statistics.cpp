// SPDX-License-Identifier: GPL-3.0-or-later

#include "Statistics.h"

#include <QTest>

#include <cmath>

// Against figures from statistical tables, so a slip in the series or the
// continued fraction shows as a wrong p-value in the simulation report.
class StatisticsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void chiSquareUpperTail_data();
    void chiSquareUpperTail();
    void wilsonInterval_data();
    void wilsonInterval();
};

void StatisticsTest::chiSquareUpperTail_data()
{
    QTest::addColumn<double>("chiSquare");
    QTest::addColumn<int>("degrees");
    QTest::addColumn<double>("expected");

    QTest::newRow("1 degree at the 5% point") << 3.841459 << 1 << 0.05;
    QTest::newRow("2 degrees: exactly e^(-x/2)") << 9.210340 << 2 << 0.01;
    QTest::newRow("5 degrees at the 5% point") << 11.070498 << 5 << 0.05;
    QTest::newRow("5 degrees at the 0.1% point") << 20.515006 << 5 << 0.001;
    QTest::newRow("7 degrees at the 5% point") << 14.067140 << 7 << 0.05;
    QTest::newRow("7 degrees below the mean") << 2.833107 << 7 << 0.9;
    QTest::newRow("nothing observed") << 0.0 << 5 << 1.0;
}

void StatisticsTest::chiSquareUpperTail()
{
    QFETCH(double, chiSquare);
    QFETCH(int, degrees);
    QFETCH(double, expected);
    const double p = ::chiSquareUpperTail(chiSquare, degrees);
    QVERIFY2(std::abs(p - expected) < 1e-5 * expected,
             qPrintable(QString::number(p, 'g', 10)));
}

void StatisticsTest::wilsonInterval_data()
{
    QTest::addColumn<int>("hits");
    QTest::addColumn<int>("trials");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");

    // Newcombe's worked examples (Statistics in Medicine, 1998), to four places.
    QTest::newRow("81 of 263") << 81 << 263 << 0.2553 << 0.3662;
    QTest::newRow("15 of 148") << 15 << 148 << 0.0624 << 0.1605;
    QTest::newRow("1 of 29") << 1 << 29 << 0.0061 << 0.1718;
    QTest::newRow("none of 20 still allows some") << 0 << 20 << 0.0 << 0.1611;
}

void StatisticsTest::wilsonInterval()
{
    QFETCH(int, hits);
    QFETCH(int, trials);
    QFETCH(double, low);
    QFETCH(double, high);
    const Interval interval = ::wilsonInterval(hits, trials, Z95);
    QVERIFY2(std::abs(interval.low - low) < 5e-5, qPrintable(QString::number(interval.low)));
    QVERIFY2(std::abs(interval.high - high) < 5e-5, qPrintable(QString::number(interval.high)));
}

QTEST_APPLESS_MAIN(StatisticsTest)
#include "tst_statistics.moc"
