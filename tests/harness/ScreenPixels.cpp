// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScreenPixels.h"

#include <QColorSpace>
#include <QPoint>

QImage ScreenPixels::of(QImage image)
{
    image.setColorSpace(QColorSpace());
    image.setDevicePixelRatio(1);
    return image.convertToFormat(QImage::Format_RGB32);
}

QString ScreenPixels::differences(const QImage &shown, const QImage &expected)
{
    if (shown.size() != expected.size())
        return QStringLiteral("%1 x %2 shown, %3 x %4 expected")
            .arg(shown.width()).arg(shown.height()).arg(expected.width()).arg(expected.height());
    int differing = 0;
    QPoint first;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != expected.pixel(x, y) && differing++ == 0)
                first = QPoint(x, y);
    return QStringLiteral("%1 of %2 pixels differ, the first at (%3, %4)")
        .arg(differing).arg(shown.width() * shown.height()).arg(first.x()).arg(first.y());
}
