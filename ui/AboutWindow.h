// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FixedWindow.h"

class AboutTextBox;
class QPushButton;

// The About window: who made the game and the odds it advertises.
class AboutWindow : public FixedWindow {
    Q_OBJECT

public:
    AboutWindow();

protected:
    void showEvent(QShowEvent *event) override;

private:
    AboutTextBox *aboutText_;
    QPushButton *okayButton_;
};
