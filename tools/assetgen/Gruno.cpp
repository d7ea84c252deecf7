// SPDX-License-Identifier: GPL-3.0-or-later

#include "ArtStyle.h"
#include "CreatureArt.h"
#include "CreatureKit.h"

using namespace CreatureKit;

namespace {

constexpr QRgb skin = ArtStyle::gold;
constexpr QRgb limbs = 0xfff0a81c;
constexpr QRgb crownGold = 0xffffe066;
constexpr QRgb gem = 0xffe8364f;

QPainterPath crown()
{
    QPainterPath shape;
    shape.moveTo(21, 35);
    shape.lineTo(18, 17);
    shape.lineTo(27.5, 26);
    shape.lineTo(35, 12);
    shape.lineTo(42.5, 26);
    shape.lineTo(52, 17);
    shape.lineTo(49, 35);
    shape.quadTo(35, 31, 21, 35);
    shape.closeSubpath();
    return shape;
}

} // namespace

void CreatureArt::paintGruno(QPainter &painter)
{
    groundShadow(painter, {35, 83}, 46);

    // Arms thrown up in delight, behind the body.
    for (const qreal side : {-1.0, 1.0}) {
        QPainterPath arm;
        arm.moveTo(35 + side * 19, 52);
        arm.quadTo(35 + side * 29, 48, 35 + side * 29, 36);
        QPen outline = outlinePen(painter, 7.5);
        painter.setPen(outline);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(arm);
        outline.setColor(QColor::fromRgba(limbs));
        outline.setWidthF(outline.widthF() - 3.6);
        painter.setPen(outline);
        painter.drawPath(arm);
        part(painter, ellipse({35 + side * 29, 34}, 4.2, 4.2), limbs);
    }
    part(painter, ellipse({26, 79}, 7.5, 4.5), limbs);
    part(painter, ellipse({44, 79}, 7.5, 4.5), limbs);

    body(painter, ellipse({35, 55}, 24, 23.5), skin);

    part(painter, crown(), crownGold);
    painter.setPen(outlinePen(painter, 1.2));
    painter.setBrush(QColor::fromRgba(gem));
    for (const QPointF tip : {QPointF(18, 17), QPointF(35, 12), QPointF(52, 17)})
        painter.drawEllipse(tip, 2.6, 2.6);
    painter.drawEllipse(QPointF(35, 29), 2.2, 2.2);

    eye(painter, {.centre = {27, 49}, .radius = 6.5, .gaze = {0.2, -0.4}});
    eye(painter, {.centre = {43, 49}, .radius = 6.5, .gaze = {0.2, -0.4}});
    cheeks(painter, {17.5, 60}, {52.5, 60}, 4);

    QPainterPath grin;
    grin.moveTo(23, 60);
    grin.quadTo(35, 63, 47, 60);
    grin.cubicTo(46, 71, 39, 73.5, 35, 73.5);
    grin.cubicTo(31, 73.5, 24, 71, 23, 60);
    grin.closeSubpath();
    openMouth(painter, grin);

    sparkle(painter, {9, 20}, 5);
    sparkle(painter, {62, 18}, 4);
    sparkle(painter, {56, 6}, 2.5);
}
