// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReelDraws.h"

#include "MachineState.h"
#include "RandomSource.h"
#include "ReelFaces.h"
#include "ReelTables.h"
#include "TimeOfDayClock.h"

#include <cmath>

std::int16_t scaleDraw(double u, std::int16_t range)
{
    const double scaled = u * range + 1;
    const double below = std::floor(scaled);
    const double fraction = scaled - below;
    double rounded = below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0))
        rounded = below + 1;
    return static_cast<std::int16_t>(rounded);
}

std::int16_t reelDraw(std::int16_t range, TimeOfDayClock &clock, RandomSource &random)
{
    random.reseed(clock.secondsSinceMidnight());
    return scaleDraw(random.uniform(), range);
}

// Each reel is finished (reseed, draw, store, picture) before the next starts.

void drawAnimationFrame(MachineState &state, ReelFaces &faces, TimeOfDayClock &clock,
                        RandomSource &random)
{
    for (int reel = 1; reel <= 3; ++reel) {
        std::int16_t &draw = state.reels[reel - 1].animationDraw;
        draw = reelDraw(AnimationRange, clock, random);
        if (const auto creature = ReelTables::animationSymbol(draw))
            faces.showTurning(reel, *creature);
    }
}

void drawStop(MachineState &state, ReelFaces &faces, TimeOfDayClock &clock, RandomSource &random)
{
    for (int reel = 1; reel <= 3; ++reel) {
        ReelState &stopped = state.reels[reel - 1];
        stopped.stopDraw = reelDraw(StopRange, clock, random);
        if (const auto symbol = ReelTables::stopSymbol(stopped.stopDraw)) {
            faces.showStopped(reel, *symbol);
            stopped.symbol = *symbol;
        }
    }
}
