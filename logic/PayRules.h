// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PayRule.h"
#include "SymbolCode.h"

#include <cstdint>

// The one pay rule that holds for what the three reels show.
PayRule findPayRule(SymbolCode reel1, SymbolCode reel2, SymbolCode reel3);

// The change to the credits: positive for a win, negative for a loss.
int creditChange(const PayRule &rule, std::int16_t bet, std::int16_t jackpot);
