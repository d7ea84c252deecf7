// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// The creature a reel shows. None is the value before the first stop.
enum class SymbolCode : std::int16_t {
    None = 0,
    Gruno = 1, // the jackpot creature
    Dovo = 2,
    Pela = 3,
    Vorla = 4,
    Tuppet = 5,
    Ogglesby = 6, // three of him neither pay nor cost
};
