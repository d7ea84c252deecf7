// SPDX-License-Identifier: GPL-3.0-or-later

// Measures the game as a player runs it: started under an X server and a
// sound server, watched and clicked from outside, never changed for it.
#include "BenchSetup.h"
#include "DisplayWatch.h"
#include "IdleBench.h"
#include "LaunchedProgram.h"
#include "ProcessProbe.h"
#include "ResultTable.h"
#include "SpinBench.h"
#include "StartupBench.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <cstdlib>

namespace {

// Time left after the first frame, so that the last of the start-up work does not count as idle
// use.
constexpr auto QuietStart = std::chrono::seconds(1);

// Ten idle seconds of the game after its quiet start.
void measureIdle(const BenchSetup &setup, DisplayWatch &watch, ResultTable &results)
{
    LaunchedProgram played({setup.game.program}, setup.assetsDir);
    played.appendOutputTo(setup.logFile);
    // The 20 seconds run from the program's start, not from this call. A program that fails to
    // start and one that shows no window both end as an empty frame.
    const auto frame = played.start()
        ? watch.waitForFirstFrame(setup.windowSize, played.startedAt() + std::chrono::seconds(20))
        : std::nullopt;
    if (!frame) {
        // The failure becomes an entry in the results instead of ending the run, so main() still
        // goes on to the spin measurements.
        results.addFailure(QStringLiteral("Idle"), QString(), QStringLiteral("the game showed no window"));
        return;
    }
    // The wait ends at a fixed moment counted from the frame itself, so a delay in getting here
    // does not lengthen it.
    watch.watchUntil(*frame + QuietStart);
    // The probe follows the game by its process id, so the launched program has to stay in scope
    // until run() returns.
    IdleBench(watch, ProcessProbe(pid_t(played.processId()))).run(results);
}

} // namespace

// Reads the options, checks the display, then measures start-up, idle and spin in that order into
// one shared table, which is printed at the end. Start-up has to come first because its return
// value is handed to the spin measurement.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Measures the game's start-up, idle and spin against their targets. Needs DISPLAY and "
        "PULSE_SERVER set; bench/run.sh starts private servers for it."));
    parser.addHelpOption();
    const QCommandLineOption game(QStringLiteral("game"), QStringLiteral("The game's program."),
                                  QStringLiteral("path"));
    const QCommandLineOption bare(QStringLiteral("bare-window"),
                                  QStringLiteral("The bare window program to compare start-up with."),
                                  QStringLiteral("path"));
    const QCommandLineOption floor(QStringLiteral("floor-window"),
                                   QStringLiteral("The game's window without sound, to compare with."),
                                   QStringLiteral("path"));
    const QCommandLineOption floorSpin(QStringLiteral("floor-spin"),
                                       QStringLiteral("The reels' animation alone, to compare a spin with."),
                                       QStringLiteral("path"));
    const QCommandLineOption assets(QStringLiteral("assets"),
                                    QStringLiteral("The folder of pictures and sounds to start in."),
                                    QStringLiteral("folder"));
    // Unless a file is named, the programs' output is thrown away.
    const QCommandLineOption log(QStringLiteral("log"), QStringLiteral("Where the programs' output goes."),
                                 QStringLiteral("file"), QStringLiteral("/dev/null"));
    const QCommandLineOption sink(QStringLiteral("sink"), QStringLiteral("The null sink to record."),
                                  QStringLiteral("name"), QStringLiteral("testsink"));
    const QCommandLineOption rounds(QStringLiteral("rounds"),
                                    QStringLiteral("Starts of each program, taken in turn."),
                                    QStringLiteral("count"), QStringLiteral("20"));
    const QCommandLineOption games(QStringLiteral("games"),
                                   QStringLiteral("Fresh starts of each build of the game for the pulls."),
                                   QStringLiteral("count"), QStringLiteral("4"));
    const QCommandLineOption spins(QStringLiteral("spins"), QStringLiteral("Pulls of PULL! in each fresh game."),
                                   QStringLiteral("count"), QStringLiteral("6"));
    const QCommandLineOption startupOnly(QStringLiteral("startup-only"),
                                         QStringLiteral("Measure start-up only."));
    parser.addOptions({game, bare, floor, floorSpin, assets, log, sink, rounds, games, spins, startupOnly});
    // This call ends the program itself for --help or an unknown option, so the code below sees
    // only options that parsed.
    parser.process(app);
    BenchSetup setup;
    setup.game.program = parser.value(game);
    setup.bareWindow = parser.value(bare);
    setup.floorWindow = parser.value(floor);
    setup.floorSpin = parser.value(floorSpin);
    setup.assetsDir = parser.value(assets);
    setup.logFile = parser.value(log);
    setup.sink = parser.value(sink);
    // These five paths have no default, so all are needed, even with --startup-only. showHelp()
    // does not return, so none of them is empty past this point.
    if (setup.game.program.isEmpty() || setup.bareWindow.isEmpty() || setup.floorWindow.isEmpty()
        || setup.floorSpin.isEmpty() || setup.assetsDir.isEmpty())
        parser.showHelp(EXIT_FAILURE);

    QTextStream out(stdout);
    DisplayWatch watch;
    // Without a usable display nothing can be measured, so the run stops before any program is
    // launched. The reason goes to stderr, apart from the results on stdout.
    if (!watch.problem().isEmpty()) {
        QTextStream(stderr) << watch.problem() << Qt::endl;
        return EXIT_FAILURE;
    }

    ResultTable results;
    // toInt() gives 0 for text that is not a number, so "abc", 0 and -3 all become one round. The
    // bare window's figure is kept for the spin measurement below.
    const double bareMiB = StartupBench(setup, watch).run(std::max(1, parser.value(rounds).toInt()), results);

    // With --startup-only the table holds just the start-up results, and the miss count covers
    // only those.
    if (!parser.isSet(startupOnly)) {
        measureIdle(setup, watch, results);
        // Bad or small counts are raised to at least one game and two pulls. The defaults, 4 games
        // of 6 pulls, make 24 pulls for each build.
        SpinBench(setup, watch).run(std::max(1, parser.value(games).toInt()),
                                    std::max(2, parser.value(spins).toInt()), bareMiB, results);
    }

    out << Qt::endl << results.markdown() << Qt::endl;
    out << Qt::endl << (results.misses() ? QStringLiteral("%1 missed").arg(results.misses())
                                         : QStringLiteral("all targets met"))
        << Qt::endl;
    // Missed targets show only in the printed text. The exit status says that the run finished, so
    // a script that wants pass or fail must read the output.
    return EXIT_SUCCESS;
}
