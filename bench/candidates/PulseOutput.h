// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "AudioOutput.h"

typedef struct pa_simple pa_simple;

// A trial output: a stream straight on the PulseAudio server (or
// PipeWire's pulse server) through libpulse's simple interface.
class PulseOutput final : public AudioOutput {
public:
    ~PulseOutput() override;

    bool open(const SoundFormat &format) override;
    // libpulse-simple is linked in and reads nothing ahead of a stream.
    void preload() override {}
    // libpulse-simple cannot say how much room there is: it takes every
    // sample, waiting while the server takes them in.
    std::optional<std::size_t> write(std::span<const std::int16_t> samples) override;
    std::chrono::milliseconds untilRoom() override { return {}; }
    std::chrono::milliseconds playOut() override;
    void drop() override;
    void close() override;
    std::string error() const override;

private:
    pa_simple *stream_ = nullptr;
    std::string error_;
};
