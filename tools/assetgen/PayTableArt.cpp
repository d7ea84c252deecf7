// SPDX-License-Identifier: GPL-3.0-or-later

#include "PayTableArt.h"

#include "ArtStyle.h"
#include "Canvas.h"
#include "CreatureArt.h"
#include "ReelFace.h"
#include "TextOutline.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

namespace PayTableArt {

namespace {

using Face = TextOutline::Face;

// SymbolCode::None stands for a reel that may show anything.
struct Line {
    std::array<SymbolCode, 3> reels;
    const char *pays;
};

constexpr std::array<Line, 6> lines{{
    {{SymbolCode::Tuppet, SymbolCode::Tuppet, SymbolCode::Tuppet}, "10"},
    {{SymbolCode::Pela, SymbolCode::Pela, SymbolCode::Pela}, "20"},
    {{SymbolCode::Vorla, SymbolCode::Vorla, SymbolCode::Vorla}, "30"},
    {{SymbolCode::Dovo, SymbolCode::Dovo, SymbolCode::Dovo}, "40"},
    {{SymbolCode::None, SymbolCode::Gruno, SymbolCode::Gruno}, "25"},
    {{SymbolCode::Gruno, SymbolCode::Gruno, SymbolCode::Gruno}, nullptr},
}};

constexpr qreal headerHeight = 34;
// The heading's lines keep clear of the card's rounded corners and rim.
constexpr qreal headerMargin = 14;
// Between an amount and the word "credits" beside it.
constexpr qreal unitGap = 5;
// The gold JACKPOT! is stroked this wide round its outline.
constexpr qreal jackpotStroke = 3;
constexpr qreal tileHeight = 28;
constexpr qreal tileGap = 3;
constexpr int stripEdge = 3;
constexpr QRgb cardInk = 0xff3a2660;

void fillText(QPainter &painter, const QPainterPath &text, QRgb colour)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(colour));
    painter.drawPath(text);
}

// The text at its size, or, where a translation is wider than its room, at
// the largest size that fits, so it is never cut off nor runs into the
// tiles. Outlines are unhinted, so their width scales with the size, give
// or take a rounding that the loop takes up.
QPainterPath fitted(const QString &text, Face face, qreal pixelSize, qreal width)
{
    qreal size = TextOutline::sizeToFit(text, face, pixelSize, width);
    QPainterPath outline = TextOutline::path(text, face, size);
    while (outline.boundingRect().width() > width) {
        size *= 0.99;
        outline = TextOutline::path(text, face, size);
    }
    return outline;
}

QPainterPath fittedAndCentredIn(const QString &text, Face face, qreal pixelSize, const QRectF &box, qreal width)
{
    const QPainterPath outline = fitted(text, face, pixelSize, width);
    return outline.translated(box.center() - outline.boundingRect().center());
}

QPainterPath amountOf(const Line &line)
{
    return TextOutline::path(QString::fromLatin1(line.pays), Face::Bold, 21);
}

