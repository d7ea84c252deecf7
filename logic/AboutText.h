// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

// What the About window says: ten lines, each ended by a carriage return and
// a line feed. The odds are the ones the machine has always advertised; they
// are fixed text, not worked out from the reels.
inline constexpr std::string_view AboutText =
    "The Quorvels Slots by Zandor\r\n"
    "\r\n"
    "Odds-\r\n"
    "   Triple Tuppets 1:52\r\n"
    "   Triple Pelas 1:52\r\n"
    "   Triple Vorlas 1:125\r\n"
    "   Triple Dovos 1:421\r\n"
    "   Triple Grunos 1:3325\r\n"
    "   Two Grunos 1:75\r\n"
    "Good Luck!\r\n";
