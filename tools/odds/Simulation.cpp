// SPDX-License-Identifier: GPL-3.0-or-later

#include "Simulation.h"

#include "EvaluateResult.h"
#include "GameNames.h"
#include "MachineState.h"
#include "PayRules.h"
#include "ReelDraws.h"
#include "ReelFaces.h"

#include <chrono>

namespace {

// Nobody watches the reels of a simulated spin.
class UnseenReelFaces final : public ReelFaces {
public:
    void showTurning(int, SymbolCode) override {}
    void showStopped(int, SymbolCode) override {}
};

constexpr std::int64_t SpinsBetweenProgressReports = 1 << 16;

std::size_t symbolIndex(SymbolCode symbol)
{
    return static_cast<std::size_t>(symbol) - 1;
}

} // namespace

SimulationTally simulate(const SimulationSettings &settings, TimeOfDayClock &clock,
                         RandomSource &random, const SimulationProgress &progress)
{
    const auto start = std::chrono::steady_clock::now();
    SimulationTally tally;
    UnseenReelFaces faces;
    MachineState state;
    state.jackpot = static_cast<std::int16_t>(settings.startingJackpot);
    state.bet = static_cast<std::int16_t>(settings.bet);

    for (std::int64_t spin = 1; spin <= settings.spins; ++spin) {
        drawStop(state, faces, clock, random);
        const Result result = findPayRule(state.reels[0].symbol, state.reels[1].symbol, state.reels[2].symbol).result;
        ++tally.results[indexOf(result)];
        ++tally.symbols[0][symbolIndex(state.reels[0].symbol)];
        ++tally.symbols[1][symbolIndex(state.reels[1].symbol)];
        ++tally.symbols[2][symbolIndex(state.reels[2].symbol)];
        const double jackpot = state.jackpot;
        tally.jackpotSum += jackpot;
        tally.jackpotSquareSum += jackpot * jackpot;

        // From zero the change shows in full: the credits display itself
        // stops at 32767, which a long run soon reaches.
        state.credits = 0;
        evaluateResult(state);
        const std::int64_t change = state.credits;
        tally.totalChange += change;
        if (result == Result::TripleGrunos)
            tally.jackpotPaid += change;
        tally.totalSquaredChange += static_cast<double>(change * change);

        if (progress && spin % SpinsBetweenProgressReports == 0)
            progress(spin);
    }
    tally.spins = settings.spins;
    tally.finalJackpot = state.jackpot;
    tally.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (progress)
        progress(settings.spins);
    return tally;
}
