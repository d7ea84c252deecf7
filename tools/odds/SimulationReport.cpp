// SPDX-License-Identifier: GPL-3.0-or-later

#include "SimulationReport.h"

#include "ExactSheet.h"
#include "GameNames.h"
#include "Statistics.h"

#include <cmath>

namespace {

ReportCell frequency(double value)
{
    return ReportCell::decimal(value, 8);
}

// Pearson's statistic of observed counts against exact chances.
template<std::size_t N>
double chiSquare(const std::array<std::int64_t, N> &counts, const std::array<Rational, N> &chances,
                 std::int64_t total)
{
    double statistic = 0;
    for (std::size_t i = 0; i < N; ++i) {
        const double expected = chances[i].get_d() * static_cast<double>(total);
        const double difference = static_cast<double>(counts[i]) - expected;
        statistic += difference * difference / expected;
    }
    return statistic;
}

ReportTable runTable(const SimulationRun &run, const SimulationTally &tally)
{
    const auto row = [](const char *figure, ReportCell value) {
        return std::vector<ReportCell>{ReportCell::text(figure), std::move(value)};
    };
    return {"run", "The run",
            {{"figure", "Figure"}, {"value", "Value"}},
            {row("Spins", ReportCell::count(tally.spins)),
             row("Bet", ReportCell::integer(run.settings.bet)),
             row("Seed", ReportCell::text(std::to_string(run.seed))),
             row("Clock", ReportCell::text(run.clock)),
             row("Jackpot at the start", ReportCell::integer(run.settings.startingJackpot)),
             row("Jackpot at the end", ReportCell::integer(tally.finalJackpot)),
             row("Seconds", ReportCell::decimal(tally.seconds, 3)),
             row("Spins per second",
                 ReportCell::count(std::llround(static_cast<double>(tally.spins) / tally.seconds)))},
            false};
}

ReportTable resultTable(const SimulationTally &tally, const ExactSheet &sheet)
{
    ReportTable table{"results", "Results: observed against exact",
                      {{"result", "Result"}, {"observed", "Observed"},
                       {"frequency", "Frequency"}, {"ci95_low", "95% low"},
                       {"ci95_high", "95% high"}, {"exact", "Exact"},
                       {"standard_errors", "Off by (s.e.)"}},
                      {}, false};
    const double n = static_cast<double>(tally.spins);
    for (const ResultOdds &odds : sheet.results()) {
        const std::int64_t count = tally.results[indexOf(odds.result)];
        const double p = odds.probability.get_d();
        const Interval interval = wilsonInterval(count, tally.spins, Z95);
        const double standardError = std::sqrt(p * (1 - p) / n);
        table.rows.push_back({ReportCell::text(std::string(resultName(odds.result))),
                              ReportCell::count(count), frequency(count / n),
                              frequency(interval.low), frequency(interval.high), frequency(p),
                              ReportCell::decimal((count / n - p) / standardError, 2, true)});
    }
    return table;
}

ReportTable symbolTable(const SimulationTally &tally, const ExactSheet &sheet)
{
    ReportTable table{"symbols", "Creatures on each reel: observed frequency against exact",
                      {{"symbol", "Creature"}, {"reel1", "Reel 1"}, {"reel2", "Reel 2"},
                       {"reel3", "Reel 3"}, {"exact", "Exact"}},
                      {}, false};
    const double n = static_cast<double>(tally.spins);
    for (std::size_t s = 0; s < SymbolNames.size(); ++s) {
        table.rows.push_back({ReportCell::text(std::string(SymbolNames[s])),
                              frequency(tally.symbols[0][s] / n), frequency(tally.symbols[1][s] / n),
                              frequency(tally.symbols[2][s] / n),
                              frequency(sheet.symbolWeights()[s].get_d())});
    }
    return table;
}

ReportTable chiSquareTable(const SimulationTally &tally, const ExactSheet &sheet)
{
    ReportTable table{"chi_square", "Pearson's chi-square test against the exact chances",
                      {{"tested", "Tested"}, {"chi_square", "Chi-square"},
                       {"degrees_of_freedom", "Degrees of freedom"}, {"p_value", "p-value"}},
                      {}, false};
    const auto addRow = [&](std::string tested, double statistic, int degrees) {
        table.rows.push_back({ReportCell::text(std::move(tested)), ReportCell::decimal(statistic, 2),
                              ReportCell::integer(degrees),
                              ReportCell::decimal(chiSquareUpperTail(statistic, degrees), 4)});
    };
    for (std::size_t reel = 0; reel < tally.symbols.size(); ++reel) {
        addRow("Creatures on reel " + std::to_string(reel + 1),
               chiSquare(tally.symbols[reel], sheet.symbolWeights(), tally.spins),
               static_cast<int>(SymbolNames.size()) - 1);
    }
    std::array<Rational, ResultCount> resultChances;
    for (const ResultOdds &odds : sheet.results())
        resultChances[indexOf(odds.result)] = odds.probability;
    addRow("Results", chiSquare(tally.results, resultChances, tally.spins),
           static_cast<int>(resultChances.size()) - 1);
    return table;
}

// The exact side is worked out for the jackpots this run actually stood at:
// the jackpot only adds jackpot x P(three Grunos) to the mean and
// jackpot^2 x P(three Grunos) to the mean square. Without the jackpot every
// spin has the same odds, which makes the sharper comparison.
ReportTable creditTable(const SimulationRun &run, const SimulationTally &tally,
                        const ExactSheet &sheet)
{
    const int bet = run.settings.bet;
    const double n = static_cast<double>(tally.spins);
    const double jackpotChance = sheet.odds(Result::TripleGrunos).probability.get_d();
    const double meanJackpot = tally.jackpotSum / n;
    const double meanSquareJackpot = tally.jackpotSquareSum / n;
    const double baseMean = sheet.expectedChange(bet, 0).get_d();
    const double baseVariance = sheet.figures(bet, 0).variance.get_d();
    const double exactMean = baseMean + jackpotChance * meanJackpot;
    const double exactMeanSquare =
        sheet.meanSquareChange(bet, 0).get_d() + jackpotChance * meanSquareJackpot;
    // Each spin's own variance, averaged: the spread of the mean over this run.
    const double meanOwnVariance =
        exactMeanSquare
        - (baseMean * baseMean + 2 * baseMean * jackpotChance * meanJackpot
           + jackpotChance * jackpotChance * meanSquareJackpot);

    const double observedBaseMean = static_cast<double>(tally.totalChange - tally.jackpotPaid) / n;
    const double observedMean = static_cast<double>(tally.totalChange) / n;
    const double observedDeviation =
        std::sqrt(std::fmax(0.0, tally.totalSquaredChange / n - observedMean * observedMean));
    const double exactDeviation = std::sqrt(exactMeanSquare - exactMean * exactMean);

    const auto meanRow = [n](const char *figure, double observed, double variance, double exact,
                             auto shown) {
        const double halfWidth = Z95 * std::sqrt(variance / n);
        return std::vector<ReportCell>{ReportCell::text(figure), shown(observed),
                                       shown(observed - halfWidth), shown(observed + halfWidth),
                                       shown(exact)};
    };
    const auto change = [](double value) { return ReportCell::decimal(value, 4, true); };
    const auto returned = [bet](double mean) {
        return ReportCell::decimal((bet + mean) / bet * 100, 3);
    };

    return {"credits", "Credits per spin: observed against exact for this run's jackpots",
            {{"figure", "Figure"}, {"observed", "Observed"}, {"ci95_low", "95% low"},
             {"ci95_high", "95% high"}, {"exact", "Exact"}},
            {meanRow("Mean change without the jackpot", observedBaseMean, baseVariance, baseMean,
                     change),
             meanRow("Mean change", observedMean, meanOwnVariance, exactMean, change),
             meanRow("Return to player (%)", observedMean, meanOwnVariance, exactMean, returned),
             {ReportCell::text("Standard deviation"), ReportCell::decimal(observedDeviation, 4),
              ReportCell::empty(), ReportCell::empty(), ReportCell::decimal(exactDeviation, 4)}},
            false};
}

} // namespace

