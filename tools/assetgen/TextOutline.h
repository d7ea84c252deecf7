// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPainterPath>
#include <QRectF>
#include <QString>

// Text as glyph outlines read straight from a font file, so the pictures
// do not depend on the fonts a machine has installed or on its hinting.
class TextOutline {
public:
    enum class Face { Bold, Regular };

    // The text with its baseline at y = 0, starting at x = 0.
    static QPainterPath path(const QString &text, Face face, qreal pixelSize);

    // The text moved so that its outline is centred in the box.
    static QPainterPath centredIn(const QString &text, Face face, qreal pixelSize, const QRectF &box);

    // The largest size up to maxPixelSize at which the text fits the width.
    static qreal sizeToFit(const QString &text, Face face, qreal maxPixelSize, qreal width);
};
