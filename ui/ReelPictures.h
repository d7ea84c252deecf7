// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ReelFaces.h"

#include <array>

class QLabel;
class PictureLoader;

// The three reels of the window, each picture read from its file when shown.
// A screen reader hears of a reel twice a spin: that it turns, at its first
// frame, and the creature it stops on; the frames in between change only
// the picture.
class ReelPictures final : public ReelFaces {
public:
    ReelPictures(std::array<QLabel *, 3> reels, const PictureLoader &loader);
    void showTurning(int reel, SymbolCode creature) override;
    void showStopped(int reel, SymbolCode creature) override;

private:
    struct Reel {
        QLabel *box;
        bool turning = false;
    };

    Reel &reelAt(int reel);
    bool show(const Reel &reel, SymbolCode creature) const;

    std::array<Reel, 3> reels_;
    const PictureLoader &loader_;
};
