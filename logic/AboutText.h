// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "AboutLine.h"
#include "GameText.h"

#include <array>
#include <string>
#include <string_view>

// What the About window says: the credits line and the odds the machine has
// always advertised. The odds are fixed text, not worked out from the reels.
// The About text box is 265 pixels wide, in 6.75 point type.
inline constexpr std::array<AboutLine, 10> AboutLines{{
    //: The About window's credits line; Zandor is the maker's name.
    {false, GAME_TEXT("AboutText", "The Quorvels Slots by Zandor")},
    {false, ""},
    //: The heading of the odds the machine advertises, with its dash.
    {false, GAME_TEXT("AboutText", "Odds-")},
    //: One in 52 spins, as the machine has always advertised; keep the odds as they are.
    {true, GAME_TEXT("AboutText", "Triple Tuppets 1:52")},
    //: Keep the odds as they are.
    {true, GAME_TEXT("AboutText", "Triple Pelas 1:52")},
    //: Keep the odds as they are.
    {true, GAME_TEXT("AboutText", "Triple Vorlas 1:125")},
    //: Keep the odds as they are.
    {true, GAME_TEXT("AboutText", "Triple Dovos 1:421")},
    //: Keep the odds as they are.
    {true, GAME_TEXT("AboutText", "Triple Grunos 1:3325")},
    //: Keep the odds as they are.
    {true, GAME_TEXT("AboutText", "Two Grunos 1:75")},
    //: The About window's last line.
    {false, GAME_TEXT("AboutText", "Good Luck!")},
}};

// The indent of the lines under the odds heading.
inline constexpr std::string_view AboutIndent = "   ";

// The whole text, line by line, for whoever shows it: `words` gives each
// line's text as its reader reads it (in English, or in the player's
// language), `indent` stands for AboutIndent, and `lineEnd` ends every
// line, the last one too.
template<typename Text, typename Words>
Text aboutText(Words words, const Text &indent, const Text &lineEnd)
{
    Text text;
    for (const AboutLine &line : AboutLines) {
        if (line.indented)
            text += indent;
        text += words(line.text);
        text += lineEnd;
    }
    return text;
}

// The whole text in English, each line ended by a carriage return and a
// line feed.
inline std::string aboutText()
{
    return aboutText([](const char *words) { return std::string(words); }, std::string(AboutIndent),
                     std::string("\r\n"));
}
