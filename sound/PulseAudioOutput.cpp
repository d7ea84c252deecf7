// SPDX-License-Identifier: GPL-3.0-or-later

#include "PulseAudioOutput.h"

#include "StreamTiming.h"

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/mainloop.h>
#include <pulse/operation.h>
#include <pulse/proplist.h>
#include <pulse/stream.h>

#include <algorithm>

namespace {

// A server that has not answered by then is taken as missing, so that a
// hung one never holds the player, or the game's end, for long.
constexpr auto AnswerWithin = std::chrono::seconds(2);
// Reading what has come in takes a round or two of the main loop; the
// bound only keeps a server that never stops talking from holding the
// player.
constexpr int MostReadingRounds = 64;

constexpr const char *ApplicationName = "The Quorvels Slot Machine";
// The desktop entry's name, by which a mixer such as Plasma's finds the
// game's entry and icon.
constexpr const char *ApplicationId = "org.quorvels.SlotMachine";

} // namespace

PulseAudioOutput::PulseAudioOutput() = default;

PulseAudioOutput::~PulseAudioOutput()
{
    disconnect();
}

bool PulseAudioOutput::connected()
{
    return context_ && pa_context_get_state(context_) == PA_CONTEXT_READY;
}

// Keeps a connection that still stands, after reading what the server has
// said meanwhile (which is how one that has gone away is noticed).
bool PulseAudioOutput::connect()
{
    if (context_) {
        readPending();
        if (connected())
            return true;
        disconnect();
    }
    loop_ = pa_mainloop_new();
    pa_proplist *properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ID, ApplicationId);
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, ApplicationId);
    context_ = pa_context_new_with_proplist(pa_mainloop_get_api(loop_), ApplicationName, properties);
    pa_proplist_free(properties);
    if (!context_) {
        foundNoServer_ = true;
        error_ = "the sound server's client library could not start";
        disconnect();
        return false;
    }
    // Never starts a server: a desktop runs its own, or has none on purpose.
    const bool answered = pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0
        && waitUntil([this] { return !PA_CONTEXT_IS_GOOD(pa_context_get_state(context_)) || connected(); });
    foundNoServer_ = false;
    if (!answered || !connected()) {
        // What the library says when no server listens where it looked.
        foundNoServer_ = pa_context_errno(context_) == PA_ERR_CONNECTIONREFUSED;
        keepServerError();
        disconnect();
        return false;
    }
    return true;
}

void PulseAudioOutput::disconnect()
{
    close();
    if (context_) {
        pa_context_disconnect(context_);
        pa_context_unref(context_);
        context_ = nullptr;
    }
    if (loop_) {
        pa_mainloop_free(loop_);
        loop_ = nullptr;
    }
}

void PulseAudioOutput::preload()
{
    connect();
}

// Signed 16-bit samples at the sound's own rate (the server converts),
// with the buffer and period the player's streams ask for everywhere. The
// server asks for more at every period and keeps its own latency at one
// period, as for ALSA's plugin; the stream starts once a period's worth has
// come.
bool PulseAudioOutput::open(const SoundFormat &format)
{
    close();
    if (!connect())
        return false;
    const pa_sample_spec sampleFormat{PA_SAMPLE_S16NE, std::uint32_t(format.sampleRate),
                                      std::uint8_t(format.channels)};
    if (!pa_sample_spec_valid(&sampleFormat)) {
        error_ = "the sound server plays no such format";
        return false;
    }
    pa_channel_map channels;
    pa_channel_map_init_extend(&channels, unsigned(format.channels), PA_CHANNEL_MAP_ALSA);
    pa_proplist *properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "game");
    stream_ = pa_stream_new_with_proplist(context_, "Game sounds", &sampleFormat, &channels, properties);
    pa_proplist_free(properties);
    if (!stream_) {
        keepServerError();
        return false;
    }
    const auto bytes = [&sampleFormat](std::chrono::milliseconds time) {
        return std::uint32_t(pa_usec_to_bytes(pa_usec_t(std::chrono::microseconds(time).count()), &sampleFormat));
    };
    pa_buffer_attr buffer;
    buffer.maxlength = std::uint32_t(-1);
    buffer.tlength = bytes(StreamTiming::Buffer);
    buffer.minreq = bytes(StreamTiming::Period);
    buffer.prebuf = buffer.minreq;
    buffer.fragsize = std::uint32_t(-1);
    const bool ready = pa_stream_connect_playback(stream_, nullptr, &buffer, PA_STREAM_EARLY_REQUESTS, nullptr, nullptr) >= 0
        && waitUntil([this] {
               const pa_stream_state_t state = pa_stream_get_state(stream_);
               return state == PA_STREAM_READY || !PA_STREAM_IS_GOOD(state);
           })
        && pa_stream_get_state(stream_) == PA_STREAM_READY;
    if (!ready) {
        keepServerError();
        close();
        return false;
    }
    format_ = format;
    bufferBytes_ = pa_stream_get_buffer_attr(stream_)->tlength;
    return true;
}

