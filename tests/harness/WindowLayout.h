// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>

// Where the parts of the game's main window stand, from its top-left corner,
// as the tests look at them and click on them.
namespace WindowLayout {

inline const QRect Window(0, 0, 499, 380);
inline const QRect Reels(31, 48, 207, 90);
// The message line below the reels' last row, which its label overlaps.
inline const QRect MessageLine(24, 138, 217, 24);
inline const QRect CreditsDisplay(32, 168, 201, 33);
inline const QRect JackpotDisplay(32, 224, 201, 25);
// The three bet choices, one Tab stop.
inline const QRect Bet(136, 264, 97, 17);
inline const QRect Sounds(41, 327, 89, 17);
inline const QRect Pull(32, 280, 200, 50);
inline const QRect AboutIcon(464, 344, 32, 32);
// Nothing but background: the title and the painted pay table.
inline const QRect PayTable(256, 0, 243, 340);

} // namespace WindowLayout
