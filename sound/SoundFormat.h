// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How a sound's samples are laid out: signed 16-bit, interleaved.
struct SoundFormat {
    int sampleRate = 0;
    int channels = 0;
    bool operator==(const SoundFormat &) const = default;
};
