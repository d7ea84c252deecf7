// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TextLine.h"

#include <QWidget>

// A line for assistive tools alone, which a screen reader speaks at once,
// wherever the keyboard focus is: with Qt 6.8 and later each new text is an
// accessible announcement, before that a notification coming into view. It
// draws nothing and lets every click through, so the window looks and works
// the same with it.
class Announcement final : public QWidget, public TextLine {
    Q_OBJECT

public:
    explicit Announcement(QWidget *parent);
    void setText(const QString &text) override;
};
