// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

// The 32 x 32 icon that opens the About window: a gold coin stamped "i".
namespace AboutIcon {

// In full colour with a transparent surround, at `ratio` device pixels to
// a pixel.
QImage image(int ratio);

} // namespace AboutIcon
