// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "WindowLayout.h"

#include <QRgb>

// Colours every picture of the game shares.
namespace ArtStyle {

// Outlines and pupils: a deep plum, softer than black.
constexpr QRgb ink = 0xff2b1d3d;
// The panel behind the main window's controls, as the window fills its
// bet buttons and "Sounds" box.
constexpr QRgb panelBlue = WindowLayout::PanelBlue;
constexpr QRgb panelRim = 0xff3f74c9;
// The night-blue backdrop around the panels.
constexpr QRgb backdropTop = 0xff1c2a5e;
constexpr QRgb backdropBottom = 0xff3b1f66;
constexpr QRgb gold = 0xffffc425;
constexpr QRgb goldDeep = 0xffe08a00;
constexpr QRgb cheekPink = 0xa8ff7a9a;
constexpr QRgb mouthRed = 0xff7a1f2b;
constexpr QRgb tonguePink = 0xffff8a9a;

} // namespace ArtStyle
