// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Report.h"
#include "Simulation.h"

#include <cstdint>
#include <string>

class ExactSheet;

// How a run was set up, for the record and for repeating it.
struct SimulationRun {
    SimulationSettings settings;
    std::uint64_t seed = 0;
    std::string clock; // what the draws reseeded from
};

// The observed frequencies beside the exact ones, with 95% intervals, the
// chi-square test of each reel's creatures and of the results, and the
// credits won against what the sheet expects for the jackpots this run saw.
Report simulationReport(const SimulationRun &run, const SimulationTally &tally,
                        const ExactSheet &sheet);
