// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QSize>

// A picture to paint in the window's logical pixels, made of `ratio` device
// pixels to each of them: 1 for ordinary screens, 2 for screens of twice the
// density. Every picture is painted from the same drawing at both ratios.
QImage canvas(QSize logicalSize, int ratio, QImage::Format format = QImage::Format_RGB32);

// A picture painted with premultiplied alpha, as files store it: with
// straight alpha. Qt's own conversion rounds through the processor's
// floating-point shortcuts, which differ from one make of processor to the
// next; this one works in integers, so the files come out the same anywhere.
QImage straightAlpha(const QImage &premultiplied);
