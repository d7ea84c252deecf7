// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Rational.h"

// The normal distribution's 90% two-sided point: over many spins n the total
// change ends within n * mean +- 1.645 * sd * sqrt(n) nine times in ten.
inline constexpr double VolatilityZ = 1.645;

// What one spin is worth at one bet and one jackpot, in credits.
struct BetFigures {
    int bet = 1;
    int jackpot = 0;
    Rational expectedWithoutJackpot; // three Grunos counted as paying nothing
    Rational jackpotContribution;    // jackpot times the chance of three Grunos
    Rational expectedChange;         // the sum of the two
    // (bet + expected change) / bet: every spin stakes the bet, and all but
    // a loss give it back, with the payout on top for a win.
    Rational returnToPlayer;
    Rational variance;
    double standardDeviation = 0;
    double volatilityIndex = 0; // VolatilityZ * standardDeviation
};
