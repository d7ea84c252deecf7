// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SoundFormat.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

// One playback stream on the machine's sound system, driven from the sound
// player's own thread. Opening, restarting, closing and loading may wait for
// the sound server; handing samples over never waits, so the player sleeps on its own
// terms between hand-overs and hears of a new sound at once.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Opens a stream for sounds of this format; false, with error() saying
    // why, if there is none to be had.
    virtual bool open(const SoundFormat &format) = 0;
    // Loads what opening the first stream would load (the sound system's
    // configuration and plugins), if anything, and leaves no stream open.
    // A failure here is left for open() to find and report.
    virtual void preload() = 0;
    // Hands over as many whole frames of the samples as the stream's buffer
    // has room for now, without waiting, and starts the stream if it has
    // not started. How many samples it took (none while the buffer is
    // full), or nothing if the stream failed.
    virtual std::optional<std::size_t> write(std::span<const std::int16_t> samples) = 0;
    // How long until the buffer has room for a good share of it again, with
    // enough still in it to ride out a late wake-up.
    virtual std::chrono::milliseconds untilRoom() = 0;
    // Tells how long until the last of what has been handed over has been
    // heard.
    virtual std::chrono::milliseconds playOut() = 0;
    // Ends at once whatever has been handed over and leaves a stream of the
    // same format ready for the next sound: the same one emptied, or a fresh
    // one in its place.
    virtual void restart() = 0;
    virtual void close() = 0;
    virtual std::string error() const = 0;
};
