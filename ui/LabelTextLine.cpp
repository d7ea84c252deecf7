// SPDX-License-Identifier: GPL-3.0-or-later

#include "LabelTextLine.h"

#include <QLabel>

LabelTextLine::LabelTextLine(QLabel &label, QString spokenName)
    : label_(label), spokenName_(std::move(spokenName))
{
    setText(label_.text());
}

void LabelTextLine::setText(const QString &text)
{
    label_.setText(text);
    // A new accessible name is announced as a change.
    label_.setAccessibleName(spokenName_.arg(text));
}
