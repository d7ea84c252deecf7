// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TimeOfDayClock.h"

// A time of day that never moves: draws seeded from it repeat exactly, as
// they do in a simulation run again from the same seed or in a test.
class FixedTimeOfDayClock final : public TimeOfDayClock {
public:
    // By default half a second past noon, a time with a fraction as the real
    // clock gives.
    explicit FixedTimeOfDayClock(float seconds = 43200.5f) : seconds_(seconds) {}
    float secondsSinceMidnight() override { return seconds_; }

private:
    float seconds_;
};
