// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPlainTextEdit>

// The About window's text: black on white, read-only but selectable, and
// its lines laid out the way the player's language runs, each from its
// start, at the right in Arabic and Hebrew.
class AboutTextBox final : public QPlainTextEdit {
    Q_OBJECT

public:
    AboutTextBox(const QString &text, QWidget *parent);

    // A control that lies over the box's lower right corner, as Okay does:
    // lines that start at the right start clear of it.
    void keepClearOf(const QWidget &control);
};
