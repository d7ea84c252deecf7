// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string_view>

// What a scored spin shows and plays, in the order the machine does it:
// message, sound, credits, jackpot.
struct ResultReport {
    // In English as the translators see it; where it has a %n, that stands
    // for `count`.
    const char *message = "";
    int count = -1; // the credits won where the message names them, else -1
    std::string_view sound;
    std::int16_t credits = 0;
    std::int16_t jackpot = 0;
};
