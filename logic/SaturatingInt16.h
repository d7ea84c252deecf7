// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// Credits and jackpot stop at the ends of their 16-bit range instead of
// overflowing, so a long game is never lost to arithmetic.
constexpr std::int16_t saturatingAdd(std::int16_t value, int change)
{
    constexpr int lowest = std::numeric_limits<std::int16_t>::min();
    constexpr int highest = std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(std::clamp(value + change, lowest, highest));
}
