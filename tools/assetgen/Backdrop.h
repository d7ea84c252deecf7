// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPainter>
#include <QRectF>

// The night sky behind both windows' panels, and the game's title on it.
namespace Backdrop {

// A night-blue gradient with a sprinkle of faint stars, none of them inside
// the calm area.
void paintSky(QPainter &painter, const QRectF &area, const QRectF &calm = {});

// "The", "QUORVELS" and "Slot Machine" stacked and centred in the box.
void paintStackedTitle(QPainter &painter, const QRectF &box);

// The gold lettering of the title: an outline, a drop shadow and a gradient.
void paintGoldText(QPainter &painter, const QPainterPath &text, qreal edgeWidth);

// Light lettering with a dark edge, for captions on the sky.
void paintCreamText(QPainter &painter, const QPainterPath &text, qreal edgeWidth);

} // namespace Backdrop
