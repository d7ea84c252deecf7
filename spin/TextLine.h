// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

// A line of text the game keeps up to date: the message, the credits or the
// jackpot on the window, or what a screen reader says of each result.
class TextLine {
public:
    virtual ~TextLine() = default;
    virtual void setText(std::string_view text) = 0;
};
