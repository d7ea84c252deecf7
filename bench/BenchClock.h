// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>

// Every moment the benchmark notes comes from one monotonic clock, so times
// taken by different parts (the X server's events, the sound arriving, the
// programs started) can be subtracted from one another.
using BenchClock = std::chrono::steady_clock;
using Instant = BenchClock::time_point;

inline double millisecondsBetween(Instant from, Instant to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}
