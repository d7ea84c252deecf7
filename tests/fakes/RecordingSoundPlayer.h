// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "EventLog.h"
#include "SoundPlayer.h"

#include <string>

// Logs every mute change and every sound, marking sounds started while
// muted, and counts the requests to preload apart from them, where a test
// asks for that count.
class RecordingSoundPlayer final : public SoundPlayer {
public:
    explicit RecordingSoundPlayer(EventLog &log) : RecordingSoundPlayer(log, ownPreloads_) {}
    RecordingSoundPlayer(EventLog &log, int &preloads) : log_(log), preloads_(preloads) {}

    void setMute(bool muted) override
    {
        muted_ = muted;
        log_.add(muted ? "mute on" : "mute off");
    }

    void play(std::string_view fileName) override
    {
        log_.add(std::string(muted_ ? "silent " : "play ") + std::string(fileName));
    }

    void preload() override { ++preloads_; }

private:
    EventLog &log_;
    int ownPreloads_ = 0;
    int &preloads_;
    bool muted_ = false;
};
