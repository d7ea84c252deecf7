// SPDX-License-Identifier: GPL-3.0-or-later

#include "CreatureArt.h"
#include "CreatureKit.h"

#include <array>

using namespace CreatureKit;

namespace {

constexpr QRgb skin = 0xff968a7e;
constexpr QRgb limbs = 0xff7a6d62;
constexpr QRgb wart = 0xff7d7064;
constexpr QRgb brow = 0xff3a2e2a;
constexpr QRgb cloud = 0xffb4bccb;
constexpr QRgb rain = 0xff5b8fd9;

QPainterPath lumpyBody()
{
    QPainterPath shape;
    shape.moveTo(11, 71);
    shape.cubicTo(8, 52, 16, 39, 35, 39);
    shape.cubicTo(54, 39, 62, 52, 59, 71);
    shape.cubicTo(58, 80, 50, 81, 35, 81);
    shape.cubicTo(20, 81, 12, 80, 11, 71);
    shape.closeSubpath();
    return shape;
}

QPainterPath rainCloud()
{
    QPainterPath shape = ellipse({26, 20}, 8, 7);
    shape = shape.united(ellipse({36, 15}, 9, 8.5));
    shape = shape.united(ellipse({45, 20}, 7.5, 6.5));
    QPainterPath base;
    base.addRoundedRect(QRectF(19, 18, 33, 9), 4.5, 4.5);
    return shape.united(base);
}

QPainterPath drop(QPointF tip)
{
    QPainterPath shape;
    shape.moveTo(tip);
    shape.cubicTo(tip + QPointF(2.6, 4), tip + QPointF(2.6, 6.5), tip + QPointF(0, 6.5));
    shape.cubicTo(tip + QPointF(-2.6, 6.5), tip + QPointF(-2.6, 4), tip);
    shape.closeSubpath();
    return shape;
}

} // namespace

void CreatureArt::paintOgglesby(QPainter &painter)
{
    groundShadow(painter, {35, 84}, 52);

    part(painter, rainCloud(), cloud);
    for (const QPointF tip : {QPointF(28, 29.5), QPointF(40, 30.5)})
        part(painter, drop(tip), rain);

    // Ears hanging down like wet laundry.
    part(painter, ellipse({11, 55}, 5.5, 11, 28), limbs);
    part(painter, ellipse({59, 55}, 5.5, 11, -28), limbs);
    part(painter, ellipse({26, 81}, 7.5, 3.5), limbs);
    part(painter, ellipse({44, 81}, 7.5, 3.5), limbs);
    body(painter, lumpyBody(), skin);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(wart));
    constexpr std::array<QPointF, 3> warts{QPointF(17, 63), QPointF(53, 67), QPointF(47, 43.5)};
    for (const QPointF &spot : warts)
        painter.drawEllipse(spot, 1.6, 1.6);

    // Heavy, tired lids and bags under the eyes.
    eye(painter, {.centre = {26, 56}, .radius = 5.5, .gaze = {0, 0.45}, .lid = 0.5, .lidTilt = -8, .lidColour = skin});
    eye(painter, {.centre = {44, 56}, .radius = 5.5, .gaze = {0, 0.45}, .lid = 0.5, .lidTilt = -8, .lidColour = skin, .mirrored = true});
    painter.setPen(outlinePen(painter, 1.2));
    painter.setBrush(Qt::NoBrush);
    for (const qreal x : {26.0, 44.0}) {
        QPainterPath bag;
        bag.moveTo(x - 4.5, 63);
        bag.quadTo(x, 65.5, x + 4.5, 63);
        painter.drawPath(bag);
    }

    // One furrowed brow across both eyes.
    QPainterPath furrow;
    furrow.moveTo(18, 46.5);
    furrow.quadTo(27, 46, 35, 51);
    furrow.quadTo(43, 46, 52, 46.5);
    QPen browPen(QColor::fromRgba(brow), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(browPen);
    painter.drawPath(furrow);

    QPainterPath frown;
    frown.moveTo(26, 74);
    frown.quadTo(35, 66, 44, 74);
    painter.setPen(outlinePen(painter, 2));
    painter.drawPath(frown);
    QPainterPath tooth;
    tooth.moveTo(36.5, 69.5);
    tooth.lineTo(40.5, 70.6);
    tooth.lineTo(38, 74);
    tooth.closeSubpath();
    painter.setPen(outlinePen(painter, 1.0));
    painter.setBrush(Qt::white);
    painter.drawPath(tooth);
}
