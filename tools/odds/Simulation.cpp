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
    state.initialize();
    state.Jackpot = static_cast<std::int16_t>(settings.startingJackpot);
    state.Bet = static_cast<std::int16_t>(settings.bet);

    for (std::int64_t spin = 1; spin <= settings.spins; ++spin) {
        StopDraw(state, faces, clock, random);
        const Result result = FindPayRule(state.Reel1, state.Reel2, state.Reel3).result;
        ++tally.results[indexOf(result)];
        ++tally.symbols[0][symbolIndex(state.Reel1)];
        ++tally.symbols[1][symbolIndex(state.Reel2)];
        ++tally.symbols[2][symbolIndex(state.Reel3)];
        const double jackpot = state.Jackpot;
        tally.jackpotSum += jackpot;
        tally.jackpotSquareSum += jackpot * jackpot;

        // From zero the change shows in full: the credits display itself
        // stops at 32767, which a long run soon reaches.
        state.Credits = 0;
        EvaluateResult(state);
        const std::int64_t change = state.Credits;
        tally.totalChange += change;
        if (result == Result::TripleGrunos)
            tally.jackpotPaid += change;
        tally.totalSquaredChange += static_cast<double>(change * change);

        if (progress && spin % SpinsBetweenProgressReports == 0)
            progress(spin);
    }
    tally.spins = settings.spins;
    tally.finalJackpot = state.Jackpot;
    tally.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (progress)
        progress(settings.spins);
    return tally;
}
