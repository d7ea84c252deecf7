// SPDX-License-Identifier: GPL-3.0-or-later

#include "LabelTextLine.h"

#include <QLabel>

LabelTextLine::LabelTextLine(QLabel &label, QString spokenName)
    : label_(label), spokenName_(std::move(spokenName))
{
    showText(label_.text());
}

void LabelTextLine::setText(std::string_view text)
{
    showText(QString::fromUtf8(text));
}

void LabelTextLine::showText(const QString &text)
{
    label_.setText(text);
    // A new accessible name is announced as a change.
    label_.setAccessibleName(spokenName_.arg(text));
}
