// SPDX-License-Identifier: GPL-3.0-or-later

#include "AlsaOutput.h"

#include <alsa/asoundlib.h>

#include <mutex>

namespace {

// Enough to ride out a busy machine, short enough that a new sound cuts in
// at once.
constexpr unsigned BufferMicroseconds = 40'000;

// libasound prints its failures on standard error, about nine lines each
// time a server is missing; the player says once what it needs to.
void quiet(const char *, int, const char *, int, const char *, ...) {}

} // namespace

AlsaOutput::AlsaOutput()
{
    static std::once_flag silenced;
    std::call_once(silenced, [] { snd_lib_error_set_handler(&quiet); });
}

AlsaOutput::~AlsaOutput()
{
    close();
}

bool AlsaOutput::open(const SoundFormat &format)
{
    close();
    int result = snd_pcm_open(&pcm_, "default", SND_PCM_STREAM_PLAYBACK, 0);
    if (result == 0) {
        result = snd_pcm_set_params(pcm_, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED,
                                    unsigned(format.channels), unsigned(format.sampleRate), 1,
                                    BufferMicroseconds);
    }
    if (result < 0) {
        error_ = snd_strerror(result);
        close();
        // Which device is the default depends on whether a sound server
        // runs (the server's ALSA plugin looks when the configuration is
        // read), so the next try reads it afresh.
        snd_config_update_free_global();
        return false;
    }
    format_ = format;
    return true;
}

// Opening the default device reads ALSA's configuration and loads the sound
// server's plugin and client library, which stay loaded after the close.
// Nothing is configured, so no stream reaches the server and no silence is
// taken in.
void AlsaOutput::preload()
{
    snd_pcm_t *device = nullptr;
    if (snd_pcm_open(&device, "default", SND_PCM_STREAM_PLAYBACK, 0) == 0)
        snd_pcm_close(device);
    else
        // As after a failed open: the next try looks for a server afresh.
        snd_config_update_free_global();
}

bool AlsaOutput::write(std::span<const std::int16_t> samples)
{
    const auto channels = std::size_t(format_.channels);
    while (!samples.empty()) {
        snd_pcm_sframes_t written = snd_pcm_writei(pcm_, samples.data(), samples.size() / channels);
        // An underrun (a busy machine) or a suspend is recovered from; a
        // lost server is not.
        if (written < 0)
            written = snd_pcm_recover(pcm_, int(written), 1);
        if (written < 0) {
            error_ = snd_strerror(int(written));
            return false;
        }
        samples = samples.subspan(std::size_t(written) * channels);
    }
    return true;
}

std::chrono::milliseconds AlsaOutput::playOut()
{
    // A stream starts by itself once its buffer is full; a shorter sound
    // must be started.
    if (snd_pcm_state(pcm_) == SND_PCM_STATE_PREPARED)
        snd_pcm_start(pcm_);
    snd_pcm_sframes_t delay = 0;
    if (snd_pcm_delay(pcm_, &delay) < 0 || delay < 0)
        delay = 0;
    return std::chrono::milliseconds(delay * 1000 / format_.sampleRate);
}

void AlsaOutput::drop()
{
    snd_pcm_drop(pcm_);
    snd_pcm_prepare(pcm_);
}

void AlsaOutput::close()
{
    if (pcm_)
        snd_pcm_close(pcm_);
    pcm_ = nullptr;
}

std::string AlsaOutput::error() const
{
    return error_;
}
