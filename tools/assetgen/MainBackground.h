// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

// The main window's 500 x 380 background: the light-blue panel that holds
// the reels and controls on the left, the title and the pay table on the
// right, all on the night sky.
namespace MainBackground {

// At `ratio` device pixels to a pixel.
QImage image(int ratio);

} // namespace MainBackground
