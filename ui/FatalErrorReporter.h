// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QString;

// Where an error that ends the game is reported. The game's own reporter
// tells the player and ends the program; tests put a recorder here.
class FatalErrorReporter {
public:
    virtual ~FatalErrorReporter() = default;
    virtual void reportFatal(const QString &message) = 0;
};
