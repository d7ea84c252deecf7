// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainBackground.h"

#include "ArtStyle.h"
#include "Backdrop.h"
#include "Canvas.h"
#include "PayTableArt.h"
#include "WindowLayout.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace MainBackground {

namespace {

constexpr QSize size{500, 380};
// The panel reaches round every control of the window, with room to spare.
const QRectF panel(10, 12, 244, 356);
constexpr qreal panelRim = 5;
// Around the three reels, a little deeper below them than above.
const QRectF reelWindow(WindowLayout::Reels.adjusted(-5, -5, 5, 2));
constexpr qreal reelCentreY = WindowLayout::Reels.top() + WindowLayout::Reels.height() / 2.0;

QPainterPath rounded(const QRectF &rect, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

void paintPanel(QPainter &painter)
{
    painter.setPen(QPen(QColor::fromRgba(ArtStyle::ink), 2));
    painter.setBrush(QColor::fromRgba(ArtStyle::panelRim));
    painter.drawPath(rounded(panel, 22));
    // The inside is one flat colour: the bet buttons and the "Sounds" box
    // are filled with it and must vanish into it.
    const QRectF inside = panel.adjusted(panelRim, panelRim, -panelRim, -panelRim);
    painter.setPen(QPen(QColor(0xb8, 0xd8, 0xff), 1.5));
    painter.setBrush(QColor::fromRgba(ArtStyle::panelBlue));
    painter.drawPath(rounded(inside, 22 - panelRim));
}

// A row of marquee lights along the top of the panel, above the reels.
void paintLights(QPainter &painter)
{
    constexpr int count = 12;
    const qreal left = reelWindow.left() + 8;
    const qreal step = (reelWindow.width() - 16) / (count - 1);
    const qreal y = (panel.top() + panelRim + reelWindow.top()) / 2;
    for (int light = 0; light < count; ++light) {
        const QPointF centre(left + light * step, y);
        const QColor colour = light % 2 ? QColor(0xff, 0x8f, 0xc8) : QColor(0xff, 0xe1, 0x4d);
        QRadialGradient glow(centre, 8);
        glow.setColorAt(0, QColor(255, 255, 255, 150));
        glow.setColorAt(1, QColor(255, 255, 255, 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(glow);
        painter.drawEllipse(centre, 8, 8);
        QRadialGradient bulb(centre - QPointF(1, 1), 4.5);
        bulb.setColorAt(0, Qt::white);
        bulb.setColorAt(1, colour);
        painter.setPen(QPen(QColor::fromRgba(ArtStyle::ink), 1.2));
        painter.setBrush(bulb);
        painter.drawEllipse(centre, 4, 4);
    }
}

void paintReelWindow(QPainter &painter)
{
    QLinearGradient bezel(reelWindow.topLeft(), reelWindow.bottomLeft());
    bezel.setColorAt(0, QColor(0x26, 0x1f, 0x47));
    bezel.setColorAt(1, QColor(0x45, 0x39, 0x75));
    painter.setPen(QPen(QColor(0xe8, 0xf2, 0xff), 1.5));
    painter.setBrush(bezel);
    painter.drawPath(rounded(reelWindow, 7));

    // Pointers at either side mark the line the reels stop on.
    const QColor red(0xe8, 0x36, 0x4f);
    painter.setPen(QPen(QColor::fromRgba(ArtStyle::ink), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(red);
    const qreal left = reelWindow.left() - 2;
    const qreal right = reelWindow.right() + 2;
    painter.drawPolygon(QPolygonF({QPointF(left - 8, reelCentreY - 6), QPointF(left, reelCentreY), QPointF(left - 8, reelCentreY + 6)}));
    painter.drawPolygon(QPolygonF({QPointF(right + 8, reelCentreY - 6), QPointF(right, reelCentreY), QPointF(right + 8, reelCentreY + 6)}));
}

} // namespace

QImage image(int ratio)
{
    QImage picture = canvas(size, ratio);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // Nothing busy behind the About icon.
    Backdrop::paintSky(painter, QRectF(QPointF(0, 0), size), WindowLayout::AboutIcon);
    paintPanel(painter);
    paintLights(painter);
    paintReelWindow(painter);
    Backdrop::paintStackedTitle(painter, WindowLayout::Title);
    PayTableArt::paint(painter, WindowLayout::PayTableFigures);
    return picture;
}

} // namespace MainBackground
