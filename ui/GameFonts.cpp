// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameFonts.h"

#include <QLocale>
#include <QStringList>

#include <cmath>

namespace {

// The faces a Debian desktop in the player's language draws its script
// with, where Liberation Sans has none of its letters: those its
// task-<language>-desktop brings. Only the language being played asks for
// one, so no other language pays for loading a CJK face. DejaVu Sans, after
// them, has the Arabic, Greek and Vietnamese letters.
QStringList scriptFaces(const QLocale &language)
{
    switch (language.script()) {
    case QLocale::SimplifiedHanScript: return {QStringLiteral("Noto Sans CJK SC")};
    case QLocale::TraditionalHanScript: return {QStringLiteral("Noto Sans CJK TC")};
    case QLocale::JapaneseScript:
        return {QStringLiteral("VL PGothic"), QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP")};
    case QLocale::KoreanScript: return {QStringLiteral("NanumGothic"), QStringLiteral("Noto Sans CJK KR")};
    case QLocale::DevanagariScript: return {QStringLiteral("Lohit Devanagari"), QStringLiteral("Noto Sans Devanagari")};
    default: return {};
    }
}

// The face the windows were drawn with, then the nearest ones Debian ships,
// in the player's language (QLocale's default).
QFont font(const QString &original, double points, QFont::Weight weight)
{
    QFont result;
    result.setFamilies(QStringList{original, QStringLiteral("Liberation Sans")} + scriptFaces(QLocale())
                       + QStringList{QStringLiteral("DejaVu Sans")});
    result.setStyleHint(QFont::SansSerif);
    result.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    result.setWeight(weight);
    return result;
}

} // namespace

namespace GameFonts {

QFont sansSerif(double points, bool bold)
{
    return font(QStringLiteral("MS Sans Serif"), points, bold ? QFont::Bold : QFont::Normal);
}

QFont black(double points)
{
    return font(QStringLiteral("Arial Black"), points, QFont::Black);
}

QFont arial(double points)
{
    return font(QStringLiteral("Arial"), points, QFont::Normal);
}

} // namespace GameFonts
