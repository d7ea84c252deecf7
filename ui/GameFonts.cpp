// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameFonts.h"

#include <QStringList>

#include <cmath>

namespace {

// The face the windows were drawn with, then the nearest ones Debian ships.
QFont font(const QString &original, double points, QFont::Weight weight)
{
    QFont result;
    result.setFamilies(QStringList{original, QStringLiteral("Liberation Sans"),
                                   QStringLiteral("DejaVu Sans")});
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
