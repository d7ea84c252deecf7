// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TimeOfDayClock.h"

// A clock that moves on by a step at every read, so each seed tells which
// read it came from, and that counts its reads.
class SteppingClock final : public TimeOfDayClock {
public:
    explicit SteppingClock(float start = 36000.0f, float step = 0.25f) : next_(start), step_(step) {}

    float secondsSinceMidnight() override
    {
        ++reads;
        const float now = next_;
        next_ += step_;
        return now;
    }

    int reads = 0;

private:
    float next_;
    float step_;
};