// A reel that may show anything: a question mark on the strip.
QImage anyFace(int ratio)
{
    QImage face = canvas(CreatureArt::frame.toSize(), ratio);
    QPainter painter(&face);
    painter.setRenderHint(QPainter::Antialiasing);
    ReelFace::paintStrip(painter);
    const QPainterPath mark = TextOutline::centredIn(QStringLiteral("?"), Face::Bold, 62,
                                                     QRectF(QPointF(0, 0), CreatureArt::frame));
    painter.setPen(QPen(QColor::fromRgba(ArtStyle::ink), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(0x9b, 0x5d, 0xe5));
    painter.drawPath(mark);
    return face;
}

// The reel picture itself, shrunk by averaging so its outlines thin out
// instead of swallowing the colours. The strip's dark edges are left off:
// the tile has a frame of its own. Both are made at the density of the
// picture being painted, so the tile lands pixel for pixel.
void paintTile(QPainter &painter, SymbolCode reel, const QRectF &tile)
{
    const int ratio = int(painter.device()->devicePixelRatio());
    const QImage face = reel == SymbolCode::None ? anyFace(ratio) : ReelFace::image(reel, ratio);
    QImage small = face.copy(stripEdge * ratio, 0, face.width() - 2 * stripEdge * ratio, face.height())
                       .scaled(tile.size().toSize() * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    small.setDevicePixelRatio(ratio);
    painter.drawImage(tile.topLeft(), small);
    painter.setPen(QPen(QColor::fromRgba(ArtStyle::ink), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(tile.adjusted(-0.5, -0.5, 0.5, 0.5));
}

QString unitWord()
{
    //: The pay table in the window's art, small beside each amount (10, 20, 25, 30, 40): about 55 px wide.
    return QCoreApplication::translate("PayTableArt", "credits");
}

// The word "credits" is the same size on every line: it fits beside the
// widest amount.
QPainterPath unitBesideAmounts(qreal roomWidth)
{
    qreal widestAmount = 0;
    for (const Line &line : lines) {
        if (line.pays)
            widestAmount = std::max(widestAmount, amountOf(line).boundingRect().width());
    }
    return fitted(unitWord(), Face::Regular, 12, roomWidth - widestAmount - unitGap);
}

void paintPays(QPainter &painter, const Line &line, const QRectF &room, QPainterPath unit, bool unitReadsRightToLeft)
{
    if (!line.pays) {
        //: The pay table in the window's art: what three Grunos pay, in capitals, bold, about 95 px wide.
        const QString jackpotText = QCoreApplication::translate("PayTableArt", "JACKPOT!");
        const QPainterPath jackpot = fittedAndCentredIn(jackpotText, Face::Bold, 17, room,
                                                        room.width() - jackpotStroke);
        painter.setPen(QPen(QColor::fromRgba(ArtStyle::ink), jackpotStroke, Qt::SolidLine, Qt::RoundCap,
                            Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(jackpot);
        fillText(painter, jackpot, ArtStyle::gold);
        return;
    }
    // The amount large, "credits" small beside it, the pair centred: the
    // word after the amount as the language reads, right to left or not.
    QPainterPath amount = amountOf(line);
    const qreal width = amount.boundingRect().width() + unitGap + unit.boundingRect().width();
    const qreal baseline = room.center().y() + 7;
    const qreal left = room.center().x() - width / 2;
    QPainterPath &first = unitReadsRightToLeft ? unit : amount;
    QPainterPath &second = unitReadsRightToLeft ? amount : unit;
    first.translate(left - first.boundingRect().left(), baseline);
    second.translate(first.boundingRect().right() + unitGap - second.boundingRect().left(), baseline);
    fillText(painter, amount, 0xffb3261e);
    fillText(painter, unit, cardInk);
}

} // namespace

void paint(QPainter &painter, const QRectF &card)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    QPainterPath outline;
    outline.addRoundedRect(card, 12, 12);
    QLinearGradient paper(card.topLeft(), card.bottomLeft());
    paper.setColorAt(0, QColor(0xff, 0xfa, 0xec));
    paper.setColorAt(1, QColor(0xf7, 0xea, 0xcc));
    painter.setPen(QPen(QColor::fromRgba(ArtStyle::goldDeep), 3));
    painter.setBrush(paper);
    painter.drawPath(outline);

    const QRectF header(card.left(), card.top() + 4, card.width(), headerHeight - 10);
    //: The heading of the pay table in the window's art, in capitals: the card is about 220 px wide.
    const QString heading = QCoreApplication::translate("PayTableArt", "PAY TABLE");
    //: Under the pay table's heading in the window's art, small: the card is about 220 px wide.
    const QString perCredit = QCoreApplication::translate("PayTableArt", "credits for each credit bet");
    const qreal headerWidth = header.width() - 2 * headerMargin;
    fillText(painter, fittedAndCentredIn(heading, Face::Bold, 15, header.adjusted(0, 0, 0, -9), headerWidth),
             cardInk);
    fillText(painter, fittedAndCentredIn(perCredit, Face::Regular, 9.5, header.adjusted(0, 15, 0, 4), headerWidth),
             cardInk);

    const qreal rowHeight = (card.height() - headerHeight - 8) / lines.size();
    const qreal tileWidth = std::round(tileHeight * (CreatureArt::frame.width() - 2 * stripEdge) / CreatureArt::frame.height());
    const qreal textLeft = card.left() + 12 + 3 * (tileWidth + tileGap) + 4;
    const qreal textRight = card.right() - 8;
    const QPainterPath unit = unitBesideAmounts(textRight - textLeft);
    const bool unitReadsRightToLeft = unitWord().isRightToLeft();
    for (std::size_t row = 0; row < lines.size(); ++row) {
        const qreal top = card.top() + headerHeight + row * rowHeight;
        if (row > 0) {
            painter.setPen(QPen(QColor(0xd9, 0xc6, 0x9c), 1));
            painter.drawLine(QLineF(card.left() + 10, top + 0.5, card.right() - 10, top + 0.5));
        }
        const qreal tileTop = std::round(top + (rowHeight - tileHeight) / 2);
        for (std::size_t reel = 0; reel < 3; ++reel) {
            const QRectF tile(card.left() + 12 + reel * (tileWidth + tileGap), tileTop, tileWidth, tileHeight);
            paintTile(painter, lines[row].reels[reel], tile);
        }
        paintPays(painter, lines[row], QRectF(textLeft, top, textRight - textLeft, rowHeight), unit,
                  unitReadsRightToLeft);
    }
    painter.restore();
}

} // namespace PayTableArt
