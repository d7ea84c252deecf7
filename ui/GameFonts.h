// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

// The window's fonts, sized in pixels so every text keeps to its box
// whatever the screen's resolution. Where the original faces are missing,
// the closest sans faces stand in.
namespace GameFonts {

// The plain dialog face, at a size in points at 96 dots per inch.
QFont sansSerif(double points, bool bold = false);
// The heavy display face of the credits and the jackpot.
QFont black(double points);
// The face of the About text.
QFont arial(double points);

} // namespace GameFonts
