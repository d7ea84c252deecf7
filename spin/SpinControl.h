// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SpinWiring.h"

// Runs a spin from the pull to the scored result.
class SpinControl {
public:
    explicit SpinControl(const SpinWiring &wiring);

    // The window opens with the stop timer and the stopper armed; the
    // stopper's first two ticks switch both off, so nothing is scored.
    void windowOpened();

    void pull();
    void animationTick(); // a frame of the turning reels, shown or, calmer, only drawn
    void stopTick();      // the reels stop and the result is scored
    void stopperTick();   // switches the stop timer off, then itself

private:
    SpinWiring wiring_;
    int ticksThisSpin_ = 0;
};
