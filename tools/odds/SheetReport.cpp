// SPDX-License-Identifier: GPL-3.0-or-later

#include "SheetReport.h"

#include "AboutWindowOdds.h"
#include "ExactSheet.h"
#include "GameNames.h"
#include "ReelTables.h"

#include <string>

namespace {

// "1-2", "3", "4-7": the runs of stop values for which test() holds.
template<typename Test>
std::string valueRuns(std::size_t count, Test test)
{
    std::string runs;
    for (std::size_t first = 0; first < count;) {
        if (!test(first)) {
            ++first;
            continue;
        }
        std::size_t last = first;
        while (last + 1 < count && test(last + 1))
            ++last;
        runs += (runs.empty() ? "" : ", ") + std::to_string(first + 1)
                + (last > first ? "-" + std::to_string(last + 1) : "");
        first = last + 1;
    }
    return runs;
}

ReportCell probabilityDecimal(const Rational &probability)
{
    return ReportCell::decimal(probability.get_d(), 8);
}

// "1:2744" when one in a whole number, else "1:42.88".
ReportCell oddsOf(const Rational &probability)
{
    const Rational oneIn = 1 / probability;
    if (oneIn.get_den() == 1)
        return ReportCell::integer(oneIn.get_num().get_si()).decorated("1:");
    return ReportCell::decimal(oneIn.get_d(), 2).decorated("1:");
}

std::string payoutText(const PayRule &rule)
{
    switch (rule.payout) {
    case Payout::Jackpot: return "jackpot";
    case Payout::PerBet: return std::to_string(rule.multiplier) + " x bet";
    case Payout::Nothing: return "nothing";
    case Payout::LoseBet: return "-bet";
    }
    return {};
}

ReportTable stopValueTable(const ExactSheet &sheet)
{
    ReportTable table{"stop_values", "Chance of each stop value (1 to 15), from the reel draw",
                      {{"first", "From"}, {"last", "To"}, {"chance_each", "Chance each"},
                       {"chance_each_decimal", "Decimal"}}, {}, false};
    const auto &weights = sheet.stopValueWeights();
    for (std::size_t first = 0; first < weights.size();) {
        std::size_t last = first;
        while (last + 1 < weights.size() && weights[last + 1] == weights[first])
            ++last;
        table.rows.push_back({ReportCell::integer(static_cast<std::int64_t>(first) + 1),
                              ReportCell::integer(static_cast<std::int64_t>(last) + 1),
                              ReportCell::exact(weights[first]),
                              probabilityDecimal(weights[first])});
        first = last + 1;
    }
    return table;
}

ReportTable symbolTable(const ExactSheet &sheet)
{
    ReportTable table{"symbols", "Chance of each creature on one reel",
                      {{"symbol", "Creature"}, {"stop_values", "Stop values"},
                       {"chance", "Chance"}, {"chance_decimal", "Decimal"}}, {}, false};
    for (std::size_t s = 0; s < SymbolNames.size(); ++s) {
        const auto onThisSymbol = [s](std::size_t stop) {
            return static_cast<std::size_t>(ReelTables::StopSymbols[stop]) - 1 == s;
        };
        const Rational &chance = sheet.symbolWeights()[s];
        table.rows.push_back({ReportCell::text(std::string(SymbolNames[s])),
                              ReportCell::text(valueRuns(ReelTables::StopSymbols.size(),
                                                         onThisSymbol)),
                              ReportCell::exact(chance), probabilityDecimal(chance)});
    }
    return table;
}

ReportTable resultTable(const ExactSheet &sheet)
{
    ReportTable table{"results", "Chance of each result on one spin",
                      {{"result", "Result"}, {"pays", "Pays"},
                       {"stop_combinations", "Combinations"},
                       {"probability", "Probability"}, {"probability_decimal", "Decimal"},
                       {"odds_one_in", "Odds"}, {"printed_odds_one_in", "Printed (About)"}},
                      {}, false};
    Rational total = 0;
    for (const ResultOdds &odds : sheet.results()) {
        total += odds.probability;
        const auto printed = aboutWindowOdds(odds.result);
        table.rows.push_back({ReportCell::text(std::string(resultName(odds.result))),
                              ReportCell::text(payoutText(odds.rule)),
                              ReportCell::count(odds.stopCombinations),
                              ReportCell::exact(odds.probability),
                              probabilityDecimal(odds.probability), oddsOf(odds.probability),
                              printed ? ReportCell::integer(*printed).decorated("1:")
                                      : ReportCell::empty()});
    }
    // The whole must come to exactly 1: a check on the sheet itself.
    table.rows.push_back({ReportCell::text("All"), ReportCell::empty(),
                          ReportCell::count(sheet.stopCombinations()),
                          ReportCell::exact(total), probabilityDecimal(total),
                          ReportCell::empty(), ReportCell::empty()});
    return table;
}

ReportTable spinTable(const ExactSheet &sheet)
{
    const Rational hit = sheet.hitFrequency();
    const Rational perJackpotCredit = sheet.odds(Result::TripleGrunos).probability;
    return {"spin", "Every spin",
            {{"figure", "Figure"}, {"exact", "Exact"}, {"decimal", "Decimal"}, {"odds_one_in", "Odds"}},
            {{ReportCell::text("Hit frequency (the spin pays)"), ReportCell::exact(hit),
              probabilityDecimal(hit), oddsOf(hit)},
             {ReportCell::text("Jackpot contribution per credit of jackpot"),
              ReportCell::exact(perJackpotCredit), probabilityDecimal(perJackpotCredit),
              ReportCell::empty()}},
            false};
}

ReportTable betTable(const ExactSheet &sheet, const std::vector<int> &bets, int jackpot)
{
    ReportTable table{"bets",
                      "Credits per spin, with the jackpot at " + std::to_string(jackpot),
                      {{"bet", "Bet"},
                       {"jackpot", "Jackpot"},
                       {"expected_change_without_jackpot", "Expected change without the jackpot"},
                       {"expected_change_without_jackpot_decimal", "  decimal"},
                       {"jackpot_contribution", "Jackpot's contribution"},
                       {"jackpot_contribution_decimal", "  decimal"},
                       {"expected_change", "Expected change"},
                       {"expected_change_decimal", "  decimal"},
                       {"return_to_player", "Return to player"},
                       {"return_to_player_percent", "  percent"},
                       {"variance", "Variance"},
                       {"standard_deviation", "Standard deviation"},
                       {"volatility_index_90", "Volatility index (90%)"}},
                      {}, true};
    for (const int bet : bets) {
        const BetFigures f = sheet.figures(bet, jackpot);
        table.rows.push_back({ReportCell::integer(bet), ReportCell::integer(jackpot),
                              ReportCell::exact(f.expectedWithoutJackpot, true),
                              ReportCell::decimal(f.expectedWithoutJackpot.get_d(), 6, true),
                              ReportCell::exact(f.jackpotContribution, true),
                              ReportCell::decimal(f.jackpotContribution.get_d(), 6, true),
                              ReportCell::exact(f.expectedChange, true),
                              ReportCell::decimal(f.expectedChange.get_d(), 6, true),
                              ReportCell::exact(f.returnToPlayer),
                              ReportCell::decimal(f.returnToPlayer.get_d() * 100, 4).decorated("", "%"),
                              ReportCell::exact(f.variance),
                              ReportCell::decimal(f.standardDeviation, 4),
                              ReportCell::decimal(f.volatilityIndex, 4)});
    }
    return table;
}

} // namespace

