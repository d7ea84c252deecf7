// SPDX-License-Identifier: GPL-3.0-or-later

#include "SpinBench.h"

#include "DisplayWatch.h"
#include "GameProcess.h"
#include "LaunchedProgram.h"
#include "Median.h"
#include "ProcessProbe.h"
#include "ResultTable.h"
#include "SinkRecorder.h"
#include "WavFile.h"
#include "WindowLayout.h"

#include <QDir>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// The message line overlaps the reels' bottom row, so drawings there are
// not taken for the reels'.
const QRect ReelsArea = WindowLayout::Reels.adjusted(0, 0, 0, -1);

// Long enough for the stop and the result sound, and for the sound device
// to close again, so each pull starts from the same state.
constexpr auto WatchTime = std::chrono::milliseconds(3000);
// A frame's drawings come within a millisecond or so of one another, and
// frames 50 ms apart.
constexpr auto SameFrame = std::chrono::milliseconds(20);
// A sample this large is plainly heard (-30 dBFS); the silence fed into
// the sink gives exact zeros.
constexpr int LoudLevel = 1000;
// Small blocks on both sides keep the moment of arrival close to the moment
// the server mixed the samples.
constexpr auto SinkLatency = std::chrono::milliseconds(5);

constexpr int FewestFrames = 29;
constexpr int MostFrames = 31;
constexpr double StopMs = 1500;
constexpr double StopToleranceMs = 15;
constexpr double SoundWithinMs = 30;
constexpr double CpuTargetPercent = 3;
constexpr double FloorSpinCpuRatio = 1.2;
constexpr double FirstSoundAfterOthersMs = 10;
constexpr double BareMemoryRatio = 1.4;
constexpr double FirstFrameFromMs = 50;
constexpr double FirstFrameToMs = 60;
constexpr auto FirstFrameWithin = std::chrono::seconds(20);
// The game's start settles within milliseconds: the stop timer and its
// stopper armed at opening switch each other off.
constexpr auto QuietStart = std::chrono::seconds(1);

} // namespace

SpinBench::SpinBench(const BenchSetup &setup, DisplayWatch &watch)
    : setup_(setup), watch_(watch)
{
    const WavFile sound(QDir(setup_.assetsDir).filePath(QStringLiteral("spin.wav")));
    if (sound.problem().isEmpty() && sound.sampleRate() == Recording::SampleRate)
        soundLead_ = Recording::ofFirstChannel(sound.samples(), sound.channels()).firstSampleAtLeast(LoudLevel);
}

void SpinBench::run(int rounds, int pullsPerGame, double bareMiB, ResultTable &results)
{
    SinkRecorder tap(setup_.sink, SinkLatency);
    if (!tap.start() || !soundLead_) {
        results.addFailure(QStringLiteral("Spin"), QString(),
                           soundLead_ ? QStringLiteral("could not record the sink")
                                      : QStringLiteral("spin.wav is not a 44.1 kHz sound with a loud part"));
        return;
    }
    Pulls pulled;
    Pulls floorSpin;
    for (int round = 1; round <= rounds; ++round) {
        QTextStream(stdout) << "round " << round << ", floor spin" << Qt::endl;
        if (!playOneGame({QStringLiteral("floor spin"), setup_.floorSpin}, pullsPerGame, tap, floorSpin)) {
            results.addFailure(QStringLiteral("Spin, floor spin"), QString(),
                               QStringLiteral("no window, or the reels never moved"));
            return;
        }
        QTextStream(stdout) << "round " << round << ", " << setup_.game.name << Qt::endl;
        if (!playOneGame(setup_.game, pullsPerGame, tap, pulled)) {
            results.addFailure(QStringLiteral("Spin, %1").arg(setup_.game.name), QString(),
                               QStringLiteral("no window, the reels never moved, or the sink's recording stopped"));
            return;
        }
    }
    report(pulled, results);
    reportAgainstFloors(pulled, floorSpin, bareMiB, results);
}

