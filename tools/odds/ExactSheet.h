// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "BetFigures.h"
#include "GameNames.h"
#include "PayRules.h"
#include "Rational.h"

#include <array>
#include <vector>

struct ResultOdds {
    Result result = Result::Loss;
    PayRule rule{};           // the pay rule that scores it
    int stopCombinations = 0; // of the 15 x 15 x 15
    Rational probability;
};

// The machine's exact odds: every combination of the three stop values run
// through the stop table and the pay rules, each weighted by the chance the
// draw gives its three values.
class ExactSheet {
public:
    ExactSheet();

    // Indexed by stop value - 1.
    const std::vector<Rational> &stopValueWeights() const { return stopValueWeights_; }
    // Indexed by symbol code - 1 (Gruno first).
    const std::array<Rational, SymbolCount> &symbolWeights() const { return symbolWeights_; }
    // In the order the pay rules are tried.
    const std::array<ResultOdds, ResultCount> &results() const { return results_; }
    const ResultOdds &odds(Result result) const;

    int stopCombinations() const;
    // The chance that a spin raises the credits.
    Rational hitFrequency() const;
    Rational expectedChange(int bet, int jackpot) const;
    Rational meanSquareChange(int bet, int jackpot) const;
    BetFigures figures(int bet, int jackpot) const;

private:

    std::vector<Rational> stopValueWeights_;
    std::array<Rational, SymbolCount> symbolWeights_{};
    std::array<ResultOdds, ResultCount> results_{};
};
