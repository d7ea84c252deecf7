// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SymbolCode.h"

#include <array>
#include <string>
#include <string_view>

// Every file the game reads while it runs, by the bare name it is looked up
// under in the current folder.
namespace AssetFiles {

inline constexpr std::string_view Gruno = "gruno.gif";
inline constexpr std::string_view Dovo = "dovo.gif";
inline constexpr std::string_view Pela = "pela.gif";
inline constexpr std::string_view Vorla = "vorla.gif";
inline constexpr std::string_view Tuppet = "tuppet.gif";
inline constexpr std::string_view Ogglesby = "ogglesby.gif";
inline constexpr std::string_view PullPressed = "pulloff.gif";
inline constexpr std::string_view PullReleased = "pullon.gif";
inline constexpr std::string_view SpinSound = "spin.wav";
inline constexpr std::string_view WinSound = "win.wav";
inline constexpr std::string_view LoseSound = "bummer.wav";

inline constexpr std::array All{
    Gruno, Dovo, Pela, Vorla, Tuppet, Ogglesby,
    PullPressed, PullReleased,
    SpinSound, WinSound, LoseSound,
};

// Each picture comes drawn for ordinary screens and for screens of twice
// the pixel density. Which one a screen gets follows Qt's rule: any device
// pixel ratio above 1 is better served by the sharper picture, shrunk where
// need be, than by the ordinary one enlarged.
constexpr int pictureDensityFor(double devicePixelRatio)
{
    return devicePixelRatio > 1 ? 2 : 1;
}

// The name of the picture drawn for screens of that density (1 or 2), as Qt
// names such pictures: "dovo.gif" at 1, "dovo@2x.gif" beside it at 2.
inline std::string pictureNameAt(std::string_view name, int density)
{
    if (density == 1)
        return std::string(name);
    const std::size_t dot = name.rfind('.');
    return std::string(name.substr(0, dot)).append("@2x").append(name.substr(dot));
}

// The picture of a creature; None has none.
constexpr std::string_view pictureOf(SymbolCode symbol)
{
    switch (symbol) {
    case SymbolCode::Gruno: return Gruno;
    case SymbolCode::Dovo: return Dovo;
    case SymbolCode::Pela: return Pela;
    case SymbolCode::Vorla: return Vorla;
    case SymbolCode::Tuppet: return Tuppet;
    case SymbolCode::Ogglesby: return Ogglesby;
    case SymbolCode::None: break;
    }
    return {};
}

} // namespace AssetFiles
