// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SymbolCode.h"

#include <string_view>

// The creatures' names, as the player reads them.
constexpr std::string_view nameOf(SymbolCode symbol)
{
    switch (symbol) {
    case SymbolCode::Gruno: return "Gruno";
    case SymbolCode::Dovo: return "Dovo";
    case SymbolCode::Pela: return "Pela";
    case SymbolCode::Vorla: return "Vorla";
    case SymbolCode::Tuppet: return "Tuppet";
    case SymbolCode::Ogglesby: return "Ogglesby";
    case SymbolCode::None: break;
    }
    return {};
}