std::optional<std::size_t> PulseAudioOutput::write(std::span<const std::int16_t> samples)
{
    const std::optional<std::size_t> room = roomNow();
    if (!room) {
        keepServerError();
        return std::nullopt;
    }
    const std::size_t bytes = std::min(*room, samples.size_bytes()) / frameBytes() * frameBytes();
    if (bytes == 0)
        return 0;
    if (pa_stream_write(stream_, samples.data(), bytes, nullptr, 0, PA_SEEK_RELATIVE) < 0 || !sendAll()) {
        keepServerError();
        return std::nullopt;
    }
    return bytes / sizeof(std::int16_t);
}

std::chrono::milliseconds PulseAudioOutput::untilRoom()
{
    const std::optional<std::size_t> room = roomNow();
    // A failed stream is left for the next hand-over to report.
    if (!room)
        return {};
    const std::size_t queued = bufferBytes_ - std::min(*room, bufferBytes_);
    return StreamTiming::untilRoom(std::int64_t(queued / frameBytes()), std::int64_t(bufferBytes_ / frameBytes()),
                                   format_.sampleRate);
}

// The room the server has asked for so far, read afresh: it asks at every
// period, and what it asked for while the player slept waits in the socket.
// Nothing if the stream has failed.
std::optional<std::size_t> PulseAudioOutput::roomNow()
{
    readPending();
    const std::size_t room = streamIsGood() ? pa_stream_writable_size(stream_) : std::size_t(-1);
    if (room == std::size_t(-1))
        return std::nullopt;
    return room;
}

std::size_t PulseAudioOutput::frameBytes() const
{
    return std::size_t(format_.channels) * sizeof(std::int16_t);
}

std::chrono::milliseconds PulseAudioOutput::playOut()
{
    if (!streamIsGood())
        return {};
    if (pa_operation *update = pa_stream_update_timing_info(stream_, nullptr, nullptr)) {
        waitUntil([update] { return pa_operation_get_state(update) != PA_OPERATION_RUNNING; });
        pa_operation_unref(update);
    }
    pa_usec_t latency = 0;
    int negative = 0;
    if (pa_stream_get_latency(stream_, &latency, &negative) < 0 || negative)
        latency = 0;
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::microseconds(latency));
}

// A fresh stream in place of the old one: the server then asks for a whole
// buffer at once, where after a flush its request could come only after
// the next hand-over had found no room.
void PulseAudioOutput::restart()
{
    if (stream_)
        open(format_);
}

void PulseAudioOutput::close()
{
    if (!stream_)
        return;
    pa_stream_disconnect(stream_);
    pa_stream_unref(stream_);
    stream_ = nullptr;
    // The server hears of it now rather than at the next sound.
    sendAll();
}

std::string PulseAudioOutput::error() const
{
    return error_;
}

// Runs the main loop until done() holds, or false once the server has not
// answered in time or the connection failed.
bool PulseAudioOutput::waitUntil(const std::function<bool()> &done)
{
    const auto deadline = std::chrono::steady_clock::now() + AnswerWithin;
    while (!done()) {
        const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || pa_mainloop_prepare(loop_, int(left.count())) < 0 || pa_mainloop_poll(loop_) < 0
            || pa_mainloop_dispatch(loop_) < 0)
            return false;
    }
    return true;
}

// Reads what the server has said since the last time, without waiting.
void PulseAudioOutput::readPending()
{
    for (int round = 0; round < MostReadingRounds && pa_mainloop_iterate(loop_, 0, nullptr) > 0; ++round) {
    }
}

// The library sends from the main loop: this waits until everything handed
// to it has gone to the server and been answered.
bool PulseAudioOutput::sendAll()
{
    return waitUntil([this] { return pa_context_is_pending(context_) <= 0; }) && connected();
}

bool PulseAudioOutput::streamIsGood()
{
    return stream_ && connected() && pa_stream_get_state(stream_) == PA_STREAM_READY;
}

void PulseAudioOutput::keepServerError()
{
    const int code = context_ ? pa_context_errno(context_) : PA_OK;
    error_ = code == PA_OK ? "the sound server did not answer" : pa_strerror(code);
}
