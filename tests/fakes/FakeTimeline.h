// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "EventLog.h"
#include "Timer.h"

#include <functional>
#include <list>
#include <string>

// Virtual time for the spin timers. Armed timers tick when the test advances
// the clock, earliest first; timers due at the same moment tick in the order
// they were made, as the window's own timers do.
class FakeTimeline {
public:
    class FakeTimer final : public Timer {
    public:
        FakeTimer(FakeTimeline &timeline, int intervalMs) : timeline_(timeline), intervalMs_(intervalMs) {}

        void arm() override
        {
            if (armed_)
                return;
            armed_ = true;
            dueMs = timeline_.nowMs() + intervalMs_;
        }
        void disarm() override { armed_ = false; }
        bool isArmed() const override { return armed_; }

        std::function<void()> onTick;
        int dueMs = 0;

    private:
        friend class FakeTimeline;
        FakeTimeline &timeline_;
        int intervalMs_;
        bool armed_ = false;
    };

    explicit FakeTimeline(EventLog &log) : log_(log) {}

    FakeTimer &makeTimer(int intervalMs) { return timers_.emplace_back(*this, intervalMs); }

    int nowMs() const { return log_.nowMs; }

    // Runs every tick due up to and including the given moment.
    void advanceTo(int ms)
    {
        while (FakeTimer *next = nextDue(ms)) {
            log_.nowMs = next->dueMs;
            next->dueMs += next->intervalMs_;
            next->onTick();
        }
        log_.nowMs = ms;
    }

private:
    FakeTimer *nextDue(int limitMs)
    {
        FakeTimer *earliest = nullptr;
        for (auto &timer : timers_)
            if (timer.armed_ && timer.dueMs <= limitMs && (!earliest || timer.dueMs < earliest->dueMs))
                earliest = &timer;
        return earliest;
    }

    EventLog &log_;
    std::list<FakeTimer> timers_;
};
