// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "AudioOutput.h"

#include <functional>
#include <numeric>

// An output that takes any format at once, as ALSA's null device does, and
// reads every sample it is handed, so that a sanitizer sees any read past a
// buffer. It says when the player has handed over a whole sound.
class AnyFormatOutput final : public AudioOutput {
public:
    explicit AnyFormatOutput(std::function<void()> handedOver) : handedOver_(std::move(handedOver)) {}

    // Nothing to load ahead: there is no device behind it.
    void preload() override {}
    bool open(const SoundFormat &) override { return true; }
    // Its buffer is never full, so a sound is handed over in one go.
    std::optional<std::size_t> write(std::span<const std::int16_t> samples) override
    {
        sum_ = std::accumulate(samples.begin(), samples.end(), sum_);
        return samples.size();
    }
    std::chrono::milliseconds untilRoom() override { return {}; }
    std::chrono::milliseconds playOut() override
    {
        handedOver_();
        return {};
    }
    void restart() override {}
    void close() override {}
    std::string error() const override { return {}; }

private:
    std::function<void()> handedOver_;
    long long sum_ = 0;
};
