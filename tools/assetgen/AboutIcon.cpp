// SPDX-License-Identifier: GPL-3.0-or-later

#include "AboutIcon.h"

#include "ArtStyle.h"
#include "Canvas.h"
#include "TextOutline.h"

#include <QPainter>
#include <QRadialGradient>

namespace AboutIcon {

QImage image(int ratio)
{
    constexpr int side = 32;
    const QPointF centre(side / 2.0, side / 2.0);
    QImage picture = canvas(QSize(side, side), ratio, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);

    QRadialGradient coin(centre - QPointF(4, 5), 18);
    coin.setColorAt(0, QColor(0xff, 0xf0, 0x9a));
    coin.setColorAt(0.6, QColor::fromRgba(ArtStyle::gold));
    coin.setColorAt(1, QColor::fromRgba(ArtStyle::goldDeep));
    painter.setPen(QPen(QColor::fromRgba(ArtStyle::ink), 1.5));
    painter.setBrush(coin);
    painter.drawEllipse(centre, 14.5, 14.5);
    painter.setPen(QPen(QColor(0xc2, 0x78, 0x00), 1.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, 11, 11);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(ArtStyle::ink));
    painter.drawPath(TextOutline::centredIn(QStringLiteral("i"), TextOutline::Face::Bold, 20,
                                            QRectF(0, 0, side, side)));
    painter.end();
    return straightAlpha(picture);
}

} // namespace AboutIcon
