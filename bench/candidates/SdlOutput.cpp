// SPDX-License-Identifier: GPL-3.0-or-later

#include "SdlOutput.h"

#include <SDL.h>

#include <algorithm>

namespace {

// Frames asked for in the device's own buffer; playOut() counts two such buffers on top of the
// queue.
constexpr int BufferFrames = 512;
// As much as is kept queued ahead of the device, like ALSA's buffer.
constexpr auto QueueAhead = std::chrono::milliseconds(40);

} // namespace

SdlOutput::~SdlOutput()
{
    close();
    if (SDL_WasInit(SDL_INIT_AUDIO))
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlOutput::open(const SoundFormat &format)
{
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
        error_ = SDL_GetError();
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = format.sampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = Uint8(format.channels);
    wanted.samples = BufferFrames;
    // With no callback in the spec, SDL plays from its queue. Allowing no changes makes SDL
    // convert to the hardware's format itself, so the sizes worked out from format_ hold.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ == 0) {
        error_ = SDL_GetError();
        // The next try looks for a server afresh.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    format_ = format;
    started_ = false;
    return true;
}

// The queue takes samples up to the amount kept ahead, as a buffer would.
std::optional<std::size_t> SdlOutput::write(std::span<const std::int16_t> samples)
{
    // Zero means "full for now", not an error. The test comes before queueing, so a span is taken
    // whole and may carry the queue past 40 ms.
    if (queued() > QueueAhead)
        return 0;
    if (SDL_QueueAudio(device_, samples.data(), Uint32(samples.size_bytes())) < 0) {
        error_ = SDL_GetError();
        return std::nullopt;
    }
    if (!started_) {
        // SDL opens a device paused; it is started only once the first samples are queued.
        SDL_PauseAudioDevice(device_, 0);
        started_ = true;
    }
    return samples.size();
}

std::chrono::milliseconds SdlOutput::untilRoom()
{
    // With 55 ms queued the wait is 15 ms; at 40 ms or less it is 0, which matches the test in
    // write().
    return std::max(queued() - QueueAhead, std::chrono::milliseconds(0));
}

std::chrono::milliseconds SdlOutput::playOut()
{
    // Samples that have left the queue may still be waiting in the device: at 44100 Hz, 2 * 512
    // frames add 23 ms.
    return queued() + std::chrono::milliseconds(2 * BufferFrames * 1000 / format_.sampleRate);
}

std::chrono::milliseconds SdlOutput::queued() const
{
    // Two bytes a sample: 44100 Hz stereo gives 176 after rounding down.
    const Uint32 bytesPerMs = Uint32(format_.sampleRate * format_.channels * 2 / 1000);
    return std::chrono::milliseconds(SDL_GetQueuedAudioSize(device_) / bytesPerMs);
}

void SdlOutput::drop()
{
    SDL_ClearQueuedAudio(device_);
}

void SdlOutput::close()
{
    if (device_ != 0)
        SDL_CloseAudioDevice(device_);
    device_ = 0;
}

std::string SdlOutput::error() const
{
    return error_;
}
