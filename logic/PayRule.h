// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Payout.h"
#include "Result.h"

#include <cstdint>

// One line of the pay table: a result and what it pays.
struct PayRule {
    Result result;
    Payout payout;
    std::int16_t multiplier; // for PerBet
    // The message in English, as the translators see it; for PerBet, %n
    // stands for the credits won.
    const char *message;
};
