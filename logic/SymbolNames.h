// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "GameText.h"
#include "SymbolCode.h"

#include <string_view>

// The creatures' names, as the player reads them, in English; each views a
// whole string literal, so data() may be handed on as a C string.
constexpr std::string_view nameOf(SymbolCode symbol)
{
    switch (symbol) {
    case SymbolCode::Gruno:
        //: A creature's name, as a screen reader says it after "Reel 1: ". A name: keep it as it is, in your language's letters (Russian: Груно).
        return GAME_TEXT("Creature", "Gruno");
    case SymbolCode::Dovo:
        //: A creature's name, like Gruno's.
        return GAME_TEXT("Creature", "Dovo");
    case SymbolCode::Pela:
        //: A creature's name, like Gruno's.
        return GAME_TEXT("Creature", "Pela");
    case SymbolCode::Vorla:
        //: A creature's name, like Gruno's.
        return GAME_TEXT("Creature", "Vorla");
    case SymbolCode::Tuppet:
        //: A creature's name, like Gruno's.
        return GAME_TEXT("Creature", "Tuppet");
    case SymbolCode::Ogglesby:
        //: A creature's name, like Gruno's.
        return GAME_TEXT("Creature", "Ogglesby");
    case SymbolCode::None: break;
    }
    return {};
}
