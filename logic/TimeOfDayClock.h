// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where the reel draws take their seed from.
class TimeOfDayClock {
public:
    virtual ~TimeOfDayClock() = default;
    // Seconds since local midnight, fraction included.
    virtual float secondsSinceMidnight() = 0;
};