bool SpinBench::playOneGame(const MeasuredProgram &game, int pulls, SinkRecorder &tap, Pulls &pulled)
{
    LaunchedProgram played({game.program}, setup_.assetsDir);
    played.appendOutputTo(setup_.logFile);
    const auto frame = played.start()
        ? watch_.waitForFirstFrame(setup_.windowSize, played.startedAt() + FirstFrameWithin)
        : std::nullopt;
    if (!frame)
        return false;
    watch_.watchUntil(*frame + QuietStart);
    const ProcessProbe probe(pid_t(played.processId()));
    game_ = &probe;
    pulled.beforeFirstMiB.push_back(double(probe.residentBytes()) / (1024 * 1024));
    for (int pull = 0; pull < pulls; ++pull) {
        const auto spin = spinOnce(tap);
        if (!spin)
            return false;
        if (pull == 0)
            pulled.afterFirstMiB.push_back(double(probe.residentBytes()) / (1024 * 1024));
        (pull == 0 ? pulled.first : pulled.others).push_back(*spin);
    }
    game_ = nullptr;
    return true;
}

// Worst and median of the first pulls, 95th percentile, worst and median
// of the others.
void SpinBench::report(const Pulls &pulled, ResultTable &results) const
{
    const auto figures = [&](const std::function<double(const Spin &)> &of, double &worst) {
        std::vector<double> first, others;
        for (const Spin &spin : pulled.first)
            first.push_back(of(spin));
        for (const Spin &spin : pulled.others)
            others.push_back(of(spin));
        worst = std::max(*std::max_element(first.begin(), first.end()),
                         *std::max_element(others.begin(), others.end()));
        return QStringLiteral("first pull %1 (median %2); others p95 %3, worst %4 (median %5)")
            .arg(*std::max_element(first.begin(), first.end()), 0, 'f', 1)
            .arg(median(first), 0, 'f', 1)
            .arg(percentile(others, 95), 0, 'f', 1)
            .arg(*std::max_element(others.begin(), others.end()), 0, 'f', 1)
            .arg(median(others), 0, 'f', 1);
    };
    const auto add = [&](const QString &what, const QString &target, const QString &measured, bool met) {
        results.addCheck(QStringLiteral("Spin, %1: %2 (%3 + %4 pulls)")
                             .arg(setup_.game.name, what).arg(pulled.first.size()).arg(pulled.others.size()),
                         target, measured, met);
    };
    const bool allHeard = std::all_of(pulled.first.begin(), pulled.first.end(), [](const Spin &s) { return bool(s.soundMs); })
        && std::all_of(pulled.others.begin(), pulled.others.end(), [](const Spin &s) { return bool(s.soundMs); });
    double worst = 0;
    if (allHeard) {
        const QString sound = figures([](const Spin &s) { return s.soundMs->second; }, worst);
        add(QStringLiteral("spin sound at the sink after the click, ms"), QStringLiteral("≤ %1 ms").arg(SoundWithinMs),
            sound, worst <= SoundWithinMs);
    } else {
        add(QStringLiteral("spin sound at the sink after the click, ms"), QStringLiteral("≤ %1 ms").arg(SoundWithinMs),
            QStringLiteral("a pull was not heard"), false);
    }
    const QString firstFrame = figures([](const Spin &s) { return s.firstFrameMs; }, worst);
    double earliest = 1e9;
    for (const auto *spins : {&pulled.first, &pulled.others})
        for (const Spin &spin : *spins)
            earliest = std::min(earliest, spin.firstFrameMs);
    add(QStringLiteral("first reel frame after the click, ms"),
        QStringLiteral("%1 to %2 ms").arg(FirstFrameFromMs).arg(FirstFrameToMs), firstFrame,
        earliest >= FirstFrameFromMs && worst <= FirstFrameToMs);
    const QString stopError = figures([](const Spin &s) { return std::abs(s.stopMs - StopMs); }, worst);
    add(QStringLiteral("stop shown after the click, ms off 1500"), QStringLiteral("≤ %1 ms").arg(StopToleranceMs),
        stopError, worst <= StopToleranceMs);
    const QString cpu = figures([](const Spin &s) { return s.cpuPercent; }, worst);
    add(QStringLiteral("CPU from the click to the stop, % of a core"), QStringLiteral("≤ %1 %").arg(CpuTargetPercent),
        cpu, worst <= CpuTargetPercent);
    const QString frames = figures([](const Spin &s) { return double(s.animationFrames); }, worst);
    double fewest = 1e9;
    for (const auto *spins : {&pulled.first, &pulled.others})
        for (const Spin &spin : *spins)
            fewest = std::min(fewest, double(spin.animationFrames));
    add(QStringLiteral("animation frames shown"), QStringLiteral("%1 to %2").arg(FewestFrames).arg(MostFrames),
        frames, fewest >= FewestFrames && worst <= MostFrames);
}

