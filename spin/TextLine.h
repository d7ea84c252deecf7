// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

// A line of text on the window: the message, the credits or the jackpot.
class TextLine {
public:
    virtual ~TextLine() = default;
    virtual void setText(std::string_view text) = 0;
};
