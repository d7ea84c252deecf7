// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRgb>

#include <optional>

// The parts every creature is built from, so the six share one style:
// plum outlines, soft light from the upper left, glossy round eyes.
// Sizes are in the 70 x 90 frame of a reel picture; outlines never get
// thinner than one pixel when a creature is drawn small.
namespace CreatureKit {

struct Eye {
    QPointF centre;
    qreal radius = 6;
    QPointF gaze;          // where the pupil looks, -1..1 on each axis
    qreal lid = 0;         // how much of the eye the upper lid covers, 0..1
    qreal lidTilt = 0;     // degrees; positive lowers the lid's inner end
    QRgb lidColour = 0;    // the skin colour of the lid
    bool mirrored = false; // the right eye: tilt the other way
};

QPen outlinePen(const QPainter &painter, qreal width = 2.0);

// A filled shape lit from the upper left, with its outline and a glossy
// spot, by default towards the upper left of its bounds.
void body(QPainter &painter, const QPainterPath &shape, QRgb colour, std::optional<QPointF> gloss = {});
// The same light, without the glossy spot, for limbs and small parts.
void part(QPainter &painter, const QPainterPath &shape, QRgb colour);
void eye(QPainter &painter, const Eye &eye);
void cheeks(QPainter &painter, QPointF left, QPointF right, qreal radius);
void groundShadow(QPainter &painter, QPointF centre, qreal width);
void sparkle(QPainter &painter, QPointF centre, qreal size);
// An open mouth: a dark shape with a tongue at its bottom.
void openMouth(QPainter &painter, const QPainterPath &shape);

QPainterPath ellipse(QPointF centre, qreal radiusX, qreal radiusY, qreal degrees = 0);

} // namespace CreatureKit
