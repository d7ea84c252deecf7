// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TextLine.h"

#include <QString>

class QLabel;

// A text line shown by a label of the window. A screen reader hears each
// new text, within what the line stands for when it has a name such as
// "Credits: %1".
class LabelTextLine final : public TextLine {
public:
    explicit LabelTextLine(QLabel &label, QString spokenName = QStringLiteral("%1"));
    void setText(const QString &text) override;

private:
    QLabel &label_;
    QString spokenName_;
};
