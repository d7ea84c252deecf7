#pragma once

#include "AudioOutput.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A sound file read whole into memory, in whatever format it was saved.
struct SoundFile {
    SoundFormat format;
    std::vector<std::int16_t> samples;

    // Reads a file the sound library understands (WAV among others); on
    // failure, returns nothing and says why in `error`.
    static std::optional<SoundFile> read(const std::string &fileName, std::string &error);
};
