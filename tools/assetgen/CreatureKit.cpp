// SPDX-License-Identifier: GPL-3.0-or-later

#include "CreatureKit.h"

#include "ArtStyle.h"

#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace CreatureKit {

namespace {

QRadialGradient lightFromUpperLeft(const QRectF &bounds, QRgb colour)
{
    const QColor base = QColor::fromRgba(colour);
    QRadialGradient light(bounds.left() + 0.35 * bounds.width(), bounds.top() + 0.3 * bounds.height(),
                          0.8 * std::max(bounds.width(), bounds.height()));
    light.setColorAt(0, base.lighter(125));
    light.setColorAt(0.45, base);
    light.setColorAt(1, base.darker(140));
    return light;
}

} // namespace

QPen outlinePen(const QPainter &painter, qreal width)
{
    const qreal scale = std::abs(painter.worldTransform().m11());
    QPen pen(QColor::fromRgba(ArtStyle::ink), std::max(width, 1.0 / scale));
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

void part(QPainter &painter, const QPainterPath &shape, QRgb colour)
{
    painter.setPen(outlinePen(painter));
    painter.setBrush(lightFromUpperLeft(shape.boundingRect(), colour));
    painter.drawPath(shape);
}

void body(QPainter &painter, const QPainterPath &shape, QRgb colour, std::optional<QPointF> gloss)
{
    part(painter, shape, colour);
    const QRectF bounds = shape.boundingRect();
    const QPointF spot = gloss.value_or(QPointF(bounds.left() + 0.3 * bounds.width(), bounds.top() + 0.22 * bounds.height()));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 110));
    painter.drawPath(shape.intersected(ellipse(spot, 0.09 * bounds.width(), 0.05 * bounds.height(), -35)));
}

void eye(QPainter &painter, const Eye &eye)
{
    const QPainterPath ball = ellipse(eye.centre, eye.radius, eye.radius * 1.12);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPath(ball);

    const QPointF pupil = eye.centre + QPointF(eye.gaze.x(), eye.gaze.y()) * eye.radius * 0.35;
    painter.setBrush(QColor::fromRgba(ArtStyle::ink));
    painter.drawPath(ellipse(pupil, eye.radius * 0.55, eye.radius * 0.62));
    painter.setBrush(Qt::white);
    painter.drawPath(ellipse(pupil + QPointF(-0.22, -0.28) * eye.radius, eye.radius * 0.2, eye.radius * 0.2));

    if (eye.lid > 0) {
        // The lid is the skin above a line through the eye, tilted.
        const qreal tilt = eye.mirrored ? -eye.lidTilt : eye.lidTilt;
        const qreal lineY = eye.centre.y() - eye.radius * 1.12 + 2 * eye.radius * 1.12 * eye.lid;
        QPainterPath above;
        above.addRect(QRectF(eye.centre.x() - 2 * eye.radius, lineY - 3 * eye.radius, 4 * eye.radius, 3 * eye.radius));
        const QTransform turn = QTransform().translate(eye.centre.x(), lineY).rotate(tilt).translate(-eye.centre.x(), -lineY);
        const QPainterPath lid = ball.intersected(turn.map(above));
        painter.setBrush(lightFromUpperLeft(ball.boundingRect(), eye.lidColour));
        painter.drawPath(lid);
        // The lid's edge reaches a little past the eye. Shapes are cut
        // with path operations rather than clipping, so the SVG icon
        // needs no clip paths.
        QPainterPath edge;
        edge.moveTo(eye.centre.x() - 1.3 * eye.radius, lineY);
        edge.lineTo(eye.centre.x() + 1.3 * eye.radius, lineY);
        QPainterPathStroker stroker(outlinePen(painter, 1.6));
        const QPainterPath edgeShape = turn.map(stroker.createStroke(edge))
            .intersected(ellipse(eye.centre, eye.radius * 1.3, eye.radius * 1.35));
        painter.setBrush(QColor::fromRgba(ArtStyle::ink));
        painter.drawPath(edgeShape);
    }
    painter.setPen(outlinePen(painter, 1.6));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(ball);
}

void cheeks(QPainter &painter, QPointF left, QPointF right, qreal radius)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(ArtStyle::cheekPink));
    painter.drawPath(ellipse(left, radius, radius * 0.7));
    painter.drawPath(ellipse(right, radius, radius * 0.7));
}

void groundShadow(QPainter &painter, QPointF centre, qreal width)
{
    QRadialGradient shade(centre, width / 2);
    shade.setColorAt(0, QColor(40, 30, 60, 90));
    shade.setColorAt(1, QColor(40, 30, 60, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.save();
    painter.translate(centre);
    painter.scale(1, 0.16);
    painter.translate(-centre);
    painter.drawEllipse(centre, width / 2, width / 2);
    painter.restore();
}

void sparkle(QPainter &painter, QPointF centre, qreal size)
{
    QPainterPath star;
    star.moveTo(centre + QPointF(0, -size));
    star.quadTo(centre, centre + QPointF(size, 0));
    star.quadTo(centre, centre + QPointF(0, size));
    star.quadTo(centre, centre + QPointF(-size, 0));
    star.quadTo(centre, centre + QPointF(0, -size));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xff, 0xd0, 0x30));
    painter.drawPath(star);
    painter.setBrush(QColor(0xff, 0xfb, 0xe0));
    painter.drawEllipse(centre, size * 0.18, size * 0.18);
}

void openMouth(QPainter &painter, const QPainterPath &shape)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(ArtStyle::mouthRed));
    painter.drawPath(shape);
    const QRectF bounds = shape.boundingRect();
    painter.setBrush(QColor::fromRgba(ArtStyle::tonguePink));
    painter.drawPath(shape.intersected(
        ellipse({bounds.center().x(), bounds.bottom()}, bounds.width() * 0.32, bounds.height() * 0.45)));
    painter.setPen(outlinePen(painter, 1.6));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);
}

QPainterPath ellipse(QPointF centre, qreal radiusX, qreal radiusY, qreal degrees)
{
    QPainterPath path;
    path.addEllipse(QPointF(0, 0), radiusX, radiusY);
    return QTransform().translate(centre.x(), centre.y()).rotate(degrees).map(path);
}

} // namespace CreatureKit
