// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SoundFormat.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A sound file read whole into memory, in whatever format it was saved.
struct SoundFile {
    // What a sound card plays, and short enough that a sound fits in memory
    // many times over: the largest, 192 kHz on 8 channels for a minute,
    // decodes to 176 MiB. A file that claims anything else is refused
    // before anything is sized from its claims.
    static constexpr int LowestSampleRate = 8'000;
    static constexpr int HighestSampleRate = 192'000;
    static constexpr int MostChannels = 8;
    static constexpr int LongestSeconds = 60;

    SoundFormat format;
    std::vector<std::int16_t> samples;

    // Reads a file the sound library understands (WAV among others); on
    // failure, returns nothing and says why in `error`.
    static std::optional<SoundFile> read(const std::string &fileName, std::string &error);
};
