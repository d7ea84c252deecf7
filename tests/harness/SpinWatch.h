// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QElapsedTimer>

// When the tests look at a spin, counted from the pull: six looks 200 ms
// apart while the reels turn, then two after the stop, which comes 1.5 s
// after the pull, by when the reels rest. Six looks see the reels change
// at least twice even where the desktop asks for less animation, when a
// new picture comes only every 400 ms.
class SpinWatch {
public:
    static constexpr int Looks = 6;

    // Starts counting: make it right after the pull.
    SpinWatch();

    // Each waits for its moment, or returns at once if it has passed.
    void waitForLook(int look) const; // 1 to Looks
    void waitUntilResting() const;
    void waitUntilStillResting() const;

private:
    void waitUntil(qint64 ms) const;

    QElapsedTimer sincePull_;
};
