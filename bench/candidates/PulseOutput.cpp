// SPDX-License-Identifier: GPL-3.0-or-later

#include "PulseOutput.h"

#include <pulse/error.h>
#include <pulse/simple.h>

namespace {

// The server-side buffer length asked for; open() turns it into bytes for the stream's format.
constexpr int BufferMs = 40;

} // namespace

PulseOutput::~PulseOutput()
{
    close();
}

bool PulseOutput::open(const SoundFormat &format)
{
    const pa_sample_spec spec{PA_SAMPLE_S16NE, std::uint32_t(format.sampleRate), std::uint8_t(format.channels)};
    // The call takes microseconds, hence the factor of 1000. For 44100 Hz stereo, 40 ms is 1764
    // frames of 4 bytes, so 7056 bytes.
    const std::uint32_t bufferBytes = std::uint32_t(pa_usec_to_bytes(BufferMs * 1000, &spec));
    // Only the target length is set; -1 leaves each other field to the server's default.
    const pa_buffer_attr buffer{std::uint32_t(-1), bufferBytes, std::uint32_t(-1), std::uint32_t(-1), std::uint32_t(-1)};
    int result = 0;
    stream_ = pa_simple_new(nullptr, "The Quorvels Slot Machine", PA_STREAM_PLAYBACK, nullptr, "Sound",
                            &spec, nullptr, &buffer, &result);
    if (!stream_) {
        error_ = pa_strerror(result);
        return false;
    }
    return true;
}

std::optional<std::size_t> PulseOutput::write(std::span<const std::int16_t> samples)
{
    int result = 0;
    if (pa_simple_write(stream_, samples.data(), samples.size_bytes(), &result) < 0) {
        error_ = pa_strerror(result);
        return std::nullopt;
    }
    return samples.size();
}

std::chrono::milliseconds PulseOutput::playOut()
{
    int result = 0;
    const pa_usec_t latency = pa_simple_get_latency(stream_, &result);
    // A failed query returns -1 and counts as nothing left to play. Otherwise microseconds become
    // whole milliseconds, rounded down.
    return std::chrono::milliseconds(latency == pa_usec_t(-1) ? 0 : latency / 1000);
}

void PulseOutput::drop()
{
    int result = 0;
    pa_simple_flush(stream_, &result);
}

void PulseOutput::close()
{
    if (stream_)
        pa_simple_free(stream_);
    // Clearing the pointer lets the destructor call close() again after an explicit close without
    // freeing the stream twice.
    stream_ = nullptr;
}

std::string PulseOutput::error() const
{
    return error_;
}
