#include "ReelDraws.h"

#include "MachineState.h"
#include "RandomSource.h"
#include "ReelFaces.h"
#include "ReelTables.h"
#include "TimeOfDayClock.h"

#include <array>
#include <cmath>

namespace {

constexpr std::array SpinFields{&MachineState::Spin1, &MachineState::Spin2,
                                &MachineState::Spin3};
constexpr std::array StopFields{&MachineState::Stop1, &MachineState::Stop2,
                                &MachineState::Stop3};
constexpr std::array ReelFields{&MachineState::Reel1, &MachineState::Reel2,
                                &MachineState::Reel3};

} // namespace

std::int16_t ScaleDraw(double u, std::int16_t range)
{
    const double scaled = u * range + 1;
    const double below = std::floor(scaled);
    const double fraction = scaled - below;
    double rounded = below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0))
        rounded = below + 1;
    return static_cast<std::int16_t>(rounded);
}

std::int16_t ReelDraw(std::int16_t range, TimeOfDayClock &clock, RandomSource &random)
{
    random.reseed(clock.secondsSinceMidnight());
    return ScaleDraw(random.uniform(), range);
}

// Each reel is finished (reseed, draw, store, picture) before the next starts.

void AnimationDraw(MachineState &state, ReelFaces &faces, TimeOfDayClock &clock,
                   RandomSource &random)
{
    for (int reel = 1; reel <= 3; ++reel) {
        auto &spin = state.*SpinFields[reel - 1];
        spin = ReelDraw(AnimationRange, clock, random);
        if (const auto creature = ReelTables::animationSymbol(spin))
            faces.showTurning(reel, *creature);
    }
}

void StopDraw(MachineState &state, ReelFaces &faces, TimeOfDayClock &clock,
              RandomSource &random)
{
    for (int reel = 1; reel <= 3; ++reel) {
        auto &stop = state.*StopFields[reel - 1];
        stop = ReelDraw(StopRange, clock, random);
        if (const auto symbol = ReelTables::stopSymbol(stop)) {
            faces.showStopped(reel, *symbol);
            state.*ReelFields[reel - 1] = *symbol;
        }
    }
}
