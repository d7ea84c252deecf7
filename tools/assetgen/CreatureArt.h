// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SymbolCode.h"

#include <QPainter>
#include <QSizeF>

// The six creatures of the reels, each drawn in the 70 x 90 frame of a reel
// picture (scale the painter to draw one elsewhere). They stand on a ground
// line near the bottom and leave the edges free for the reel strip.
namespace CreatureArt {

inline constexpr QSizeF frame{70, 90};

void paint(QPainter &painter, SymbolCode creature);

// Golden and crowned: the jackpot.
void paintGruno(QPainter &painter);
// Turquoise, tall, with long ears.
void paintDovo(QPainter &painter);
// Pink and one-eyed, floating on four curly tentacles.
void paintPela(QPainter &painter);
// Violet, flame-shaped with a curled tip, up to something.
void paintVorla(QPainter &painter);
// Small, green, with a sprout on its head.
void paintTuppet(QPainter &painter);
// Grey, squat and grumpy under his own rain cloud; never pays.
void paintOgglesby(QPainter &painter);

} // namespace CreatureArt
