// SPDX-License-Identifier: GPL-3.0-or-later

#include "Backdrop.h"

#include "ArtStyle.h"
#include "CreatureKit.h"
#include "TextOutline.h"

#include <QLinearGradient>
#include <QPainterPath>

#include <random>

namespace Backdrop {

namespace {

constexpr int starCount = 60;

} // namespace

void paintSky(QPainter &painter, const QRectF &area, const QRectF &calm)
{
    QLinearGradient sky(area.topLeft(), area.bottomRight());
    sky.setColorAt(0, QColor::fromRgba(ArtStyle::backdropTop));
    sky.setColorAt(1, QColor::fromRgba(ArtStyle::backdropBottom));
    painter.fillRect(area, sky);

    // Fixed seed, and positions taken from the raw numbers, so the sky is
    // the same on every run.
    std::mt19937 generator(7);
    painter.setPen(Qt::NoPen);
    for (int star = 0; star < starCount; ++star) {
        const QPointF at(area.left() + generator() % int(area.width()), area.top() + generator() % int(area.height()));
        const int brightness = 60 + int(generator() % 120);
        const qreal radius = 0.5 + (generator() % 10) / 10.0;
        if (calm.adjusted(-4, -4, 4, 4).contains(at))
            continue;
        painter.setBrush(QColor(255, 250, 230, brightness));
        painter.drawEllipse(at, radius, radius);
    }
}

void paintGoldText(QPainter &painter, const QPainterPath &text, qreal edgeWidth)
{
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 0, 90), edgeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(text.translated(1.5, 2.5));
    painter.setPen(QPen(QColor::fromRgba(ArtStyle::ink), edgeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(text);
    const QRectF bounds = text.boundingRect();
    QLinearGradient gold(bounds.topLeft(), bounds.bottomLeft());
    gold.setColorAt(0, QColor(0xff, 0xf4, 0xb0));
    gold.setColorAt(0.45, QColor::fromRgba(ArtStyle::gold));
    gold.setColorAt(1, QColor::fromRgba(ArtStyle::goldDeep));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gold);
    painter.drawPath(text);
}

void paintCreamText(QPainter &painter, const QPainterPath &text, qreal edgeWidth)
{
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor::fromRgba(ArtStyle::ink), edgeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(text);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xfd, 0xf6, 0xe3));
    painter.drawPath(text);
}

void paintStackedTitle(QPainter &painter, const QRectF &box)
{
    using Face = TextOutline::Face;
    const qreal nameSize = TextOutline::sizeToFit(QStringLiteral("QUORVELS"), Face::Bold, 0.2 * box.height() + 24, box.width() - 8);
    const QRectF nameBox(box.left(), box.top() + 0.22 * box.height(), box.width(), 0.5 * box.height());
    const QPainterPath name = TextOutline::centredIn(QStringLiteral("QUORVELS"), Face::Bold, nameSize, nameBox);
    const QRectF nameBounds = name.boundingRect();

    QPainterPath the = TextOutline::path(QStringLiteral("The"), Face::Bold, nameSize * 0.38);
    the.translate(nameBounds.left() + 2, nameBounds.top() - 6);
    QPainterPath subtitle = TextOutline::path(QStringLiteral("Slot Machine"), Face::Bold, nameSize * 0.48);
    subtitle.translate(nameBounds.right() - subtitle.boundingRect().right() - 2,
                       nameBounds.bottom() + 6 - subtitle.boundingRect().top());

    paintCreamText(painter, the, 3);
    paintGoldText(painter, name, 4);
    paintCreamText(painter, subtitle, 3);
    CreatureKit::sparkle(painter, nameBounds.topRight() + QPointF(2, -4), 5);
    CreatureKit::sparkle(painter, nameBounds.bottomLeft() + QPointF(-2, 10), 3.5);
}

} // namespace Backdrop
