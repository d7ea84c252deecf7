// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "AlsaOutput.h"
#include "AudioOutput.h"
#include "PulseAudioOutput.h"

// The game's way to the speakers: the desktop's sound server where one
// runs (PulseAudio, or PipeWire's PulseAudio server), and where none does,
// ALSA's default device: the sound card itself, or a server that only ALSA
// reaches. Each stream looks afresh, so a server started or stopped while
// the game runs is found or left at the next sound. A server that is there
// but fails, or does not answer in time, is not passed over for ALSA, whose
// default device would most likely be that same server, through a plugin
// that waits for it without end.
class ServerOrDeviceOutput final : public AudioOutput {
public:
    bool open(const SoundFormat &format) override;
    // ALSA's configuration and plugins are loaded only without a server.
    void preload() override;
    std::optional<std::size_t> write(std::span<const std::int16_t> samples) override;
    std::chrono::milliseconds untilRoom() override;
    std::chrono::milliseconds playOut() override;
    void restart() override;
    void close() override;
    // Without any stream to be had, why the server or, without one, ALSA's
    // default device gave none.
    std::string error() const override;

private:
    PulseAudioOutput server_;
    AlsaOutput device_;
    AudioOutput *open_ = nullptr;
};
