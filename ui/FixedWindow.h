// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "WindowArt.h"

#include <QWidget>

// A window of one fixed size with its art painted under its controls, as
// both of the game's windows are: a close box but no minimize or maximize
// button, in the middle of the screen when it opens, and discarded, with
// everything it owns, when it closes.
class FixedWindow : public QWidget {
    Q_OBJECT

public:
    FixedWindow(const QString &title, const QString &iconArt, const QString &backgroundArt, QSize size);

    // The window stops where it is: none of its timers ticks again. So it
    // does when it closes, and every window when the game meets an error it
    // cannot go on from.
    void stopTimers();

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Drawn under every repaint of the controls, so decoded once for the
    // screen's density.
    WindowArt background_;
};
