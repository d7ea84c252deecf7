// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReelFace.h"

#include "Canvas.h"
#include "CreatureArt.h"

#include <QLinearGradient>

namespace ReelFace {

void paintStrip(QPainter &painter)
{
    const QRectF strip(QPointF(0, 0), CreatureArt::frame);
    // Lit in the middle and shaded towards the top and bottom, as the
    // strip curves round the drum.
    QLinearGradient drum(strip.topLeft(), strip.bottomLeft());
    drum.setColorAt(0, QColor(0xb3, 0xa8, 0x96));
    drum.setColorAt(0.2, QColor(0xf1, 0xe8, 0xd6));
    drum.setColorAt(0.5, QColor(0xff, 0xfb, 0xf0));
    drum.setColorAt(0.8, QColor(0xf1, 0xe8, 0xd6));
    drum.setColorAt(1, QColor(0xb3, 0xa8, 0x96));
    painter.fillRect(strip, drum);

    // Dark edges, softened inwards, part the reel from its neighbours.
    const QColor edge(0x3a, 0x31, 0x50);
    const QColor shade(0x3a, 0x31, 0x50, 60);
    painter.fillRect(QRectF(0, 0, 2, strip.height()), edge);
    painter.fillRect(QRectF(2, 0, 2, strip.height()), shade);
    painter.fillRect(QRectF(strip.width() - 4, 0, 2, strip.height()), shade);
    painter.fillRect(QRectF(strip.width() - 2, 0, 2, strip.height()), edge);
}

void paint(QPainter &painter, SymbolCode creature)
{
    paintStrip(painter);
    CreatureArt::paint(painter, creature);
}

QImage image(SymbolCode creature, int ratio)
{
    QImage face = canvas(CreatureArt::frame.toSize(), ratio);
    QPainter painter(&face);
    paint(painter, creature);
    return face;
}

} // namespace ReelFace
