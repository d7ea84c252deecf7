// SPDX-License-Identifier: GPL-3.0-or-later

#include "IdleBench.h"

#include "DisplayWatch.h"
#include "ProcessProbe.h"
#include "ResultTable.h"

#include <QStringList>
#include <QTextStream>

namespace {

constexpr auto IdleTime = std::chrono::seconds(10);
constexpr double CpuTargetPercent = 0.1;

} // namespace

IdleBench::IdleBench(DisplayWatch &watch, const ProcessProbe &game)
    : watch_(watch), game_(game)
{
}

void IdleBench::run(ResultTable &results)
{
    watch_.takeDrawings();
    const auto threadsBefore = game_.threadSwitches();
    const auto cpuBefore = game_.cpuTime();
    const Instant from = BenchClock::now();
    watch_.watchUntil(from + IdleTime);
    const auto cpuAfter = game_.cpuTime();
    const Instant to = BenchClock::now();
    const auto threadsAfter = game_.threadSwitches();
    const auto drawings = watch_.takeDrawings();

    // A thread that sleeps through the whole time makes no switch at all;
    // every wake-up ends in a voluntary switch when it sleeps again.
    long long wakeUps = 0;
    QStringList woke;
    for (const auto &[thread, after] : threadsAfter) {
        const auto before = threadsBefore.find(thread);
        const long long voluntary = after.voluntary
            - (before == threadsBefore.end() ? 0 : before->second.voluntary);
        const long long involuntary = after.involuntary
            - (before == threadsBefore.end() ? 0 : before->second.involuntary);
        if (voluntary + involuntary == 0)
            continue;
        wakeUps += voluntary;
        woke << QStringLiteral("%1 (thread %2): %3 voluntary, %4 involuntary")
                    .arg(after.name).arg(thread).arg(voluntary).arg(involuntary);
    }
    const bool sameThreads = threadsBefore.size() == threadsAfter.size();

    const double seconds = std::chrono::duration<double>(to - from).count();
    const double cpuPercent = std::chrono::duration<double>(cpuAfter - cpuBefore).count() / seconds * 100;
    QTextStream(stdout) << "idle: " << threadsAfter.size() << " threads; "
                        << (woke.isEmpty() ? QStringLiteral("none switched") : woke.join(QStringLiteral("; ")))
                        << Qt::endl;

    results.addCheck(QStringLiteral("Idle: CPU over %1 s").arg(seconds, 0, 'f', 1),
                     QStringLiteral("< %1 % of a core").arg(CpuTargetPercent),
                     QStringLiteral("%1 %").arg(cpuPercent, 0, 'f', 4), cpuPercent < CpuTargetPercent);
    results.addCheck(QStringLiteral("Idle: wake-ups of any of the game's %1 threads").arg(threadsAfter.size()),
                     QStringLiteral("none"),
                     QStringLiteral("%1 in %2 s (%3/s)%4")
                         .arg(wakeUps).arg(seconds, 0, 'f', 1).arg(double(wakeUps) / seconds, 0, 'f', 1)
                         .arg(sameThreads ? QString() : QStringLiteral(", threads came or went")),
                     wakeUps == 0 && sameThreads);
    results.addFigure(QStringLiteral("Idle: drawings into the window"), QString::number(drawings.size()));
}
