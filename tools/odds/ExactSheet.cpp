// SPDX-License-Identifier: GPL-3.0-or-later

#include "ExactSheet.h"

#include "DrawWeights.h"
#include "GameNames.h"
#include "PayRules.h"
#include "ReelDraws.h"
#include "ReelTables.h"

#include <cmath>
#include <cstdint>

namespace {

int creditChange(const PayRule &rule, int bet, int jackpot)
{
    return creditChange(rule, static_cast<std::int16_t>(bet), static_cast<std::int16_t>(jackpot));
}

} // namespace

ExactSheet::ExactSheet() : stopValueWeights_(drawWeights(StopRange, scaleDraw))
{
    for (const Result result : AllResults)
        results_[indexOf(result)].result = result;

    const std::int16_t stopValues = StopRange + 1;
    for (std::int16_t stop = 1; stop <= stopValues; ++stop) {
        const SymbolCode symbol = ReelTables::stopSymbol(stop).value();
        symbolWeights_[static_cast<std::size_t>(symbol) - 1] += stopValueWeights_[stop - 1];
    }

    for (std::int16_t stop1 = 1; stop1 <= stopValues; ++stop1) {
        for (std::int16_t stop2 = 1; stop2 <= stopValues; ++stop2) {
            for (std::int16_t stop3 = 1; stop3 <= stopValues; ++stop3) {
                const PayRule rule = findPayRule(ReelTables::stopSymbol(stop1).value(),
                                                 ReelTables::stopSymbol(stop2).value(),
                                                 ReelTables::stopSymbol(stop3).value());
                ResultOdds &odds = results_[indexOf(rule.result)];
                odds.rule = rule;
                ++odds.stopCombinations;
                odds.probability += stopValueWeights_[stop1 - 1] * stopValueWeights_[stop2 - 1]
                                    * stopValueWeights_[stop3 - 1];
            }
        }
    }
}

const ResultOdds &ExactSheet::odds(Result result) const
{
    return results_[indexOf(result)];
}

int ExactSheet::stopCombinations() const
{
    const auto stopValues = static_cast<int>(stopValueWeights_.size());
    return stopValues * stopValues * stopValues;
}

Rational ExactSheet::hitFrequency() const
{
    Rational frequency = 0;
    for (const ResultOdds &odds : results_) {
        // A jackpot of 1 stands for any jackpot above nothing.
        if (creditChange(odds.rule, 1, 1) > 0)
            frequency += odds.probability;
    }
    return frequency;
}

Rational ExactSheet::expectedChange(int bet, int jackpot) const
{
    Rational expected = 0;
    for (const ResultOdds &odds : results_)
        expected += odds.probability * creditChange(odds.rule, bet, jackpot);
    return expected;
}

Rational ExactSheet::meanSquareChange(int bet, int jackpot) const
{
    Rational meanSquare = 0;
    for (const ResultOdds &odds : results_) {
        const std::int64_t change = creditChange(odds.rule, bet, jackpot);
        meanSquare += odds.probability * (change * change);
    }
    return meanSquare;
}

BetFigures ExactSheet::figures(int bet, int jackpot) const
{
    BetFigures figures;
    figures.bet = bet;
    figures.jackpot = jackpot;
    figures.expectedWithoutJackpot = expectedChange(bet, 0);
    figures.expectedChange = expectedChange(bet, jackpot);
    figures.jackpotContribution = figures.expectedChange - figures.expectedWithoutJackpot;
    figures.returnToPlayer = (bet + figures.expectedChange) / bet;
    figures.variance = meanSquareChange(bet, jackpot)
                       - figures.expectedChange * figures.expectedChange;
    figures.standardDeviation = std::sqrt(figures.variance.get_d());
    figures.volatilityIndex = VolatilityZ * figures.standardDeviation;
    return figures;
}
