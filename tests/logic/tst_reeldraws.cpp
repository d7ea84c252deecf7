#include "FixedTimeOfDayClock.h"
#include "MachineState.h"
#include "RecordingReelFaces.h"
#include "ReelDraws.h"
#include "ReelTables.h"
#include "ScriptedRandom.h"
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
    void drawWeightsFollowFromTheRounding_data();
    void drawWeightsFollowFromTheRounding();
    void stopTableMapsEveryValue();
    void sameSeedDrawsAreIndependent();
    void animationShowsPicturesButKeepsTheStoppedSymbols();
    void stopShowsThePictureBeforeSettingTheSymbol();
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
    QCOMPARE(ScaleDraw(u, static_cast<std::int16_t>(range)), expected);
}

void ReelDrawsTest::reseedsFromTheClockBeforeEveryDraw()
{
    FixedTimeOfDayClock clock(61234.25f);
    ScriptedRandom random({0.5, 0.0, 0.99});
    QCOMPARE(ReelDraw(StopRange, clock, random), 8);
    QCOMPARE(ReelDraw(StopRange, clock, random), 1);
    QCOMPARE(ReelDraw(AnimationRange, clock, random), 6);
    QCOMPARE(random.seeds, (std::vector<float>{61234.25f, 61234.25f, 61234.25f}));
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
        QCOMPARE(ScaleDraw(lower, r), value);
        double upper = 1.0;
        if (value <= range) {
            double low = lower;
            double high = 1.0;
            while (std::nextafter(low, 1.0) < high) {
                const double middle = low + (high - low) / 2;
                (ScaleDraw(middle, r) > value ? high : low) = middle;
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
    QCOMPARE(ReelTables::animationPicture(1).value(), AssetFiles::Dovo);
    QCOMPARE(ReelTables::animationPicture(2).value(), AssetFiles::Gruno);
    QCOMPARE(ReelTables::animationPicture(6).value(), AssetFiles::Ogglesby);
    QVERIFY(!ReelTables::animationPicture(7));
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
        const int first = ReelDraw(AnimationRange, clock, random);
        const int second = ReelDraw(AnimationRange, clock, random);
        const int third = ReelDraw(AnimationRange, clock, random);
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
    state.initialize();
    state.Reel1 = SymbolCode::Pela;
    state.Reel2 = SymbolCode::Gruno;
    state.Reel3 = SymbolCode::Ogglesby;
    FixedTimeOfDayClock clock;
    ScriptedRandom random({0.0, 0.25, 0.99});
    RecordingReelFaces faces;

    AnimationDraw(state, faces, clock, random);

    QCOMPARE(state.Spin1, 1);
    QCOMPARE(state.Spin2, 2);
    QCOMPARE(state.Spin3, 6);
    QCOMPARE(faces.shown.size(), 3u);
    QCOMPARE(faces.shown[0].reel, 1);
    QCOMPARE(faces.shown[0].fileName, "dovo.gif");
    QCOMPARE(faces.shown[1].reel, 2);
    QCOMPARE(faces.shown[1].fileName, "gruno.gif");
    QCOMPARE(faces.shown[2].reel, 3);
    QCOMPARE(faces.shown[2].fileName, "ogglesby.gif");
    QVERIFY(state.Reel1 == SymbolCode::Pela);
    QVERIFY(state.Reel2 == SymbolCode::Gruno);
    QVERIFY(state.Reel3 == SymbolCode::Ogglesby);
    QCOMPARE(random.seeds.size(), 3u);
}

void ReelDrawsTest::stopShowsThePictureBeforeSettingTheSymbol()
{
    MachineState state;
    state.initialize();
    FixedTimeOfDayClock clock;
    // Stop values 3 (Gruno), 15 (Ogglesby) and 1 (Dovo).
    ScriptedRandom random({2.0 / 14, 0.999, 0.0});
    RecordingReelFaces faces(&state);

    StopDraw(state, faces, clock, random);

    QCOMPARE(state.Stop1, 3);
    QCOMPARE(state.Stop2, 15);
    QCOMPARE(state.Stop3, 1);
    QVERIFY(state.Reel1 == SymbolCode::Gruno);
    QVERIFY(state.Reel2 == SymbolCode::Ogglesby);
    QVERIFY(state.Reel3 == SymbolCode::Dovo);
    QCOMPARE(faces.shown.size(), 3u);
    const char *pictures[] = {"gruno.gif", "ogglesby.gif", "dovo.gif"};
    for (std::size_t i = 0; i < 3; ++i) {
        QCOMPARE(faces.shown[i].reel, int(i) + 1);
        QCOMPARE(faces.shown[i].fileName, pictures[i]);
        QVERIFY(faces.shown[i].symbolWhenShown == SymbolCode::None);
    }
}

void ReelDrawsTest::valueOutsideTheTablesLeavesTheReelAlone()
{
    MachineState state;
    state.initialize();
    state.Reel2 = SymbolCode::Tuppet;
    FixedTimeOfDayClock clock;
    // A broken source giving 2.0 would make 29 (stop) and 11 (animation).
    ScriptedRandom random({0.0, 2.0, 0.0});
    RecordingReelFaces faces;

    StopDraw(state, faces, clock, random);
    QCOMPARE(state.Stop2, 29);
    QVERIFY(state.Reel2 == SymbolCode::Tuppet);
    AnimationDraw(state, faces, clock, random);
    QCOMPARE(state.Spin2, 11);
    QCOMPARE(faces.shown.size(), 4u);
    QCOMPARE(faces.shown[1].reel, 3);
    QCOMPARE(faces.shown[3].reel, 3);
}

QTEST_APPLESS_MAIN(ReelDrawsTest)
#include "tst_reeldraws.moc"
