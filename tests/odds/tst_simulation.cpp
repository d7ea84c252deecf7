// SPDX-License-Identifier: GPL-3.0-or-later

#include "LocalTimeOfDayClock.h"
#include "PayRules.h"
#include "Simulation.h"
#include "Xoshiro256Random.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

// A million spins through the game's own draw, on the real clock as in play,
// must agree with the odds worked out by hand. Every bound below is passed
// by chance unless something is wrong, except with a chance of about 10^-7
// all told: six standard errors for each result (binomial tails, worst for
// three Ogglesby at 3e-8) and for each mean, and a chi-square of 50 on 5
// degrees of freedom (1.4e-9) for each reel.
class SimulationTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void agreesWithTheOddsWorkedOutByHand();
};

namespace {

constexpr std::int64_t Spins = 1'000'000;
constexpr int Bet = 2;
constexpr int StartingJackpot = 50;
constexpr double Bound = 6;

// In the order of the pay rules: (2/28)^3, (3/28)^3, (8/28)^3, (6/28)^3,
// (8/28)^3, 3 (2/28)^2 (26/28), (1/28)^3, and the rest.
constexpr std::array ResultChances{1 / 2744.0, 27 / 21952.0, 8 / 343.0, 27 / 2744.0,
                                   8 / 343.0,  39 / 2744.0,  1 / 21952.0, 5091 / 5488.0};
constexpr std::array SymbolChances{2 / 28.0, 3 / 28.0, 8 / 28.0, 6 / 28.0, 8 / 28.0, 1 / 28.0};

// Per unit of bet, without the jackpot: mean 2589/5488, mean square
// 708964/21952. The jackpot adds J/2744 to the mean and J^2/2744 to the
// mean square.
constexpr double UnitMean = 2589 / 5488.0;
constexpr double UnitMeanSquare = 708964 / 21952.0;
constexpr double JackpotChance = 1 / 2744.0;

QString off(const char *what, double observed, double expected, double standardError)
{
    return QStringLiteral("%1: %2, expected %3, %4 standard errors off")
        .arg(QLatin1String(what))
        .arg(observed, 0, 'g', 10)
        .arg(expected, 0, 'g', 10)
        .arg((observed - expected) / standardError, 0, 'f', 2);
}

} // namespace

void SimulationTest::agreesWithTheOddsWorkedOutByHand()
{
    LocalTimeOfDayClock clock;
    Xoshiro256Random random(20261213);
    const SimulationTally tally =
        simulate({Spins, Bet, StartingJackpot}, clock, random, nullptr);
    const double n = Spins;

    QCOMPARE(tally.spins, Spins);
    QCOMPARE(std::accumulate(tally.results.begin(), tally.results.end(), std::int64_t{0}), Spins);
    QCOMPARE(tally.finalJackpot, 32767); // risen 10 a spin and stopped at the top

    for (std::size_t r = 0; r < ResultChances.size(); ++r) {
        const double p = ResultChances[r];
        const double standardError = std::sqrt(n * p * (1 - p));
        const double count = static_cast<double>(tally.results[r]);
        QVERIFY2(std::abs(count - n * p) < Bound * standardError,
                 qPrintable(off("result count", count, n * p, standardError)));
    }

    for (const auto &reel : tally.symbols) {
        double chiSquare = 0;
        for (std::size_t s = 0; s < SymbolChances.size(); ++s) {
            const double expected = n * SymbolChances[s];
            chiSquare += std::pow(static_cast<double>(reel[s]) - expected, 2) / expected;
        }
        QVERIFY2(chiSquare < 50, qPrintable(QString::number(chiSquare)));
    }

    // Without the jackpot every spin has the same odds: this is what shows
    // a bet that was not applied.
    const double baseMean = Bet * UnitMean;
    const double baseVariance = Bet * Bet * UnitMeanSquare - baseMean * baseMean;
    const double observedBase = static_cast<double>(tally.totalChange - tally.jackpotPaid) / n;
    const double baseError = std::sqrt(baseVariance / n);
    QVERIFY2(std::abs(observedBase - baseMean) < Bound * baseError,
             qPrintable(off("mean change without the jackpot", observedBase, baseMean, baseError)));

    // With it, each spin pays the jackpot standing at that spin.
    double meanSum = 0;
    double varianceSum = 0;
    for (std::int64_t spin = 0; spin < Spins; ++spin) {
        const double jackpot = std::min<double>(StartingJackpot + 10.0 * static_cast<double>(spin),
                                                32767);
        const double mean = baseMean + JackpotChance * jackpot;
        meanSum += mean;
        varianceSum += Bet * Bet * UnitMeanSquare + JackpotChance * jackpot * jackpot - mean * mean;
    }
    const double observed = static_cast<double>(tally.totalChange) / n;
    const double error = std::sqrt(varianceSum) / n;
    QVERIFY2(std::abs(observed - meanSum / n) < Bound * error,
             qPrintable(off("mean change", observed, meanSum / n, error)));
}

QTEST_APPLESS_MAIN(SimulationTest)
#include "tst_simulation.moc"
