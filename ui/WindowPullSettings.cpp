// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowPullSettings.h"

#include <QCheckBox>
#include <QRadioButton>

WindowPullSettings::WindowPullSettings(std::array<const QRadioButton *, 3> bets,
                                       const QCheckBox &sounds)
    : bets_(bets), sounds_(sounds)
{
}

int WindowPullSettings::selectedBet() const
{
    for (std::size_t i = 0; i < bets_.size(); ++i)
        if (bets_[i]->isChecked())
            return static_cast<int>(i) + 1;
    return 0;
}

bool WindowPullSettings::soundsOn() const
{
    return sounds_.isChecked();
}
