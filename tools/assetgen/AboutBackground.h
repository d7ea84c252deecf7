// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

// The About window's 300 x 200 background: the title in the top left and a
// green panel framing the window's text, with Gruno peeking over its edge.
namespace AboutBackground {

// At `ratio` device pixels to a pixel.
QImage image(int ratio);

} // namespace AboutBackground
