// SPDX-License-Identifier: GPL-3.0-or-later

#include "AlsaOutput.h"

#include "StreamTiming.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <cerrno>
#include <mutex>

namespace {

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
    int result = snd_pcm_open(&pcm_, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK);
    if (result == 0)
        result = configure(format);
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

// Signed 16-bit samples at the sound's own rate (resampled by ALSA where a
// bare card has another), with the buffer and period above. The stream
// starts with the first samples handed over, as ALSA's default start
// threshold is one frame. 0, or ALSA's error.
int AlsaOutput::configure(const SoundFormat &format)
{
    snd_pcm_hw_params_t *params = nullptr;
    snd_pcm_hw_params_alloca(&params);
    auto bufferTime = unsigned(std::chrono::microseconds(StreamTiming::Buffer).count());
    auto periodTime = unsigned(std::chrono::microseconds(StreamTiming::Period).count());
    int result = snd_pcm_hw_params_any(pcm_, params);
    if (result >= 0)
        result = snd_pcm_hw_params_set_rate_resample(pcm_, params, 1);
    if (result >= 0)
        result = snd_pcm_hw_params_set_access(pcm_, params, SND_PCM_ACCESS_RW_INTERLEAVED);
    if (result >= 0)
        result = snd_pcm_hw_params_set_format(pcm_, params, SND_PCM_FORMAT_S16);
    if (result >= 0)
        result = snd_pcm_hw_params_set_channels(pcm_, params, unsigned(format.channels));
    if (result >= 0)
        result = snd_pcm_hw_params_set_rate(pcm_, params, unsigned(format.sampleRate), 0);
    if (result >= 0)
        result = snd_pcm_hw_params_set_buffer_time_near(pcm_, params, &bufferTime, nullptr);
    if (result >= 0)
        result = snd_pcm_hw_params_set_period_time_near(pcm_, params, &periodTime, nullptr);
    if (result >= 0)
        result = snd_pcm_hw_params(pcm_, params);
    if (result >= 0)
        result = snd_pcm_hw_params_get_buffer_size(params, &bufferFrames_);
    return std::min(result, 0);
}

// Opening the default device reads ALSA's configuration and loads its
// plugins (a sound server's, with its client library, where the device is
// one), which stay loaded after the close.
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

std::optional<std::size_t> AlsaOutput::write(std::span<const std::int16_t> samples)
{
    const auto channels = std::size_t(format_.channels);
    snd_pcm_sframes_t written = snd_pcm_writei(pcm_, samples.data(), samples.size() / channels);
    if (written == -EAGAIN)
        return 0;
    // An underrun (a busy machine) or a suspend is recovered from, and the
    // samples go to the next hand-over; a lost server is not.
    if (written < 0)
        written = snd_pcm_recover(pcm_, int(written), 1);
    if (written < 0) {
        error_ = snd_strerror(int(written));
        return std::nullopt;
    }
    return std::size_t(written) * channels;
}

std::chrono::milliseconds AlsaOutput::untilRoom()
{
    const snd_pcm_sframes_t room = snd_pcm_avail_update(pcm_);
    // A failed stream is left for the next hand-over to report.
    if (room < 0)
        return {};
    const snd_pcm_sframes_t queued = snd_pcm_sframes_t(bufferFrames_) - room;
    return StreamTiming::untilRoom(queued, std::int64_t(bufferFrames_), format_.sampleRate);
}

std::chrono::milliseconds AlsaOutput::playOut()
{
    snd_pcm_sframes_t delay = 0;
    if (snd_pcm_delay(pcm_, &delay) < 0 || delay < 0)
        delay = 0;
    return std::chrono::milliseconds(delay * 1000 / format_.sampleRate);
}

void AlsaOutput::restart()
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