Report sheetReport(const ExactSheet &sheet, const std::vector<int> &bets, int jackpot)
{
    const int combinations = sheet.stopCombinations();
    const Rational perJackpotCredit = sheet.odds(Result::TripleGrunos).probability;
    const Rational perBetUnit = sheet.expectedChange(1, 0);
    Report report;
    report.title = "The Quorvels Slot Machine: exact odds";
    report.introduction = {
        "Every one of the " + std::to_string(combinations)
            + " combinations of the three stop values, run through the stop table and the pay "
              "rules and weighted by the chance of its three values. The reels are independent.",
        "Expected change per spin = bet x " + perBetUnit.get_str() + " + jackpot x "
            + perJackpotCredit.get_str() + ".",
    };
    report.tables = {stopValueTable(sheet), symbolTable(sheet), resultTable(sheet),
                     spinTable(sheet), betTable(sheet, bets, jackpot)};
    report.notes = {
        "Probability: the chance of the result on one spin. Odds 1:N: once in N spins on "
        "average, N = 1 / probability.",
        "Printed (About): the odds the game's About window prints, for comparison. They are "
        "fixed text and do not follow from the reels.",
        "Combinations: how many of the " + std::to_string(combinations)
            + " stop combinations give the result; they are not equally likely.",
        "Hit frequency: the chance that a spin raises the credits. Three Ogglesby pay nothing "
        "and are no hit.",
        "Expected change: the mean change to the credits on one spin. A win adds its payout "
        "and keeps the stake, three Ogglesby change nothing, a loss takes the bet. Three Grunos "
        "pay the jackpot whatever the bet; the sheet counts them at the jackpot shown, and "
        "without the jackpot as paying nothing.",
        "Return to player: (bet + expected change) / bet, the credits that come back for each "
        "credit staked, the stake included. Above 100% the machine pays out more than it takes.",
        "Standard deviation: of the change to the credits on one spin. Volatility index: 1.645 x "
        "standard deviation; over n spins the total change ends within n x expected change "
        "+- VI x sqrt(n) about nine times in ten.",
    };
    return report;
}
