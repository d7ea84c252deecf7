// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextOutline.h"

#include <QFont>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QLocale>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <stdexcept>

namespace {

// DejaVu Sans, from Debian's fonts-dejavu-core, has every alphabet of the
// game's languages but two scripts.
QString dejaVuFile(TextOutline::Face face)
{
    switch (face) {
    case TextOutline::Face::Bold: return QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    case TextOutline::Face::Regular: break;
    }
    return QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
}

bool isCjk(QChar::Script script)
{
    return script == QChar::Script_Han || script == QChar::Script_Hiragana || script == QChar::Script_Katakana
        || script == QChar::Script_Hangul;
}

// Chinese, Japanese and Korean share their characters but not their shapes:
// Noto Sans CJK (fonts-noto-cjk) in the variant of the language being drawn.
QString cjkFamily()
{
    const QLocale language;
    if (language.language() == QLocale::Japanese)
        return QStringLiteral("Noto Sans CJK JP");
    if (language.language() == QLocale::Korean)
        return QStringLiteral("Noto Sans CJK KR");
    if (language.script() == QLocale::TraditionalHanScript)
        return QStringLiteral("Noto Sans CJK TC");
    return QStringLiteral("Noto Sans CJK SC");
}

// A face the machine has installed, by its family: a collection's faces
// cannot be opened by file name one at a time. Another face standing in
// would draw other shapes, so none may.
QRawFont installedFace(const QString &family, QFont::Weight weight, qreal pixelSize)
{
    QFont font(family);
    font.setPixelSize(1);
    font.setWeight(weight);
    font.setHintingPreference(QFont::PreferNoHinting);
    QRawFont raw = QRawFont::fromFont(font);
    if (!raw.isValid() || raw.familyName() != family)
        throw std::runtime_error("cannot find the font " + family.toStdString());
    raw.setPixelSize(pixelSize);
    return raw;
}

// The face that draws the text: DejaVu Sans, or the face of the script it
// lacks (a text of the game's mixes no two of those).
QRawFont faceFor(const QString &text, TextOutline::Face face, qreal pixelSize)
{
    const QFont::Weight weight = face == TextOutline::Face::Bold ? QFont::Bold : QFont::Normal;
    for (const QChar character : text) {
        if (isCjk(character.script()))
            return installedFace(cjkFamily(), weight, pixelSize);
        // Lohit Devanagari (fonts-lohit-deva) has one weight.
        if (character.script() == QChar::Script_Devanagari)
            return installedFace(QStringLiteral("Lohit Devanagari"), QFont::Normal, pixelSize);
    }
    const QRawFont font(dejaVuFile(face), pixelSize, QFont::PreferNoHinting);
    if (!font.isValid())
        throw std::runtime_error("cannot read the font " + dejaVuFile(face).toStdString());
    return font;
}

} // namespace

// Shaped as Qt shapes text on screen: Arabic letters joined and running
// right to left, Devanagari's conjuncts and vowel signs formed.
QPainterPath TextOutline::path(const QString &text, Face face, qreal pixelSize)
{
    QTextLayout layout(text);
    layout.setRawFont(faceFor(text, face, pixelSize));
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    QPainterPath outline;
    outline.setFillRule(Qt::WindingFill); // as font outlines are drawn
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        if (std::find(glyphs.cbegin(), glyphs.cend(), 0u) != glyphs.cend())
            throw std::runtime_error("the font " + run.rawFont().familyName().toStdString()
                                     + " has no glyph for a letter of \"" + text.toStdString() + '"');
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            outline.addPath(run.rawFont().pathForGlyph(glyphs[i]).translated(positions[i] - QPointF(0, line.ascent())));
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
