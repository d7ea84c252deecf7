// SPDX-License-Identifier: GPL-3.0-or-later

#include "ExactSheet.h"
#include "FixedTimeOfDayClock.h"
#include "LocalTimeOfDayClock.h"
#include "OddsCommandLine.h"
#include "ProgressBar.h"
#include "ReportCell.h"
#include "SheetReport.h"
#include "SimulationReport.h"
#include "Xoshiro256Random.h"

#include <QCoreApplication>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <random>
#include <unistd.h>

namespace {

constexpr int UsageError = 2;

std::uint64_t freshSeed()
{
    std::random_device device;
    return (std::uint64_t{device()} << 32) ^ device();
}

std::string clockText(float seconds)
{
    return "fixed at " + ReportCell::decimal(seconds, 3).forReading() + " s after midnight";
}

int simulateAndReport(const OddsOptions &options, const ExactSheet &sheet)
{
    SimulationRun run;
    run.settings = {*options.simulatedSpins, options.bets.front(), options.jackpot};
    run.seed = options.seed.value_or(freshSeed());

    std::unique_ptr<TimeOfDayClock> clock;
    if (options.fixedClock) {
        clock = std::make_unique<FixedTimeOfDayClock>(*options.fixedClock);
        run.clock = clockText(*options.fixedClock);
    } else {
        clock = std::make_unique<LocalTimeOfDayClock>();
        run.clock = "the local time of day";
    }
    Xoshiro256Random random(run.seed);

    std::unique_ptr<ProgressBar> bar;
    if (isatty(STDERR_FILENO))
        bar = std::make_unique<ProgressBar>(run.settings.spins, std::cerr);
    const SimulationTally tally = simulate(run.settings, *clock, random, [&](std::int64_t done) {
        if (bar)
            bar->show(done);
    });
    if (bar)
        bar->finish();

    writeReport(simulationReport(run, tally, sheet), options.format, std::cout);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // The tool writes the same words and figures in every locale, and Qt,
    // which wants UTF-8, warns as it leaves one of another encoding (LANG=C).
    setenv("LC_ALL", "C.UTF-8", 1);
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quorvels-odds"));

    OddsCommandLine commandLine;
    if (!commandLine.parse(QCoreApplication::arguments())) {
        std::cerr << "quorvels-odds: " << commandLine.error() << "\n\n" << commandLine.usage();
        return UsageError;
    }
    if (commandLine.helpWanted()) {
        std::cout << commandLine.usage();
        return 0;
    }

    const OddsOptions &options = commandLine.options();
    const ExactSheet sheet;
    if (options.simulatedSpins)
        return simulateAndReport(options, sheet);
    writeReport(sheetReport(sheet, options.bets, options.jackpot), options.format, std::cout);
    return 0;
}
