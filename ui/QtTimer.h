// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Timer.h"

#include <functional>

class QObject;
class QTimer;

// A window timer, owned by its window and named like it. Precise, because
// the stop must come 1500 ms after the pull: a coarse timer may fire
// several percent early.
class QtTimer final : public Timer {
public:
    QtTimer(QObject &window, const char *name, int intervalMs, std::function<void()> onTick);

    void arm() override;
    void disarm() override;
    bool isArmed() const override;

private:
    QTimer *timer_;
};
