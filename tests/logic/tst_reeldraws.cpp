// SPDX-License-Identifier: GPL-3.0-or-later

#include "FixedTimeOfDayClock.h"
#include "MachineState.h"
#include "RecordingReelFaces.h"
#include "ReelDraws.h"
#include "ReelTables.h"
#include "ScriptedRandom.h"
#include "SteppingClock.h"
#include "Xoshiro256Random.h"

#include <QTest>

#include <array>
#include <cmath>

class ReelDrawsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void roundsHalfToEven_data();
    void roundsHalfToEven();
    void reseedsFromTheClockBeforeEveryDraw();
    void eachReelOfATickReadsTheClockItself_data();
    void eachReelOfATickReadsTheClockItself();
    void drawWeightsFollowFromTheRounding_data();
    void drawWeightsFollowFromTheRounding();
    void stopTableMapsEveryValue();
    void sameSeedDrawsAreIndependent();
    void animationShowsPicturesButKeepsTheStoppedSymbols();
    void stopFinishesEachReelBeforeTheNext();
    void valueOutsideTheTablesLeavesTheReelAlone();
};

void ReelDrawsTest::roundsHalfToEven_data()
{
    QTest::addColumn<double>("u");
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("expected");

    const double justBelowOne = std::nextafter(1.0, 0.0);
    QTest::newRow("animation u = 0") << 0.0 << 5 << 1;
    QTest::newRow("stop u = 0") << 0.0 << 14 << 1;
    QTest::newRow("animation u just below 1") << justBelowOne << 5 << 6;
    QTest::newRow("stop u just below 1") << justBelowOne << 14 << 15;
    QTest::newRow("2.5 goes down to 2") << 0.3 << 5 << 2;
    QTest::newRow("3.5 goes up to 4") << 0.5 << 5 << 4;
    QTest::newRow("1.5 goes up to 2") << 0.5 / 14 << 14 << 2;
    QTest::newRow("14.5 goes down to 14") << 13.5 / 14 << 14 << 14;
    QTest::newRow("just above 2.5 goes up") << 0.3 + 1e-9 << 5 << 3;
}

void ReelDrawsTest::roundsHalfToEven()
{
    QFETCH(double, u);
    QFETCH(int, range);
    QFETCH(int, expected);
    QCOMPARE(scaleDraw(u, static_cast<std::int16_t>(range)), expected);
}

void ReelDrawsTest::reseedsFromTheClockBeforeEveryDraw()
{
    SteppingClock clock(61234.25f);
    ScriptedRandom random({0.5, 0.0, 0.99});
    QCOMPARE(reelDraw(StopRange, clock, random), 8);
    QCOMPARE(reelDraw(StopRange, clock, random), 1);
    QCOMPARE(reelDraw(AnimationRange, clock, random), 6);
    QCOMPARE(random.seeds, (std::vector<float>{61234.25f, 61234.5f, 61234.75f}));
    QCOMPARE(random.drawsAfterReseed, (std::vector<bool>{true, true, true}));
}

void ReelDrawsTest::eachReelOfATickReadsTheClockItself_data()
{
    QTest::addColumn<bool>("stop");
    QTest::newRow("animation") << false;
    QTest::newRow("stop") << true;
}

// One clock read shared by the three reels of a tick would seed them alike.
void ReelDrawsTest::eachReelOfATickReadsTheClockItself()
{
    QFETCH(bool, stop);
    MachineState state;
    SteppingClock clock(40000.0f);
    ScriptedRandom random({0.5});
    RecordingReelFaces faces;

    if (stop)
        drawStop(state, faces, clock, random);
    else
        drawAnimationFrame(state, faces, clock, random);

    QCOMPARE(clock.reads, 3);
    QCOMPARE(random.seeds, (std::vector<float>{40000.0f, 40000.25f, 40000.5f}));
    QCOMPARE(random.drawsAfterReseed, (std::vector<bool>{true, true, true}));
}

void ReelDrawsTest::drawWeightsFollowFromTheRounding_data()
{
    QTest::addColumn<int>("range");
    QTest::addColumn<std::vector<double>>("weights");
    QTest::newRow("animation") << 5
                               << std::vector<double>{0.1, 0.2, 0.2, 0.2, 0.2, 0.1};
    std::vector<double> stop(15, 1.0 / 14);
    stop.front() = stop.back() = 1.0 / 28;
    QTest::newRow("stop") << 14 << stop;
}

