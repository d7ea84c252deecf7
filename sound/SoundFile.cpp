#include "SoundFile.h"

#include <sndfile.h>

#include <memory>

namespace {

struct SndfileCloser {
    void operator()(SNDFILE *file) const { sf_close(file); }
};

} // namespace

std::optional<SoundFile> SoundFile::read(const std::string &fileName, std::string &error)
{
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, SndfileCloser> file(sf_open(fileName.c_str(), SFM_READ, &info));
    if (!file) {
        error = sf_strerror(nullptr);
        return std::nullopt;
    }
    if (info.frames <= 0) {
        error = "it holds no samples";
        return std::nullopt;
    }
    SoundFile sound{{info.samplerate, info.channels}, {}};
    sound.samples.resize(std::size_t(info.frames) * std::size_t(info.channels));
    const sf_count_t frames = sf_readf_short(file.get(), sound.samples.data(), info.frames);
    if (frames <= 0) {
        error = sf_strerror(file.get());
        return std::nullopt;
    }
    sound.samples.resize(std::size_t(frames) * std::size_t(info.channels));
    return sound;
}
