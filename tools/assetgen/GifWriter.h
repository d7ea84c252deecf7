// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

// Writes a palette picture as a GIF89a file through giflib.
class GifWriter {
public:
    // Returns an empty string on success, otherwise what went wrong.
    static QString write(const QImage &indexed, const QString &fileName);
};
