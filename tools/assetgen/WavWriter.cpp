// SPDX-License-Identifier: GPL-3.0-or-later

#include "WavWriter.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

namespace {

// Rounded here rather than by the library, so the bytes depend on nothing
// but the samples.
std::vector<short> toPcm16(const std::vector<float> &samples)
{
    std::vector<short> pcm;
    pcm.reserve(samples.size());
    for (const float sample : samples)
        pcm.push_back(static_cast<short>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f)));
    return pcm;
}

} // namespace

QString WavWriter::write(const std::vector<float> &samples, const QString &fileName)
{
    SF_INFO format{};
    format.samplerate = sampleRate;
    format.channels = 1;
    format.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(
        sf_open(fileName.toLocal8Bit().constData(), SFM_WRITE, &format), sf_close);
    if (!file)
        return QString::fromUtf8(sf_strerror(nullptr));
    const std::vector<short> pcm = toPcm16(samples);
    const auto frames = static_cast<sf_count_t>(pcm.size());
    if (sf_write_short(file.get(), pcm.data(), frames) != frames)
        return QString::fromUtf8(sf_strerror(file.get()));
    return {};
}
