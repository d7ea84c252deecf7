// SPDX-License-Identifier: GPL-3.0-or-later

#include "CreatureArt.h"
#include "CreatureKit.h"

using namespace CreatureKit;

namespace {

constexpr QRgb skin = 0xff7bd148;
constexpr QRgb leaf = 0xff3fa535;
constexpr QRgb limbs = 0xff4fa82e;

} // namespace

void CreatureArt::paintTuppet(QPainter &painter)
{
    groundShadow(painter, {35, 83}, 44);

    // The sprout, stem first so the leaves sit on it.
    QPainterPath stem;
    stem.moveTo(35, 42);
    stem.cubicTo(34, 34, 37, 30, 35, 23);
    QPen stemPen = outlinePen(painter, 4.6);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(stemPen);
    painter.drawPath(stem);
    stemPen.setColor(QColor::fromRgba(leaf));
    stemPen.setWidthF(stemPen.widthF() - 3);
    painter.setPen(stemPen);
    painter.drawPath(stem);
    part(painter, ellipse({27, 22}, 8.5, 4.5, -30), leaf);
    part(painter, ellipse({43.5, 18}, 9.5, 5, 28), leaf);
    painter.setPen(QPen(QColor(190, 240, 150), 1.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QLineF(21.5, 25, 31, 20));
    painter.drawLine(QLineF(37.5, 15, 48, 21));

    part(painter, ellipse({15, 59}, 4, 6.5, 40), limbs);
    part(painter, ellipse({55, 57}, 4, 6.5, -50), limbs);
    part(painter, ellipse({25, 79}, 8.5, 5), limbs);
    part(painter, ellipse({45, 79}, 8.5, 5), limbs);
    body(painter, ellipse({35, 59}, 20, 18.5), skin);

    eye(painter, {.centre = {28, 56}, .radius = 6.5, .gaze = {0.1, 0.3}});
    eye(painter, {.centre = {42, 56}, .radius = 6.5, .gaze = {0.1, 0.3}});
    cheeks(painter, {20.5, 65}, {49.5, 65}, 3.2);

    QPainterPath mouth;
    mouth.moveTo(31, 65.5);
    mouth.quadTo(35, 66.5, 39, 65.5);
    mouth.quadTo(38.5, 71, 35, 71);
    mouth.quadTo(31.5, 71, 31, 65.5);
    mouth.closeSubpath();
    openMouth(painter, mouth);
}
