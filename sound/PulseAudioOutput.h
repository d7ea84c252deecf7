// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "AudioOutput.h"

#include <chrono>
#include <cstdint>
#include <functional>

struct pa_context;
struct pa_mainloop;
struct pa_stream;

// A stream on the desktop's sound server: PulseAudio, or PipeWire's
// PulseAudio server. The player's own thread runs the client library's main
// loop, only while it hands samples over or waits for an answer, so the
// library needs no thread of its own: the server's requests for more wait
// in the socket and are read at the next hand-over, a few times a second,
// instead of waking a thread at every period. The connection is kept from
// the first stream (or preload()) on, so a later sound only opens a stream;
// an idle connection costs no wake-ups, as nothing is read from it.
class PulseAudioOutput final : public AudioOutput {
public:
    PulseAudioOutput();
    ~PulseAudioOutput() override;
    PulseAudioOutput(const PulseAudioOutput &) = delete;
    PulseAudioOutput &operator=(const PulseAudioOutput &) = delete;

    bool open(const SoundFormat &format) override;
    // Connects to the server, if one answers.
    void preload() override;
    std::optional<std::size_t> write(std::span<const std::int16_t> samples) override;
    std::chrono::milliseconds untilRoom() override;
    std::chrono::milliseconds playOut() override;
    void restart() override;
    void close() override;
    std::string error() const override;

    // Whether a server answered at the latest try.
    bool connected();
    // Whether the latest try found no server at all, rather than one that
    // failed or did not answer in time.
    bool foundNoServer() const { return foundNoServer_; }

private:
    bool connect();
    void disconnect();
    bool waitUntil(const std::function<bool()> &done);
    void readPending();
    bool sendAll();
    bool streamIsGood();
    std::optional<std::size_t> roomNow();
    std::size_t frameBytes() const;
    void keepServerError();

    pa_mainloop *loop_ = nullptr;
    pa_context *context_ = nullptr;
    pa_stream *stream_ = nullptr;
    SoundFormat format_;
    std::size_t bufferBytes_ = 0;
    std::string error_;
    bool foundNoServer_ = false;
};
