// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Marks a text the player reads, for the translators: the translation
// target collects each GAME_TEXT, and each GAME_TEXT_N whose %n is a count,
// as Qt's own markers, and the windows show the text in the player's
// language. Here, with no Qt, the English text stands as it is.
#define GAME_TEXT(context, text) text
#define GAME_TEXT_N(context, text) text
