// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PullSettings.h"

#include <array>

class QCheckBox;
class QRadioButton;

// The bet choice and the "Sounds" box, as the pull reads them.
class WindowPullSettings final : public PullSettings {
public:
    WindowPullSettings(std::array<const QRadioButton *, 3> bets, const QCheckBox &sounds);
    int selectedBet() const override;
    bool soundsOn() const override;

private:
    std::array<const QRadioButton *, 3> bets_;
    const QCheckBox &sounds_;
};
