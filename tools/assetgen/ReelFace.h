// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SymbolCode.h"

#include <QImage>
#include <QPainter>

// A creature on its piece of reel strip: the picture a reel shows.
namespace ReelFace {

// Draws into the 70 x 90 frame of the painter's coordinates.
void paint(QPainter &painter, SymbolCode creature);

// The strip alone, for a reel that could show anything.
void paintStrip(QPainter &painter);

// The 70 x 90 picture, in full colour, at `ratio` device pixels to a pixel.
QImage image(SymbolCode creature, int ratio);

} // namespace ReelFace
