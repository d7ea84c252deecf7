// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SymbolCode.h"

#include <array>
#include <cstdint>
#include <optional>

namespace ReelTables {

// The spinning reels show the creatures in this order, not in symbol order.
inline constexpr std::array<SymbolCode, 6> AnimationSymbols{
    SymbolCode::Dovo, SymbolCode::Gruno, SymbolCode::Pela,
    SymbolCode::Vorla, SymbolCode::Tuppet, SymbolCode::Ogglesby,
};

// Fifteen stop values share six creatures unevenly; this sets the odds.
inline constexpr std::array<SymbolCode, 15> StopSymbols{
    SymbolCode::Dovo, SymbolCode::Dovo,
    SymbolCode::Gruno,
    SymbolCode::Pela, SymbolCode::Pela, SymbolCode::Pela, SymbolCode::Pela,
    SymbolCode::Vorla, SymbolCode::Vorla, SymbolCode::Vorla,
    SymbolCode::Tuppet, SymbolCode::Tuppet, SymbolCode::Tuppet, SymbolCode::Tuppet,
    SymbolCode::Ogglesby,
};

constexpr std::optional<SymbolCode> animationSymbol(std::int16_t value)
{
    if (value < 1 || value > static_cast<std::int16_t>(AnimationSymbols.size()))
        return std::nullopt;
    return AnimationSymbols[static_cast<std::size_t>(value - 1)];
}

constexpr std::optional<SymbolCode> stopSymbol(std::int16_t value)
{
    if (value < 1 || value > static_cast<std::int16_t>(StopSymbols.size()))
        return std::nullopt;
    return StopSymbols[static_cast<std::size_t>(value - 1)];
}

} // namespace ReelTables
