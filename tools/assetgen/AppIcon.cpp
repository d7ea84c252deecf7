// SPDX-License-Identifier: GPL-3.0-or-later

#include "AppIcon.h"

#include "ArtStyle.h"
#include "Canvas.h"
#include "CreatureArt.h"

#include <QBuffer>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>

#include <algorithm>

namespace AppIcon {

namespace {

constexpr int svgSide = 256;
constexpr int supersampling = 8;
// The part of Gruno's reel frame that holds him, sparkles and all.
const QRectF grunoBounds(3, 6, 64, 80);

void paint(QPainter &painter, qreal side)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal margin = side / 16;
    const QRectF tile(margin, margin, side - 2 * margin, side - 2 * margin);
    QLinearGradient sky(tile.topLeft(), tile.bottomLeft());
    sky.setColorAt(0, QColor(0xa6, 0xd0, 0xff));
    sky.setColorAt(1, QColor::fromRgba(ArtStyle::panelRim));
    painter.setPen(QPen(QColor::fromRgba(ArtStyle::ink), std::max(1.0, side / 40)));
    painter.setBrush(sky);
    painter.drawRoundedRect(tile, side * 0.2, side * 0.2);

    const qreal scale = side * 0.92 / grunoBounds.height();
    painter.save();
    painter.translate(side / 2, side * 0.5);
    painter.scale(scale, scale);
    painter.translate(-grunoBounds.center());
    CreatureArt::paint(painter, SymbolCode::Gruno);
    painter.restore();
}

} // namespace

QImage image(int side)
{
    // Drawn large and shrunk by averaging, so that small icons get fine
    // outlines rather than one-pixel lines that swamp the colours.
    const int drawnSide = side * supersampling;
    QImage picture(drawnSide, drawnSide, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    paint(painter, drawnSide);
    painter.end();
    return straightAlpha(picture.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

QByteArray svg()
{
    QBuffer document;
    QSvgGenerator generator;
    generator.setOutputDevice(&document);
    generator.setSize(QSize(svgSide, svgSide));
    generator.setViewBox(QRect(0, 0, svgSide, svgSide));
    generator.setTitle(QStringLiteral("The Quorvels Slot Machine"));
    generator.setDescription(QStringLiteral("Gruno, the golden jackpot creature, on a blue tile"));
    QPainter painter(&generator);
    paint(painter, svgSide);
    painter.end();
    return document.data();
}

} // namespace AppIcon
