// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>

// The game's icon: Gruno on a rounded blue tile, for the desktop and the
// main window.
namespace AppIcon {

// A square picture with a transparent surround.
QImage image(int side);

// The same drawing as a scalable SVG document.
QByteArray svg();

} // namespace AppIcon
