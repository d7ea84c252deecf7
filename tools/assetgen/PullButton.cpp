// SPDX-License-Identifier: GPL-3.0-or-later

#include "PullButton.h"

#include "ArtStyle.h"
#include "Canvas.h"
#include "TextOutline.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace PullButton {

namespace {

constexpr QSize size{200, 50};
// The button's raised edge; pressed, it sinks until only a sliver shows.
constexpr qreal raisedBy = 4;
constexpr qreal pressedTravel = 3;
const QRectF socket(4, 6, 192, 40);
constexpr qreal corner = 15;

QPainterPath rounded(const QRectF &rect)
{
    QPainterPath path;
    path.addRoundedRect(rect, corner, corner);
    return path;
}

} // namespace

QImage image(Face face, int ratio)
{
    const bool pressed = face == Face::Pressed;
    // Pressed, the whole face is darker and sits lower and a pixel to the right.
    const int darkening = pressed ? 125 : 100;
    const QPointF travel = pressed ? QPointF(1, pressedTravel) : QPointF(0, 0);

    QImage picture = canvas(size, ratio);
    picture.fill(QColor::fromRgba(ArtStyle::panelBlue));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);

    const QPen ink(QColor(0x14, 0x4d, 0x1c), 2);
    painter.setPen(ink);
    painter.setBrush(QColor(0x1f, 0x6e, 0x2a).darker(darkening));
    painter.drawPath(rounded(socket));

    const QRectF top = socket.translated(QPointF(0, -raisedBy) + travel);
    QLinearGradient fill(top.topLeft(), top.bottomLeft());
    fill.setColorAt(0, QColor(0x8c, 0xe8, 0x6e).darker(darkening));
    fill.setColorAt(0.5, QColor(0x4c, 0xc2, 0x45).darker(darkening));
    fill.setColorAt(1, QColor(0x2f, 0x9a, 0x36).darker(darkening));
    painter.setBrush(fill);
    painter.drawPath(rounded(top));

    // A gloss over the upper half, fainter when pressed.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, pressed ? 35 : 70));
    painter.drawPath(rounded(top.adjusted(5, 3, -5, -top.height() * 0.5)));

    const QPainterPath label = TextOutline::centredIn(QStringLiteral("PULL!"), TextOutline::Face::Bold, 28, top);
    QPen letterEdge(QColor(0x14, 0x4d, 0x1c), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(letterEdge);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(label.translated(1, 1.5));
    painter.drawPath(label);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xff, 0xfd, 0xe8).darker(pressed ? 110 : 100));
    painter.drawPath(label);
    return picture;
}

} // namespace PullButton
