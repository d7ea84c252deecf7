// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PayRules.h"
#include "SymbolNames.h"

#include <array>
#include <cstddef>
#include <string_view>

// The creatures by symbol code - 1, Gruno first.
inline constexpr std::array<std::string_view, 6> SymbolNames{
    nameOf(SymbolCode::Gruno), nameOf(SymbolCode::Dovo),   nameOf(SymbolCode::Pela),
    nameOf(SymbolCode::Vorla), nameOf(SymbolCode::Tuppet), nameOf(SymbolCode::Ogglesby),
};
inline constexpr std::size_t SymbolCount = SymbolNames.size();

// Every result, in the order the sheets list them.
inline constexpr std::array AllResults{
    Result::TripleGrunos, Result::TripleDovos,  Result::TriplePelas,
    Result::TripleVorlas, Result::TripleTuppets, Result::TwoGrunos,
    Result::TripleOgglesby, Result::Loss,
};
inline constexpr std::size_t ResultCount = AllResults.size();

constexpr std::string_view resultName(Result result)
{
    switch (result) {
    case Result::TripleGrunos: return "Triple Grunos";
    case Result::TripleDovos: return "Triple Dovos";
    case Result::TriplePelas: return "Triple Pelas";
    case Result::TripleVorlas: return "Triple Vorlas";
    case Result::TripleTuppets: return "Triple Tuppets";
    case Result::TwoGrunos: return "Two Grunos";
    case Result::TripleOgglesby: return "Triple Ogglesby";
    case Result::Loss: return "Loss";
    }
    return {};
}

constexpr std::size_t indexOf(Result result)
{
    return static_cast<std::size_t>(result);
}