Report simulationReport(const SimulationRun &run, const SimulationTally &tally,
                        const ExactSheet &sheet)
{
    Report report;
    report.title = "The Quorvels Slot Machine: simulated play";
    report.introduction = {
        ReportCell::count(tally.spins).forReading() + " spins at bet " + std::to_string(run.settings.bet)
            + " through the game's own draw and scoring: each reel's stop drawn by ReelDraw, "
              "the generator reseeded from the clock before every draw, the stop table, and "
              "EvaluateResult on the machine's state, the jackpot starting at "
            + std::to_string(run.settings.startingJackpot)
            + " and rising by 10 a spin up to 32767.",
    };
    report.tables = {runTable(run, tally), resultTable(tally, sheet), symbolTable(tally, sheet),
                     chiSquareTable(tally, sheet), creditTable(run, tally, sheet)};
    report.notes = {
        "95% low and high: Wilson's 95% interval around the observed frequency; the exact "
        "figure falls outside it about one time in 20 by chance.",
        "Off by (s.e.): (observed - exact) / standard error, the standard error taken from the "
        "exact chance. Beyond +-4 happens by chance less than once in 15,000.",
        "p-value: the chance of a chi-square at least this large if the reels behave as the "
        "exact sheet says. Small values (below 0.001, say) point at a fault; a few below 0.05 "
        "in many runs are expected. With fewer than about five expected spins of a result "
        "(three Ogglesby in short runs), the test is rough.",
        "Credits: the change on each spin counted from zero, so the 32767 limit of the "
        "credits display does not cut it short. Without the jackpot, three Grunos count as "
        "paying nothing. The exact mean and spread are for the jackpots this run stood at, and "
        "the 95% interval around the observed mean comes from the exact spread.",
        "The clock seeds every draw: with the real time of day, runs from the same seed differ; "
        "with --fixed-clock they repeat exactly.",
    };
    return report;
}
