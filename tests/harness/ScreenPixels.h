// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

// Pictures of the screen set beside picture files, pixel for pixel.
class ScreenPixels {
public:
    // The pixels alone, as the screen has them and as a file has them: no
    // colour space, no device pixel ratio, one format.
    static QImage of(QImage image);
    // How two pictures differ, to say in a failure: their sizes, or how many
    // pixels differ and where the first one is.
    static QString differences(const QImage &shown, const QImage &expected);
};
