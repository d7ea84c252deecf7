// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "GameNames.h"

#include <array>
#include <cstdint>
#include <functional>

class RandomSource;
class TimeOfDayClock;

struct SimulationSettings {
    std::int64_t spins = 0;
    int bet = 1;
    int startingJackpot = 50;
};

// What a run of spins came to.
struct SimulationTally {
    std::int64_t spins = 0;
    std::array<std::int64_t, ResultCount> results{};        // by Result
    std::array<std::array<std::int64_t, SymbolCount>, 3> symbols{}; // [reel - 1][code - 1]
    std::int64_t totalChange = 0;                           // credits won less credits lost
    std::int64_t jackpotPaid = 0;                           // the part three Grunos won
    double totalSquaredChange = 0;
    // The jackpot standing before each spin, summed, and its square summed:
    // what the exact expectation for this run is made of.
    double jackpotSum = 0;
    double jackpotSquareSum = 0;
    int finalJackpot = 0;
    double seconds = 0;
};

// Called now and then with the number of spins done so far.
using SimulationProgress = std::function<void(std::int64_t spinsDone)>;

// Plays spins as the game does: the stop draw of each reel (reseeded from
// the clock before every draw), then EvaluateResult, the jackpot rising by 10
// a spin. The animation frames in between are left out: they change only the
// pictures while the reels turn.
SimulationTally simulate(const SimulationSettings &settings, TimeOfDayClock &clock,
                         RandomSource &random, const SimulationProgress &progress);
