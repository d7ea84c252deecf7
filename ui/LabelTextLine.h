// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TextLine.h"

#include <QString>

class QLabel;

// A text line shown by a label of the window. A screen reader hears each
// new text, after what the line stands for when it has a caption.
class LabelTextLine final : public TextLine {
public:
    explicit LabelTextLine(QLabel &label, QString caption = {});
    void setText(std::string_view text) override;

private:
    void showText(const QString &text);

    QLabel &label_;
    QString caption_;
};
