// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "EventLog.h"
#include "TextLine.h"

#include <string>

// A text line that logs each new text under its own name.
class RecordingTextLine final : public TextLine {
public:
    RecordingTextLine(std::string name, EventLog &log) : name_(std::move(name)), log_(log) {}

    void setText(const QString &newText) override
    {
        text = newText.toStdString();
        log_.add(name_ + " " + text);
    }

    std::string text;

private:
    std::string name_;
    EventLog &log_;
};
