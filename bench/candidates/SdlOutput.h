// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "AudioOutput.h"

#include <cstdint>

// A trial output: SDL2's audio without SDL2_mixer, fed through SDL's queue.
class SdlOutput final : public AudioOutput {
public:
    ~SdlOutput() override;

    bool open(const SoundFormat &format) override;
    // The trial as measured: SDL's audio starts with the first stream.
    void preload() override {}
    std::optional<std::size_t> write(std::span<const std::int16_t> samples) override;
    std::chrono::milliseconds untilRoom() override;
    std::chrono::milliseconds playOut() override;
    void drop() override;
    void close() override;
    std::string error() const override;

private:
    // How much of the queue is still to be played.
    std::chrono::milliseconds queued() const;

    std::uint32_t device_ = 0;
    bool started_ = false;
    SoundFormat format_;
    std::string error_;
};
