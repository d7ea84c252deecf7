// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TimeOfDayClock.h"

// The wall clock in the player's own time zone.
class LocalTimeOfDayClock final : public TimeOfDayClock {
public:
    float secondsSinceMidnight() override;
};
