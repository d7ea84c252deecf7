// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// A line of text the game keeps up to date: the message, the credits or the
// jackpot on the window, or what a screen reader says of each result. The
// text comes as the player reads it, in the player's language.
class TextLine {
public:
    virtual ~TextLine() = default;
    virtual void setText(const QString &text) = 0;
};
