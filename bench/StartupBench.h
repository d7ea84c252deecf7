// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "BenchSetup.h"

#include <vector>

class DisplayWatch;
class ResultTable;

// Start-up of the game against a bare Qt window of the
// same size and the game's window without sound (the floor), started in
// turn within one run: the time from making the process to its window's
// mapping and to the first drawing into it, the CPU time up to then, and
// the resident memory a second after.
class StartupBench {
public:
    StartupBench(const BenchSetup &setup, DisplayWatch &watch);

    // Returns the bare window's median resident memory in MiB, or 0 if a
    // program showed no window.
    double run(int rounds, ResultTable &results);

private:
    struct Start {
        double toMappedMs = 0;
        double toFirstFrameMs = 0;
        double cpuMs = 0;
        double residentMiB = 0;
        double shownShare = 0;
    };
    struct Starts {
        std::vector<double> mappedMs;
        std::vector<double> ms;
        std::vector<double> cpuMs;
        std::vector<double> mib;
    };
    bool startOnce(const QString &program, Start &start);

    const BenchSetup &setup_;
    DisplayWatch &watch_;
};
