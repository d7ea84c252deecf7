// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "EventLog.h"
#include "SoundPlayer.h"

#include <string>

// Logs every mute change and every sound, marking sounds started while muted.
class RecordingSoundPlayer final : public SoundPlayer {
public:
    explicit RecordingSoundPlayer(EventLog &log) : log_(log) {}

    void setMute(bool muted) override
    {
        muted_ = muted;
        log_.add(muted ? "mute on" : "mute off");
    }

    void play(std::string_view fileName) override
    {
        log_.add(std::string(muted_ ? "silent " : "play ") + std::string(fileName));
    }

private:
    EventLog &log_;
    bool muted_ = false;
};
