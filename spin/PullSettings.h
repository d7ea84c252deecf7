// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the player has set on the window, read at every pull.
class PullSettings {
public:
    virtual ~PullSettings() = default;
    // 1, 2 or 3; 0 when no bet is chosen.
    virtual int selectedBet() const = 0;
    virtual bool soundsOn() const = 0;
};
