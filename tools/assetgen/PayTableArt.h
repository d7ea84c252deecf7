// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPainter>
#include <QRectF>

// The painted pay table: a card with one row per winning line, each showing
// small reel pictures of its creatures and what it pays per credit bet.
namespace PayTableArt {

void paint(QPainter &painter, const QRectF &card);

} // namespace PayTableArt
