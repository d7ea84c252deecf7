// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "BenchClock.h"
#include "BenchSetup.h"

#include <chrono>
#include <cstddef>
#include <optional>
#include <vector>

class DisplayWatch;
class ProcessProbe;
class ResultTable;
class SinkRecorder;

// Pulls of PULL! with the mouse: the frames the reels show, when they
// stop, when the spin sound reaches the sound server's output, and what the
// game spends from the click to the stop. Each round starts the game
// afresh and pulls a few times; the first pull of a
// fresh game is reported apart from the others, with the game's memory
// before and after it. The floor spin, clicked as often, gives the least a
// spin's drawing costs.
class SpinBench {
public:
    SpinBench(const BenchSetup &setup, DisplayWatch &watch);

    // bareMiB: the bare window's resident memory, which the game's is held to.
    void run(int rounds, int pullsPerGame, double bareMiB, ResultTable &results);

private:
    struct Spin {
        int animationFrames = 0;
        double stopMs = 0;
        double cpuPercent = 0;
        // When the sound's start reached the sink's output: no earlier than
        // the first figure, no later than the second.
        std::optional<std::pair<double, double>> soundMs;
        std::optional<double> loudPartMs;
        double firstFrameMs = 0;
    };
    struct Pulls {
        std::vector<Spin> first;
        std::vector<Spin> others;
        // Resident memory at the quiet start and after the first pull.
        std::vector<double> beforeFirstMiB;
        std::vector<double> afterFirstMiB;
    };
    bool playOneGame(const MeasuredProgram &game, int pulls, SinkRecorder &tap, Pulls &pulled);
    void report(const Pulls &pulled, ResultTable &results) const;
    void reportAgainstFloors(const Pulls &game, const Pulls &floorSpin, double bareMiB, ResultTable &results) const;
    struct CpuSample {
        Instant at;
        std::chrono::nanoseconds spent;
    };
    std::optional<Spin> spinOnce(SinkRecorder &tap);
    std::vector<Instant> reelFrames();
    std::chrono::nanoseconds cpuAt(Instant moment) const;
    void measureSound(const SinkRecorder &tap, Instant click, Spin &spin) const;

    const BenchSetup &setup_;
    DisplayWatch &watch_;
    const ProcessProbe *game_ = nullptr;
    std::optional<std::size_t> soundLead_;
    std::vector<CpuSample> cpuSamples_;
};
