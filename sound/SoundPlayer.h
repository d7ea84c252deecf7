// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

// The machine's one sound player. Naming a file starts it at once and ends
// whatever was playing; neither call waits for a sound to finish. A sound
// that cannot be played is left out without stopping the game.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // While muted, sounds still start and end as usual but nothing is heard.
    // A new player starts unmuted.
    virtual void setMute(bool muted) = 0;
    // fileName is a bare name, looked up in the current folder.
    virtual void play(std::string_view fileName) = 0;
    // Loads ahead, without waiting for it, whatever the first sound would
    // otherwise load before it is heard; plays nothing and opens no stream.
    // Asked once the window shows, so the first pull sounds as soon as the
    // others.
    virtual void preload() = 0;
};
