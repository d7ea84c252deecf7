// SPDX-License-Identifier: GPL-3.0-or-later

#include "StartupBench.h"

#include "DisplayWatch.h"
#include "LaunchedProgram.h"
#include "Median.h"
#include "ProcessProbe.h"
#include "ResultTable.h"

#include <QStringList>
#include <QTextStream>

namespace {

constexpr double BareRatioTarget = 1.3;
// The floor window, which plays nothing, is already 1.25× the bare one.
constexpr double BareMemoryTarget = 1.4;
constexpr double FloorRatioTarget = 1.05;
constexpr auto FirstFrameWithin = std::chrono::seconds(20);
// Long enough for a window to finish its start and settle.
constexpr auto SettleTime = std::chrono::seconds(1);

} // namespace

StartupBench::StartupBench(const BenchSetup &setup, DisplayWatch &watch)
    : setup_(setup), watch_(watch)
{
}

bool StartupBench::startOnce(const QString &program, Start &start)
{
    LaunchedProgram launched({program}, setup_.assetsDir);
    launched.appendOutputTo(setup_.logFile);
    if (!launched.start())
        return false;
    const auto frame = watch_.waitForFirstFrame(setup_.windowSize, launched.startedAt() + FirstFrameWithin);
    if (!frame)
        return false;
    const ProcessProbe probe(pid_t(launched.processId()));
    start.cpuMs = std::chrono::duration<double, std::milli>(probe.cpuTime()).count();
    start.toMappedMs = millisecondsBetween(launched.startedAt(), watch_.mappedAt());
    start.toFirstFrameMs = millisecondsBetween(launched.startedAt(), *frame);
    watch_.watchUntil(*frame + SettleTime);
    start.residentMiB = double(probe.residentBytes()) / (1024 * 1024);
    start.shownShare = watch_.shownShare();
    return true;
}

double StartupBench::run(int rounds, ResultTable &results)
{
    QTextStream out(stdout);
    const std::vector<MeasuredProgram> programs{{QStringLiteral("bare window"), setup_.bareWindow},
                                          {QStringLiteral("floor window"), setup_.floorWindow},
                                          setup_.game};
    std::vector<Starts> starts(programs.size());
    double leastShown = 1;
    // In turn, so that whatever else the machine does weighs on all alike;
    // the first round only brings the programs into the file cache.
    for (int round = 0; round <= rounds; ++round) {
        QStringList line;
        for (std::size_t i = 0; i < programs.size(); ++i) {
            Start start;
            if (!startOnce(programs[i].program, start)) {
                results.addFailure(QStringLiteral("Start-up"), QString(),
                                   QStringLiteral("the %1 showed no window").arg(programs[i].name));
                return 0;
            }
            line << QStringLiteral("%1 %2 ms (CPU %3 ms), %4 MiB")
                        .arg(programs[i].name)
                        .arg(start.toFirstFrameMs, 0, 'f', 1)
                        .arg(start.cpuMs, 0, 'f', 1)
                        .arg(start.residentMiB, 0, 'f', 1);
            if (round == 0)
                continue;
            starts[i].mappedMs.push_back(start.toMappedMs);
            starts[i].ms.push_back(start.toFirstFrameMs);
            starts[i].cpuMs.push_back(start.cpuMs);
            starts[i].mib.push_back(start.residentMiB);
            leastShown = std::min(leastShown, start.shownShare);
        }
        out << (round == 0 ? QStringLiteral("warm-up") : QStringLiteral("round %1").arg(round)) << ": "
            << line.join(QStringLiteral("; ")) << Qt::endl;
    }
    out << "least share of non-black pixels a second after the first frame: " << leastShown << Qt::endl;

    const QString ofRounds = QStringLiteral(" (median of %1)").arg(rounds);
    for (std::size_t i = 0; i < programs.size(); ++i) {
        results.addFigure(QStringLiteral("Start-up, %1: window mapped, first frame, CPU, resident memory")
                              .arg(programs[i].name) + ofRounds,
                          QStringLiteral("%1 ms, %2 ms, %3 ms, %4 MiB")
                              .arg(median(starts[i].mappedMs), 0, 'f', 1)
                              .arg(median(starts[i].ms), 0, 'f', 1)
                              .arg(median(starts[i].cpuMs), 0, 'f', 1)
                              .arg(median(starts[i].mib), 0, 'f', 1));
    }
    const Starts &bare = starts[0];
    const Starts &floor = starts[1];
    const Starts &game = starts[2];
    const auto compare = [&](const QString &what, const std::vector<double> &measured,
                             const std::vector<double> &against, const QString &againstName, double target) {
        const double ratio = median(measured) / median(against);
        results.addCheck(QStringLiteral("%1, game ÷ %2").arg(what, againstName),
                         QStringLiteral("≤ %1×").arg(target, 0, 'f', 2), QStringLiteral("%1×").arg(ratio, 0, 'f', 2),
                         ratio <= target);
    };
    compare(QStringLiteral("Start to first frame"), game.ms, floor.ms, QStringLiteral("floor"), FloorRatioTarget);
    compare(QStringLiteral("Start to first frame"), game.ms, bare.ms, QStringLiteral("bare"), BareRatioTarget);
    compare(QStringLiteral("Start to mapped window"), game.mappedMs, bare.mappedMs, QStringLiteral("bare"),
            BareRatioTarget);
    compare(QStringLiteral("Resident memory"), game.mib, floor.mib, QStringLiteral("floor"), FloorRatioTarget);
    compare(QStringLiteral("Resident memory"), game.mib, bare.mib, QStringLiteral("bare"), BareMemoryTarget);
    return median(bare.mib);
}
