// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SpinWatch.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <functional>

// A pull of the game watched through screenshots of its whole main window,
// as the tests on a Wayland desktop see it, where no X server can be asked:
// SpinWatch's shots from before the pull until the reels have rested a while.
class WatchedPull {
public:
    // The main window's content as the screen shows it; null if it could
    // not be taken.
    using Shot = SpinWatch::Shot;

    // The reels as the window shows them with the same face on all three: the
    // later ones cover the edge of the earlier ones.
    static QImage reelsShowing(const QImage &face, const QImage &background);

    // Takes the first shot, then pulls and watches. The pull returns false
    // if it could not be made.
    WatchedPull(const std::function<bool()> &pull, const Shot &shot);

    // Empty when the pull went as a pull goes: the reels changed while they
    // spun and the message said so, then they stopped 1.5 s after the pull
    // and stood still, the message gave the result, the jackpot grew and the
    // credits changed (unless the reels show threeOgglesbys, the one result
    // that costs nothing); otherwise what was wrong.
    QString fault(const QImage &threeOgglesbys) const;

private:
    SpinWatch watch_;
};
