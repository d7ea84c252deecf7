// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "AudioOutput.h"

typedef struct _snd_pcm snd_pcm_t;
typedef unsigned long snd_pcm_uframes_t;

// A stream on ALSA's default device, the game's way to the speakers where
// no sound server answers: the sound card itself, or a server that only
// ALSA reaches through its plugin. libasound loads its configuration and
// plugins when the device is first opened, by preload() or by the first
// stream.
class AlsaOutput final : public AudioOutput {
public:
    AlsaOutput();
    ~AlsaOutput() override;
    AlsaOutput(const AlsaOutput &) = delete;
    AlsaOutput &operator=(const AlsaOutput &) = delete;

    bool open(const SoundFormat &format) override;
    void preload() override;
    std::optional<std::size_t> write(std::span<const std::int16_t> samples) override;
    std::chrono::milliseconds untilRoom() override;
    std::chrono::milliseconds playOut() override;
    void restart() override;
    void close() override;
    std::string error() const override;

private:
    int configure(const SoundFormat &format);

    snd_pcm_t *pcm_ = nullptr;
    SoundFormat format_;
    snd_pcm_uframes_t bufferFrames_ = 0;
    std::string error_;
};
