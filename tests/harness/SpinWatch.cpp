// SPDX-License-Identifier: GPL-3.0-or-later

#include "SpinWatch.h"

#include "WindowLayout.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// The stop comes 1.5 s after the pull; a loaded machine may take much longer
// to show it, and a game that never stops fails here.
constexpr qint64 StopWithinMs = 20000;
constexpr qint64 StopAfterPullMs = 1500;
constexpr qint64 StopToleranceMs = 60;
// The reels first change at the animation's first tick, 50 ms after the pull.
constexpr qint64 FirstTickMs = 50;
// Shots in a row that show the same reels, the last with the result's
// message, before the watch takes the reels as resting.
constexpr int SameShotsToRest = 3;
// The behaviour watched after the stop: the reels stay as they are for
// this long.
constexpr qint64 StillForMs = 500;

bool reelsDiffer(const QImage &one, const QImage &other)
{
    return one.copy(WindowLayout::Reels) != other.copy(WindowLayout::Reels);
}

bool messagesDiffer(const QImage &one, const QImage &other)
{
    return one.copy(WindowLayout::MessageLine) != other.copy(WindowLayout::MessageLine);
}

} // namespace

SpinWatch::SpinWatch(const std::function<bool()> &pull, const Shot &shot,
                     const std::function<void()> &midSpin)
    : before_(shot())
{
    allShotsTaken_ = !before_.isNull();
    sincePull_.start();
    pulled_ = pull();
    pullTook_ = sincePull_.elapsed();
    if (pulled_ && allShotsTaken_)
        watch(shot, midSpin);
    if (stopped())
        watchStill(shot);
}

// The message the reels turn under is known once they have changed twice:
// the shot between the two changes was taken while they turned.
void SpinWatch::watch(const Shot &shot, const std::function<void()> &midSpin)
{
    QImage last = before_;
    qint64 lastFrom = 0;
    QImage lastChanged;
    int sameShots = 1;
    bool midSpinDone = !midSpin;
    while (sincePull_.elapsed() < StopWithinMs) {
        // The test's own work goes on meanwhile, such as reading what the
        // game writes on standard error.
        QCoreApplication::processEvents();
        const qint64 from = sincePull_.elapsed();
        const QImage next = shot();
        const qint64 by = sincePull_.elapsed();
        if (next.isNull()) {
            allShotsTaken_ = false;
            return;
        }
        if (reelsDiffer(next, last)) {
            if (changes_ == 0)
                spinStartedBy_ = by;
            else
                spinning_ = lastChanged;
            ++changes_;
            lastChanged = next;
            lastTurningFrom_ = lastFrom;
            stoppedBy_ = by;
            sameShots = 1;
        } else if (++sameShots >= SameShotsToRest && !spinning_.isNull() && messagesDiffer(next, spinning_)) {
            resting_ = next;
            return;
        }
        if (!midSpinDone) {
            midSpinDone = true;
            midSpin();
        }
        last = next;
        lastFrom = from;
    }
}

void SpinWatch::watchStill(const Shot &shot)
{
    const qint64 restingAt = sincePull_.elapsed();
    stillAfterwards_ = true;
    while (stillAfterwards_ && sincePull_.elapsed() - restingAt < StillForMs) {
        QCoreApplication::processEvents();
        const QImage next = shot();
        allShotsTaken_ = allShotsTaken_ && !next.isNull();
        stillAfterwards_ = !next.isNull() && !reelsDiffer(next, resting_);
    }
}

// The game pulled no earlier than the pull's call began, and no later than
// both the call's end and the animation's first tick allow. The stop lies
// between the last shot that showed the reels before it and the first
// that showed them after.
bool SpinWatch::stoppedOnTime() const
{
    const qint64 pulledBy = std::min(pullTook_, spinStartedBy_ - FirstTickMs);
    return stopped() && stoppedBy_ >= StopAfterPullMs - StopToleranceMs
           && lastTurningFrom_ - pulledBy <= StopAfterPullMs + StopToleranceMs;
}
