// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SymbolCode.h"

// The three reels, as the draws change them; reel is 1, 2 or 3.
class ReelFaces {
public:
    virtual ~ReelFaces() = default;
    // A frame of a turning reel: a creature flashes past.
    virtual void showTurning(int reel, SymbolCode creature) = 0;
    // The creature the reel stops on.
    virtual void showStopped(int reel, SymbolCode creature) = 0;
};
