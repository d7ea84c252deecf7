// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ReelFaces.h"

// Where a calm spin's frames go that it draws but does not show.
class UnseenFrames final : public ReelFaces {
public:
    void showTurning(int, SymbolCode) override {}
    void showStopped(int, SymbolCode) override {}
};
