// SPDX-License-Identifier: GPL-3.0-or-later

#include "StreamTiming.h"

#include <QTest>

// How long the player sleeps before it hands a stream more: until what is
// left to play is down to 150 ms, or to half the buffer where the buffer is
// shorter than twice that. Worked out here by hand, in frames.
class StreamTimingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sleepsUntilTheBufferIsDownToItsLowWater_data();
    void sleepsUntilTheBufferIsDownToItsLowWater();
};

void StreamTimingTest::sleepsUntilTheBufferIsDownToItsLowWater_data()
{
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("bufferFrames");
    QTest::addColumn<int>("queuedFrames");
    QTest::addColumn<int>("roomInMs");

    // Half a second at 44.1 kHz is 22050 frames, 150 ms is 6615.
    QTest::newRow("full half-second buffer: 500 - 150 ms") << 44100 << 22050 << 22050 << 350;
    QTest::newRow("at the low water mark") << 44100 << 22050 << 6615 << 0;
    QTest::newRow("below it: at once, never less") << 44100 << 22050 << 1000 << 0;
    QTest::newRow("empty") << 44100 << 22050 << 0 << 0;
    // 45 frames are 1.02 ms: whole milliseconds, rounded down.
    QTest::newRow("a millisecond above it") << 44100 << 22050 << 6660 << 1;
    // 48 kHz: 150 ms is 7200 frames, and 12000 - 7200 = 4800 frames 100 ms.
    QTest::newRow("48 kHz, half full") << 48000 << 24000 << 12000 << 100;
    QTest::newRow("8 kHz, full") << 8000 << 4000 << 4000 << 350;
    // A card's buffer shorter than 300 ms is refilled at half: the player
    // would otherwise find it below 150 ms even when full, and never sleep.
    QTest::newRow("100 ms buffer, full: at half, 50 ms") << 44100 << 4410 << 4410 << 50;
    QTest::newRow("100 ms buffer, at half") << 44100 << 4410 << 2205 << 0;
    QTest::newRow("200 ms buffer, full: at half, 100 ms") << 44100 << 8820 << 8820 << 100;
    QTest::newRow("300 ms buffer, full: both marks at 150 ms") << 44100 << 13230 << 13230 << 150;
}

void StreamTimingTest::sleepsUntilTheBufferIsDownToItsLowWater()
{
    QFETCH(int, sampleRate);
    QFETCH(int, bufferFrames);
    QFETCH(int, queuedFrames);
    QFETCH(int, roomInMs);
    QCOMPARE(StreamTiming::untilRoom(queuedFrames, bufferFrames, sampleRate).count(), roomInMs);
}

QTEST_APPLESS_MAIN(StreamTimingTest)
#include "tst_streamtiming.moc"
