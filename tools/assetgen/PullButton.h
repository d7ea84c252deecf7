// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

// The green PULL! button, 200 x 50, on the colour of the panel it sits on.
namespace PullButton {

enum class Face { Released, Pressed };

// At `ratio` device pixels to a pixel.
QImage image(Face face, int ratio);

} // namespace PullButton
