// SPDX-License-Identifier: GPL-3.0-or-later

#include "AboutBackground.h"

#include "ArtStyle.h"
#include "Backdrop.h"
#include "Canvas.h"
#include "CreatureArt.h"
#include "TextOutline.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace AboutBackground {

namespace {

constexpr QSize size{300, 200};
// The window's text box covers (16, 48) to (281, 177); the panel frames it.
const QRectF panel(6, 40, 287, 153);
constexpr qreal titleBaseline = 32;
// The title keeps left of Gruno, who peeks in from the top right.
constexpr qreal titleRight = 244;
constexpr qreal grunoScale = 0.6;
const QPointF grunoAt(249, 3);

void paintTitle(QPainter &painter)
{
    using Face = TextOutline::Face;
    QPainterPath the = TextOutline::path(QStringLiteral("The"), Face::Bold, 11);
    the.translate(12, 13);
    QPainterPath name = TextOutline::path(QStringLiteral("QUORVELS"), Face::Bold, 24);
    name.translate(12, titleBaseline);
    QPainterPath rest = TextOutline::path(QStringLiteral("Slot Machine"), Face::Bold, 12.5);
    rest.translate(name.boundingRect().right() + 6, titleBaseline);
    // Shrink the pair together if it would run into Gruno.
    const qreal overrun = rest.boundingRect().right() / titleRight;
    if (overrun > 1) {
        const QTransform shrink = QTransform().translate(12, titleBaseline).scale(1 / overrun, 1 / overrun).translate(-12, -titleBaseline);
        name = shrink.map(name);
        rest = shrink.map(rest);
    }
    Backdrop::paintCreamText(painter, the, 2.5);
    Backdrop::paintGoldText(painter, name, 3.5);
    Backdrop::paintCreamText(painter, rest, 2.5);
}

void paintPanel(QPainter &painter)
{
    QPainterPath shape;
    shape.addRoundedRect(panel, 14, 14);
    QLinearGradient green(panel.topLeft(), panel.bottomLeft());
    green.setColorAt(0, QColor(0x7d, 0xd8, 0x6c));
    green.setColorAt(1, QColor(0x3f, 0xa5, 0x4a));
    painter.setPen(QPen(QColor(0x1f, 0x5e, 0x26), 3));
    painter.setBrush(green);
    painter.drawPath(shape);
    // A light inner edge, as on the main window's panel.
    painter.setPen(QPen(QColor(0xc8, 0xf5, 0xb8), 1.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(panel.adjusted(3, 3, -3, -3), 11, 11);
}

} // namespace

QImage image(int ratio)
{
    QImage picture = canvas(size, ratio);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    Backdrop::paintSky(painter, QRectF(QPointF(0, 0), size));
    paintTitle(painter);

    // Gruno peeks over the panel's top edge; the panel hides the rest of him.
    painter.save();
    painter.translate(grunoAt);
    painter.scale(grunoScale, grunoScale);
    CreatureArt::paint(painter, SymbolCode::Gruno);
    painter.restore();

    paintPanel(painter);
    return picture;
}

} // namespace AboutBackground
