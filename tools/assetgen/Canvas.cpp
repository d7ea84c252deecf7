// SPDX-License-Identifier: GPL-3.0-or-later

#include "Canvas.h"

QImage canvas(QSize logicalSize, int ratio, QImage::Format format)
{
    QImage picture(logicalSize * ratio, format);
    picture.setDevicePixelRatio(ratio);
    return picture;
}

QImage straightAlpha(const QImage &premultiplied)
{
    QImage straight = premultiplied.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    straight.reinterpretAsFormat(QImage::Format_ARGB32);
    for (int y = 0; y < straight.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(straight.scanLine(y));
        for (int x = 0; x < straight.width(); ++x)
            row[x] = qUnpremultiply(row[x]);
    }
    return straight;
}
