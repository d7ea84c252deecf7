// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <string>

// How a sound's samples are laid out: signed 16-bit, interleaved.
struct SoundFormat {
    int sampleRate = 0;
    int channels = 0;
    bool operator==(const SoundFormat &) const = default;
};

// One playback stream on the machine's sound system, driven from the sound
// player's own thread: every call may wait for the sound server.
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
    // Hands samples over, waiting while the stream's buffer is full; false
    // if the stream failed.
    virtual bool write(std::span<const std::int16_t> samples) = 0;
    // Starts what has been handed over if it has not started yet, and tells
    // how long until the last of it has been heard.
    virtual std::chrono::milliseconds playOut() = 0;
    // Ends at once whatever has been handed over; the stream stays open.
    virtual void drop() = 0;
    virtual void close() = 0;
    virtual std::string error() const = 0;
};
