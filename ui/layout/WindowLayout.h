// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLine>
#include <QRect>
#include <QRgb>

#include <algorithm>
#include <array>

// Where every part of the game's main window stands, in its own pixels from
// its top-left corner, and the colour of the panel behind them: the window
// is laid out by this table, the art generator paints its background to fit,
// and the tests and the benchmark look and click where it says.
namespace WindowLayout {

inline constexpr QRect Window(0, 0, 499, 380);
// The light blue of the panel; the bet buttons and the "Sounds" box are
// filled with it, so they vanish into the painted panel.
inline constexpr QRgb PanelBlue = 0xff79aff5;

// The reels' pictures, in the order they are made: each covers the right
// edge of the one before.
inline constexpr std::array<QRect, 3> ReelBoxes{QRect(31, 48, 70, 90), QRect(99, 48, 70, 90),
                                                QRect(168, 48, 70, 90)};
inline constexpr QRect Reels(ReelBoxes[0].topLeft(), ReelBoxes[2].bottomRight());
// The message under the reels; the top row of its box is the reels' last.
inline constexpr QRect Message(24, 137, 217, 25);
// The message's rows below the reels, where nothing else changes.
inline constexpr QRect MessageLine(QPoint(Message.left(), Reels.bottom() + 1), Message.bottomRight());

inline constexpr QRect YouHaveCaption(37, 160, 193, 17);
inline constexpr QRect CreditsDisplay(32, 168, 201, 33);
inline constexpr QRect CreditsCaption(37, 192, 193, 17);
inline constexpr QRect JackpotCaption(32, 208, 201, 33);
inline constexpr QRect JackpotDisplay(32, 224, 201, 25);
inline constexpr QRect JackpotCreditsCaption(37, 248, 193, 17);
// The rules across the panel, over the credits and over the jackpot.
inline constexpr std::array<QLine, 2> Rules{QLine(40, 160, 224, 160), QLine(40, 208, 224, 208)};

inline constexpr QRect BetCaption(32, 264, 105, 17);
// Bets 1, 2 and 3, made in that order; together one Tab stop.
inline constexpr std::array<QRect, 3> BetChoices{QRect(136, 264, 41, 17), QRect(168, 264, 33, 17),
                                                 QRect(200, 264, 33, 17)};
inline constexpr QRect Bet(BetChoices[0].topLeft(), BetChoices[2].bottomRight());
// PULL!'s picture; the "Sounds" box, made after it, covers its bottom rows.
inline constexpr QRect Pull(32, 280, 200, 50);
inline constexpr QRect Sounds(41, 327, 89, 17);
inline constexpr QRect AboutIcon(464, 344, 32, 32);

// Nothing but background: the title and the painted pay table.
inline constexpr QRect PayTable(256, 0, 243, 340);
inline constexpr QRect Title(258, 6, 236, 94);
// The pay table's creatures and figures, inside its frame.
inline constexpr QRect PayTableFigures(262, 104, 228, 232);

// What stays in view of a box where the next one, made after it, covers it.
constexpr QRect leftInView(const QRect &box, const QRect &next)
{
    return QRect(box.topLeft(), QPoint(std::min(box.right(), next.left() - 1), box.bottom()));
}

} // namespace WindowLayout
