// SPDX-License-Identifier: GPL-3.0-or-later

#include "CreatureArt.h"
#include "CreatureKit.h"

using namespace CreatureKit;

namespace {

constexpr QRgb skin = 0xff27b9c4;
constexpr QRgb earInside = 0xffa8eef0;
constexpr QRgb belly = 0xffc4f4f2;
constexpr QRgb limbs = 0xff1a93a3;

void ear(QPainter &painter, QPointF centre, qreal degrees)
{
    part(painter, ellipse(centre, 6.5, 17, degrees), skin);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(earInside));
    painter.drawPath(ellipse(centre + QPointF(0, 2), 3, 11, degrees));
}

} // namespace

void CreatureArt::paintDovo(QPainter &painter)
{
    groundShadow(painter, {35, 83}, 42);

    ear(painter, {23, 23}, -18);
    ear(painter, {47, 23}, 18);
    part(painter, ellipse({27, 79}, 7, 4.5), limbs);
    part(painter, ellipse({43, 79}, 7, 4.5), limbs);
    part(painter, ellipse({14.5, 60}, 4, 7, 25), limbs);
    part(painter, ellipse({55.5, 60}, 4, 7, -25), limbs);

    body(painter, ellipse({35, 55}, 21, 24), skin);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(belly));
    painter.drawPath(ellipse({35, 68}, 12, 9.5));

    eye(painter, {.centre = {27.5, 48}, .radius = 6, .gaze = {0.3, 0.2}});
    eye(painter, {.centre = {42.5, 48}, .radius = 6, .gaze = {0.3, 0.2}});
    cheeks(painter, {20, 57}, {50, 57}, 3.5);

    QPainterPath smile;
    smile.moveTo(30, 57.5);
    smile.quadTo(35, 62.5, 40, 57.5);
    painter.setPen(outlinePen(painter, 1.8));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(smile);
}
