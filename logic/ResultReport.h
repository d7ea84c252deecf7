// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// What a scored spin shows and plays, in the order the machine does it:
// message, sound, credits, jackpot.
struct ResultReport {
    std::string message;
    std::string_view sound;
    std::int16_t credits = 0;
    std::int16_t jackpot = 0;
};
