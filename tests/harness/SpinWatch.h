// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QElapsedTimer>
#include <QImage>

#include <functional>

// A pull watched through shots of the game's main window, taken one after
// another as fast as they come: the reels change while they spin, the
// message line leaves "Spinning" when they stop, and from then on they stand
// still. The watch waits for that event, not for a time, so a slow machine
// makes it longer, never wrong; it gives up only after a generous deadline.
class SpinWatch {
public:
    // The main window's content as the screen shows it; null if it could
    // not be taken.
    using Shot = std::function<QImage()>;

    // Takes a shot, pulls, takes another, runs midSpin, and watches. The pull
    // returns false if it could not be made.
    SpinWatch(const std::function<bool()> &pull, const Shot &shot, const std::function<void()> &midSpin = {});

    bool pulled() const { return pulled_; }
    bool allShotsTaken() const { return allShotsTaken_; }
    // How often the reels changed from one shot to the next.
    int changes() const { return changes_; }
    // Whether the message left what it showed while the reels turned and
    // the reels then stood still over a few shots and half a second.
    bool stopped() const { return !resting_.isNull(); }
    bool stillAfterwards() const { return stillAfterwards_; }
    // Whether the reels' last change came 1.5 s after the pull, give or take
    // 60 ms, as far as the shots around it can tell.
    bool stoppedOnTime() const;

    // Whole shots: before the pull, while the reels turned, once they rest.
    const QImage &before() const { return before_; }
    const QImage &spinning() const { return spinning_; }
    const QImage &resting() const { return resting_; }

private:
    void watch(const Shot &shot, const std::function<void()> &midSpin);
    void watchStill(const Shot &shot);

    bool pulled_ = false;
    bool allShotsTaken_ = true;
    int changes_ = 0;
    bool stillAfterwards_ = false;
    // In ms from the start of the pull: when the pull's own call had ended,
    // when the first shot showing the turned reels was done, when the last
    // shot before the reels' last change began, and when the first after it
    // was done.
    QElapsedTimer sincePull_;
    qint64 pullTook_ = 0;
    qint64 spinStartedBy_ = 0;
    qint64 lastTurningFrom_ = 0;
    qint64 stoppedBy_ = 0;
    QImage before_;
    QImage spinning_;
    QImage resting_;
};
