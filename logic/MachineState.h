// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ReelState.h"

#include <array>
#include <cstdint>

// Everything the machine remembers while it runs; nothing of it is saved.
// Every game starts as it stands here: empty reels, 100 credits and a
// jackpot of 50.
struct MachineState {
    std::array<ReelState, 3> reels{};
    std::int16_t jackpot = 50;
    std::int16_t credits = 100;
    std::int16_t bet = 0; // taken at the latest pull: 1, 2 or 3
};
