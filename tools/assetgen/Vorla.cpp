// SPDX-License-Identifier: GPL-3.0-or-later

#include "CreatureArt.h"
#include "CreatureKit.h"

#include <cmath>
#include <numbers>

using namespace CreatureKit;

namespace {

constexpr QRgb skin = 0xff9b5de5;
constexpr QRgb swirl = 0xffc9a4f5;
constexpr QRgb limbs = 0xff7440bf;

QPainterPath flame()
{
    QPainterPath shape;
    shape.moveTo(35, 80);
    shape.cubicTo(18, 80, 12, 67, 14, 57);
    shape.cubicTo(16, 45, 27, 38, 31, 27);
    shape.cubicTo(34, 19, 37, 12, 47, 8);
    shape.cubicTo(43, 15, 45, 25, 51, 34);
    shape.cubicTo(57, 43, 58, 55, 56, 63);
    shape.cubicTo(54, 75, 45, 80, 35, 80);
    shape.closeSubpath();
    return shape;
}

} // namespace

void CreatureArt::paintVorla(QPainter &painter)
{
    groundShadow(painter, {35, 83}, 42);

    part(painter, ellipse({28, 80}, 7, 4.5), limbs);
    part(painter, ellipse({43, 80}, 7, 4.5), limbs);
    body(painter, flame(), skin, QPointF(29, 44));

    // A spiral on the belly, echoing the twist of the tip.
    QPainterPath curl;
    const QPointF centre(35, 71);
    for (int step = 0; step <= 48; ++step) {
        const qreal turn = step / 48.0 * 1.75 * 2 * std::numbers::pi;
        const QPointF at = centre + QPointF(std::cos(turn), std::sin(turn)) * (0.6 + 1.0 * turn);
        if (step == 0)
            curl.moveTo(at);
        else
            curl.lineTo(at);
    }
    painter.setPen(QPen(QColor::fromRgba(swirl), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(curl);

    // Half-shut, slanting eyes glancing aside: a scheme is afoot.
    eye(painter, {.centre = {28, 51}, .radius = 6, .gaze = {0.8, 0.1}, .lid = 0.42, .lidTilt = 14, .lidColour = skin});
    eye(painter, {.centre = {43, 51}, .radius = 6, .gaze = {0.8, 0.1}, .lid = 0.42, .lidTilt = 14, .lidColour = skin, .mirrored = true});

    QPainterPath grin;
    grin.moveTo(26, 60);
    grin.quadTo(35, 62, 46, 58);
    grin.cubicTo(44, 66, 38, 67.5, 33, 66.5);
    grin.cubicTo(29, 65.5, 27, 63, 26, 60);
    grin.closeSubpath();
    openMouth(painter, grin);
    QPainterPath fang;
    fang.moveTo(38.5, 60.8);
    fang.lineTo(42.5, 60);
    fang.lineTo(40.8, 64);
    fang.closeSubpath();
    painter.setPen(outlinePen(painter, 1.0));
    painter.setBrush(Qt::white);
    painter.drawPath(fang);
}
