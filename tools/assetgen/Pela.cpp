// SPDX-License-Identifier: GPL-3.0-or-later

#include "CreatureArt.h"
#include "CreatureKit.h"

using namespace CreatureKit;

namespace {

constexpr QRgb skin = 0xffff6fae;
constexpr QRgb tentacle = 0xffe8559a;
constexpr QRgb spots = 0xffffb3d6;

QPainterPath dome()
{
    QPainterPath shape;
    shape.moveTo(8, 50);
    shape.cubicTo(8, 11, 62, 11, 62, 50);
    // A scalloped hem, four waves from right to left.
    constexpr int waves = 4;
    constexpr qreal waveWidth = 54.0 / waves;
    for (int wave = 0; wave < waves; ++wave) {
        const qreal right = 62 - wave * waveWidth;
        shape.quadTo(right - waveWidth / 2, 59, right - waveWidth, 50);
    }
    shape.closeSubpath();
    return shape;
}

void curl(QPainter &painter, QPointF root, qreal sway, qreal length)
{
    QPainterPath stroke;
    stroke.moveTo(root);
    stroke.cubicTo(root + QPointF(sway, length * 0.35), root + QPointF(-sway, length * 0.65), root + QPointF(sway * 0.6, length));
    stroke.quadTo(root + QPointF(sway * 1.4, length + 3), root + QPointF(sway * 1.6, length - 2));
    QPen edge = outlinePen(painter, 7);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(edge);
    painter.drawPath(stroke);
    edge.setColor(QColor::fromRgba(tentacle));
    edge.setWidthF(edge.widthF() - 3.4);
    painter.setPen(edge);
    painter.drawPath(stroke);
}

} // namespace

void CreatureArt::paintPela(QPainter &painter)
{
    groundShadow(painter, {35, 84}, 40);

    curl(painter, {15, 51}, -5, 24);
    curl(painter, {28, 54}, -3, 27);
    curl(painter, {42, 54}, 3, 27);
    curl(painter, {55, 51}, 5, 24);

    body(painter, dome(), skin);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(spots));
    painter.drawEllipse(QPointF(16, 36), 3, 3);
    painter.drawEllipse(QPointF(54, 34), 2.5, 2.5);
    painter.drawEllipse(QPointF(52, 44), 1.8, 1.8);
    painter.drawEllipse(QPointF(20, 44), 1.6, 1.6);

    eye(painter, {.centre = {35, 37}, .radius = 10.5, .gaze = {-0.15, 0.25}});
    cheeks(painter, {22, 48}, {48, 48}, 3.5);

    QPainterPath mouth;
    mouth.addEllipse(QPointF(35, 52), 3, 2.4);
    openMouth(painter, mouth);
}
