// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QIODevice;

// Follows a GIF file's blocks, from the header to the trailer, without
// decoding a pixel. A file cut short never reaches its trailer, though
// Qt's reader would show what it has of the picture.
bool gifIsWhole(QIODevice &device);
