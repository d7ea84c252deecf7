// SPDX-License-Identifier: GPL-3.0-or-later

#include "LocalTimeOfDayClock.h"

#include <chrono>
#include <ctime>

float LocalTimeOfDayClock::secondsSinceMidnight()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t wholeSeconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&wholeSeconds, &local);
    // std::tm holds whole seconds only, so the part lost in the conversion is worked out here and
    // added back.
    const double fraction =
        duration<double>(now - system_clock::from_time_t(wholeSeconds)).count();
    // Half a second past noon gives 43200.5; the sum is made in double and narrowed once.
    return static_cast<float>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec
                              + fraction);
}
