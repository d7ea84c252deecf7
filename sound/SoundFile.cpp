// SPDX-License-Identifier: GPL-3.0-or-later

#include "SoundFile.h"

#include <sndfile.h>

#include <memory>

namespace {

// Samples are read a block at a time, so that memory follows what a file
// really holds rather than what its header claims.
constexpr sf_count_t FramesPerBlock = 4096;

// Why a sound card could not play this format; empty if it could.
std::string unplayable(const SF_INFO &info)
{
    if (info.samplerate < SoundFile::LowestSampleRate || info.samplerate > SoundFile::HighestSampleRate)
        return "its sample rate is " + std::to_string(info.samplerate) + " Hz, where the game plays "
            + std::to_string(SoundFile::LowestSampleRate) + " to " + std::to_string(SoundFile::HighestSampleRate)
            + " Hz";
    if (info.channels < 1 || info.channels > SoundFile::MostChannels)
        return "it has " + std::to_string(info.channels) + " channels, where the game plays 1 to "
            + std::to_string(SoundFile::MostChannels);
    return {};
}

std::string tooLong()
{
    return "it lasts longer than " + std::to_string(SoundFile::LongestSeconds) + " seconds, the most the game plays";
}

} // namespace

std::optional<SoundFile> SoundFile::read(const std::string &fileName, std::string &error)
{
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open(fileName.c_str(), SFM_READ, &info), sf_close);
    if (!file) {
        error = sf_strerror(nullptr);
        return std::nullopt;
    }
    error = unplayable(info);
    if (!error.empty())
        return std::nullopt;
    if (info.frames <= 0) {
        error = "it holds no samples";
        return std::nullopt;
    }
    // Within the bounds above, none of this can overflow.
    const auto channels = std::size_t(info.channels);
    const auto mostFrames = std::size_t(info.samplerate) * std::size_t(LongestSeconds);
    if (std::uint64_t(info.frames) > mostFrames) {
        error = tooLong();
        return std::nullopt;
    }

    SoundFile sound{{info.samplerate, info.channels}, {}};
    std::vector<std::int16_t> block(std::size_t(FramesPerBlock) * channels);
    for (;;) {
        const sf_count_t frames = sf_readf_short(file.get(), block.data(), FramesPerBlock);
        if (frames <= 0)
            break;
        // The header's count is a claim; what decodes is held to the bound
        // as well.
        if (sound.samples.size() / channels + std::size_t(frames) > mostFrames) {
            error = tooLong();
            return std::nullopt;
        }
        sound.samples.insert(sound.samples.end(), block.begin(), block.begin() + frames * sf_count_t(channels));
    }
    if (sound.samples.empty()) {
        error = sf_strerror(file.get());
        return std::nullopt;
    }
    return sound;
}
