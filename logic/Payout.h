// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How a result changes the credits.
enum class Payout {
    Jackpot,  // the whole current jackpot, whatever the bet
    PerBet,   // multiplier times the bet
    Nothing,  // neither pays nor costs
    LoseBet,  // the bet is taken
};
