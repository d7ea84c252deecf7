// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextOutline.h"

#include <QRawFont>

#include <stdexcept>

namespace {

// From Debian's fonts-dejavu-core.
QString fileOf(TextOutline::Face face)
{
    switch (face) {
    case TextOutline::Face::Bold: return QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    case TextOutline::Face::Regular: break;
    }
    return QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
}

} // namespace

QPainterPath TextOutline::path(const QString &text, Face face, qreal pixelSize)
{
    const QRawFont font(fileOf(face), pixelSize, QFont::PreferNoHinting);
    if (!font.isValid())
        throw std::runtime_error("cannot read the font " + fileOf(face).toStdString());
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances);
    QPainterPath outline;
    outline.setFillRule(Qt::WindingFill); // as font outlines are drawn
    QPointF pen;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        outline.addPath(font.pathForGlyph(glyphs[i]).translated(pen));
        pen += advances[i];
    }
    return outline;
}

QPainterPath TextOutline::centredIn(const QString &text, Face face, qreal pixelSize, const QRectF &box)
{
    const QPainterPath outline = path(text, face, pixelSize);
    return outline.translated(box.center() - outline.boundingRect().center());
}

qreal TextOutline::sizeToFit(const QString &text, Face face, qreal maxPixelSize, qreal width)
{
    const qreal naturalWidth = path(text, face, maxPixelSize).boundingRect().width();
    return naturalWidth <= width ? maxPixelSize : maxPixelSize * width / naturalWidth;
}
