// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MachineState.h"
#include "ReelFaces.h"

#include <vector>

// Remembers every creature put on a reel, turning or stopped, and how the
// watched machine stood at that moment.
class RecordingReelFaces final : public ReelFaces {
public:
    struct Shown {
        int reel;
        SymbolCode creature;
        bool stopped;
        MachineState machineWhenShown;
    };

    explicit RecordingReelFaces(const MachineState *watched = nullptr) : watched_(watched) {}

    void showTurning(int reel, SymbolCode creature) override { record(reel, creature, false); }
    void showStopped(int reel, SymbolCode creature) override { record(reel, creature, true); }

    std::vector<Shown> shown;

private:
    void record(int reel, SymbolCode creature, bool stopped)
    {
        shown.push_back({reel, creature, stopped, watched_ ? *watched_ : MachineState{}});
    }

    const MachineState *watched_;
};
