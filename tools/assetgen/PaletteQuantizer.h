// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

// Reduces a picture to a palette of its own, for formats that can hold only
// a few colours. Colours are grouped by median cut, where each cut goes where
// it loses least, and the groups are then refined by a few rounds of
// k-means. Opacity counts as a fourth channel, so icons keep soft edges.
// Every pixel takes its nearest palette colour: no dithering, so
// gradients stay smooth instead of speckled. The same picture always gives
// the same palette.
class PaletteQuantizer {
public:
    static QImage toIndexed(const QImage &picture, int maxColours);
};