// The share of [0, 1) that gives each value, found by bisecting on the draw
// itself for the first u that gives more than that value.
void ReelDrawsTest::drawWeightsFollowFromTheRounding()
{
    QFETCH(int, range);
    QFETCH(std::vector<double>, weights);
    const auto r = static_cast<std::int16_t>(range);
    double lower = 0.0;
    for (int value = 1; value <= range + 1; ++value) {
        QCOMPARE(scaleDraw(lower, r), value);
        double upper = 1.0;
        if (value <= range) {
            double low = lower;
            double high = 1.0;
            while (std::nextafter(low, 1.0) < high) {
                const double middle = low + (high - low) / 2;
                (scaleDraw(middle, r) > value ? high : low) = middle;
            }
            upper = high;
        }
        QVERIFY2(std::abs((upper - lower) - weights[static_cast<std::size_t>(value - 1)]) < 1e-12,
                 qPrintable(QStringLiteral("value %1 covers %2").arg(value).arg(upper - lower)));
        lower = upper;
    }
}

void ReelDrawsTest::stopTableMapsEveryValue()
{
    using S = SymbolCode;
    const std::array<S, 15> expected{S::Dovo, S::Dovo, S::Gruno, S::Pela, S::Pela,
                                     S::Pela, S::Pela, S::Vorla, S::Vorla, S::Vorla,
                                     S::Tuppet, S::Tuppet, S::Tuppet, S::Tuppet, S::Ogglesby};
    for (std::int16_t value = 1; value <= 15; ++value)
        QVERIFY(ReelTables::stopSymbol(value) == expected[static_cast<std::size_t>(value - 1)]);
    QVERIFY(!ReelTables::stopSymbol(0));
    QVERIFY(!ReelTables::stopSymbol(16));
    QVERIFY(ReelTables::animationSymbol(1) == S::Dovo);
    QVERIFY(ReelTables::animationSymbol(2) == S::Gruno);
    QVERIFY(ReelTables::animationSymbol(6) == S::Ogglesby);
    QVERIFY(!ReelTables::animationSymbol(0));
    QVERIFY(!ReelTables::animationSymbol(7));
}

// The three reels of one tick reseed with the same time of day. A generator
// that restarted from the seed would give all three the same face.
void ReelDrawsTest::sameSeedDrawsAreIndependent()
{
    FixedTimeOfDayClock clock;
    Xoshiro256Random random(20261213);
    constexpr int ticks = 60000;
    std::array<std::array<int, 6>, 6> pairs{};
    int allThreeAlike = 0;
    for (int tick = 0; tick < ticks; ++tick) {
        const int first = reelDraw(AnimationRange, clock, random);
        const int second = reelDraw(AnimationRange, clock, random);
        const int third = reelDraw(AnimationRange, clock, random);
        ++pairs[static_cast<std::size_t>(first - 1)][static_cast<std::size_t>(second - 1)];
        allThreeAlike += (first == second && second == third);
    }
    // Independent reels agree all three with chance 2 * 0.1^3 + 4 * 0.2^3 = 0.034.
    QVERIFY2(std::abs(allThreeAlike / double(ticks) - 0.034) < 0.005,
             qPrintable(QString::number(allThreeAlike)));
    // Pearson's chi-square of the first two reels against the weights; with
    // 35 degrees of freedom, 90 is passed by chance less than once in 10^6.
    const std::array<double, 6> weight{0.1, 0.2, 0.2, 0.2, 0.2, 0.1};
    double chiSquare = 0;
    for (std::size_t a = 0; a < 6; ++a) {
        for (std::size_t b = 0; b < 6; ++b) {
            const double expected = ticks * weight[a] * weight[b];
            chiSquare += std::pow(pairs[a][b] - expected, 2) / expected;
        }
    }
    QVERIFY2(chiSquare < 90, qPrintable(QString::number(chiSquare)));
}