// The game's CPU per spin against the floor spin's, its first pull's sound
// against the others', and its memory before and after the first pull
// against the bare window's.
void SpinBench::reportAgainstFloors(const Pulls &game, const Pulls &floorSpin, double bareMiB,
                                    ResultTable &results) const
{
    const auto cpuOf = [](const Pulls &pulled) {
        std::vector<double> all;
        for (const auto *spins : {&pulled.first, &pulled.others})
            for (const Spin &spin : *spins)
                all.push_back(spin.cpuPercent);
        return median(all);
    };
    const double gameCpu = cpuOf(game);
    const double floorCpu = cpuOf(floorSpin);
    results.addFigure(QStringLiteral("Spin, floor spin: CPU from the click to the stop, % of a core (median of %1 pulls)")
                          .arg(floorSpin.first.size() + floorSpin.others.size()),
                      QString::number(floorCpu, 'f', 2));
    results.addCheck(QStringLiteral("Spin, CPU per spin, game ÷ floor spin (medians)"),
                     QStringLiteral("≤ %1×").arg(FloorSpinCpuRatio, 0, 'f', 1),
                     QStringLiteral("%1 ÷ %2 % = %3×").arg(gameCpu, 0, 'f', 2).arg(floorCpu, 0, 'f', 2)
                         .arg(gameCpu / floorCpu, 0, 'f', 2),
                     gameCpu <= FloorSpinCpuRatio * floorCpu);

    const auto heard = [](const std::vector<Spin> &spins) {
        std::vector<double> ms;
        for (const Spin &spin : spins)
            if (spin.soundMs)
                ms.push_back(spin.soundMs->second);
        return ms;
    };
    const std::vector<double> first = heard(game.first);
    const std::vector<double> others = heard(game.others);
    if (first.size() == game.first.size() && others.size() == game.others.size()) {
        const double worstFirst = *std::max_element(first.begin(), first.end());
        const double othersP95 = percentile(others, 95);
        results.addCheck(QStringLiteral("Spin, first pull's spin sound beside the others' p95"),
                         QStringLiteral("≤ %1 ms later").arg(FirstSoundAfterOthersMs),
                         QStringLiteral("%1 ms (worst) beside %2 ms: %3 ms later")
                             .arg(worstFirst, 0, 'f', 1).arg(othersP95, 0, 'f', 1)
                             .arg(worstFirst - othersP95, 0, 'f', 1),
                         worstFirst - othersP95 <= FirstSoundAfterOthersMs);
    }

    if (bareMiB <= 0)
        return;
    const double before = median(game.beforeFirstMiB);
    const double after = median(game.afterFirstMiB);
    results.addCheck(QStringLiteral("Resident memory ÷ bare, a second after the first frame / after the first pull (medians)"),
                     QStringLiteral("≤ %1× both").arg(BareMemoryRatio, 0, 'f', 1),
                     QStringLiteral("%1 / %2 ÷ %3 MiB = %4× / %5×")
                         .arg(before, 0, 'f', 1).arg(after, 0, 'f', 1).arg(bareMiB, 0, 'f', 1)
                         .arg(before / bareMiB, 0, 'f', 2).arg(after / bareMiB, 0, 'f', 2),
                     std::max(before, after) <= BareMemoryRatio * bareMiB);
}

