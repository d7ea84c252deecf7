// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SymbolCode.h"

#include <cstdint>

// What a finished spin amounts to. Exactly one holds for any three reels,
// so the order they are tried in decides nothing; the odds sheets list them
// in this order.
enum class Result {
    TripleGrunos,
    TripleDovos,
    TriplePelas,
    TripleVorlas,
    TripleTuppets,
    TwoGrunos,
    TripleOgglesby,
    Loss,
};

enum class Payout {
    Jackpot,  // the whole current jackpot, whatever the bet
    PerBet,   // multiplier times the bet
    Nothing,  // neither pays nor costs
    LoseBet,  // the bet is taken
};

struct PayRule {
    Result result;
    Payout payout;
    std::int16_t multiplier; // for PerBet
    // The message in English, as the translators see it; for PerBet, %n
    // stands for the credits won.
    const char *message;
};

// The one pay rule that holds for what the three reels show.
PayRule findPayRule(SymbolCode reel1, SymbolCode reel2, SymbolCode reel3);

// The change to the credits: positive for a win, negative for a loss.
int creditChange(const PayRule &rule, std::int16_t bet, std::int16_t jackpot);
