// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SymbolCode.h"

#include <cstdint>

// What the machine remembers of one reel.
struct ReelState {
    SymbolCode symbol = SymbolCode::None; // what the reel shows after the latest stop
    std::int16_t animationDraw = 0;       // the latest animation draw, 1..6
    std::int16_t stopDraw = 0;            // the latest stop draw, 1..15
};