std::optional<SpinBench::Spin> SpinBench::spinOnce(SinkRecorder &tap)
{
    // Only this pull's sound is kept.
    if (!tap.startRecording())
        return std::nullopt;
    watch_.moveTo(WindowLayout::Pull.center());
    watch_.watchUntil(BenchClock::now() + std::chrono::milliseconds(200));
    watch_.press();
    // About as long as a finger holds a mouse button down.
    watch_.watchUntil(BenchClock::now() + std::chrono::milliseconds(80));
    watch_.takeDrawings();

    cpuSamples_ = {{BenchClock::now(), game_->cpuTime()}};
    const Instant click = watch_.release();
    while (BenchClock::now() < click + WatchTime) {
        watch_.watchUntil(BenchClock::now() + std::chrono::milliseconds(2));
        cpuSamples_.push_back({BenchClock::now(), game_->cpuTime()});
    }

    const std::vector<Instant> frames = reelFrames();
    if (frames.empty())
        return std::nullopt;
    // The last frame is the stop; the ones before it are the animation.
    Spin spin;
    spin.animationFrames = int(frames.size()) - 1;
    spin.stopMs = millisecondsBetween(click, frames.back());
    spin.firstFrameMs = millisecondsBetween(click, frames.front());
    spin.cpuPercent = std::chrono::duration<double>(cpuAt(frames.back()) - cpuSamples_.front().spent).count()
        / std::chrono::duration<double>(frames.back() - click).count() * 100;
    measureSound(tap, click, spin);

    QStringList times;
    for (const Instant frame : frames)
        times << QString::number(millisecondsBetween(click, frame), 'f', 1);
    QTextStream(stdout) << "pull: CPU " << spin.cpuPercent << " %, spin sound's start at the sink "
                        << (spin.soundMs ? QStringLiteral("%1 to %2 ms").arg(spin.soundMs->first, 0, 'f', 1)
                                               .arg(spin.soundMs->second, 0, 'f', 1)
                                         : QStringLiteral("not heard"))
                        << ", its loud part " << (spin.loudPartMs ? QString::number(*spin.loudPartMs, 'f', 1) : QString()) << " ms"
                        << "; reel frames at (ms after the click) " << times.join(QLatin1Char(' '))
                        << Qt::endl;
    return spin;
}

// Drawings into the reels, grouped into the frames they belong to.
std::vector<Instant> SpinBench::reelFrames()
{
    std::vector<Instant> frames;
    Instant last;
    for (const Drawing &drawing : watch_.takeDrawings()) {
        if (!drawing.area.intersects(ReelsArea))
            continue;
        if (frames.empty() || drawing.at - last > SameFrame)
            frames.push_back(drawing.at);
        last = drawing.at;
    }
    return frames;
}

// The game's processor time as first read at or after the moment.
std::chrono::nanoseconds SpinBench::cpuAt(Instant moment) const
{
    const auto sample = std::find_if(cpuSamples_.begin(), cpuSamples_.end(),
                                     [moment](const CpuSample &taken) { return taken.at >= moment; });
    return (sample == cpuSamples_.end() ? cpuSamples_.back() : *sample).spent;
}

void SpinBench::measureSound(const SinkRecorder &tap, Instant click, Spin &spin) const
{
    const auto loud = tap.recording().firstSampleAtLeast(LoudLevel, tap.firstSampleAfter(click));
    if (!soundLead_ || !loud || *loud < *soundLead_)
        return;
    // The sound begins quietly: its start is found from its first loud
    // sample, which lies as far into the recording as into the file.
    if (const auto start = tap.arrivalOf(*loud - *soundLead_)) {
        spin.soundMs = std::pair(millisecondsBetween(click, start->earliest),
                                 millisecondsBetween(click, start->latest));
    }
    if (const auto loudPart = tap.arrivalOf(*loud))
        spin.loudPartMs = millisecondsBetween(click, loudPart->latest);
}
