// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A periodic timer of the main window, ticking on its event thread.
class Timer {
public:
    virtual ~Timer() = default;
    // Arming a timer that is already armed keeps its schedule.
    virtual void arm() = 0;
    virtual void disarm() = 0;
    virtual bool isArmed() const = 0;
};