void ReelDrawsTest::animationShowsPicturesButKeepsTheStoppedSymbols()
{
    MachineState state;
    state.reels[0].symbol = SymbolCode::Pela;
    state.reels[1].symbol = SymbolCode::Gruno;
    state.reels[2].symbol = SymbolCode::Ogglesby;
    FixedTimeOfDayClock clock;
    ScriptedRandom random({0.0, 0.25, 0.99});
    RecordingReelFaces faces(&state);

    drawAnimationFrame(state, faces, clock, random);

    QCOMPARE(state.reels[0].animationDraw, 1);
    QCOMPARE(state.reels[1].animationDraw, 2);
    QCOMPARE(state.reels[2].animationDraw, 6);
    // The animation table's order: value 1 shows Dovo, 2 Gruno, 6 Ogglesby.
    const SymbolCode creatures[] = {SymbolCode::Dovo, SymbolCode::Gruno, SymbolCode::Ogglesby};
    QCOMPARE(faces.shown.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const auto &shown = faces.shown[i];
        QCOMPARE(shown.reel, int(i) + 1);
        QVERIFY(shown.creature == creatures[i]);
        QVERIFY(!shown.stopped);
        // Each reel is drawn and shown before the next one is drawn.
        const std::array spins{shown.machineWhenShown.reels[0].animationDraw, shown.machineWhenShown.reels[1].animationDraw,
                               shown.machineWhenShown.reels[2].animationDraw};
        for (std::size_t later = i + 1; later < 3; ++later)
            QCOMPARE(spins[later], 0);
    }
    QVERIFY(state.reels[0].symbol == SymbolCode::Pela);
    QVERIFY(state.reels[1].symbol == SymbolCode::Gruno);
    QVERIFY(state.reels[2].symbol == SymbolCode::Ogglesby);
    QCOMPARE(random.seeds.size(), 3u);
}

// Reel by reel: draw, store, show, and only then set the symbol. Looking at
// all three symbols at every show tells this from drawing all three reels
// first, or setting the symbols before the pictures.
void ReelDrawsTest::stopFinishesEachReelBeforeTheNext()
{
    MachineState state;
    FixedTimeOfDayClock clock;
    // Stop values 3 (Gruno), 15 (Ogglesby) and 1 (Dovo).
    ScriptedRandom random({2.0 / 14, 0.999, 0.0});
    RecordingReelFaces faces(&state);

    drawStop(state, faces, clock, random);

    QCOMPARE(state.reels[0].stopDraw, 3);
    QCOMPARE(state.reels[1].stopDraw, 15);
    QCOMPARE(state.reels[2].stopDraw, 1);
    const std::array<SymbolCode, 3> symbols{SymbolCode::Gruno, SymbolCode::Ogglesby,
                                            SymbolCode::Dovo};
    const std::array<std::int16_t, 3> stops{3, 15, 1};
    QVERIFY(state.reels[0].symbol == symbols[0]);
    QVERIFY(state.reels[1].symbol == symbols[1]);
    QVERIFY(state.reels[2].symbol == symbols[2]);
    QCOMPARE(faces.shown.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const auto &shown = faces.shown[i];
        QCOMPARE(shown.reel, int(i) + 1);
        QVERIFY(shown.creature == symbols[i]);
        QVERIFY(shown.stopped);
        const MachineState &then = shown.machineWhenShown;
        const std::array seen{then.reels[0].symbol, then.reels[1].symbol, then.reels[2].symbol};
        const std::array drawn{then.reels[0].stopDraw, then.reels[1].stopDraw, then.reels[2].stopDraw};
        for (std::size_t other = 0; other < 3; ++other) {
            const bool before = other < i;
            QVERIFY2(seen[other] == (before ? symbols[other] : SymbolCode::None),
                     qPrintable(QStringLiteral("reel %1's symbol when reel %2 was shown")
                                    .arg(other + 1).arg(i + 1)));
            QCOMPARE(drawn[other], other <= i ? stops[other] : std::int16_t(0));
        }
    }
}

void ReelDrawsTest::valueOutsideTheTablesLeavesTheReelAlone()
{
    MachineState state;
    state.reels[1].symbol = SymbolCode::Tuppet;
    FixedTimeOfDayClock clock;
    // A broken source giving 2.0 would make 29 (stop) and 11 (animation).
    ScriptedRandom random({0.0, 2.0, 0.0});
    RecordingReelFaces faces;

    drawStop(state, faces, clock, random);
    QCOMPARE(state.reels[1].stopDraw, 29);
    QVERIFY(state.reels[1].symbol == SymbolCode::Tuppet);
    drawAnimationFrame(state, faces, clock, random);
    QCOMPARE(state.reels[1].animationDraw, 11);
    QCOMPARE(faces.shown.size(), 4u);
    QCOMPARE(faces.shown[1].reel, 3);
    QCOMPARE(faces.shown[3].reel, 3);
}

QTEST_APPLESS_MAIN(ReelDrawsTest)
#include "tst_reeldraws.moc"
