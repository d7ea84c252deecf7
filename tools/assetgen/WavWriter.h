// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <vector>

// Writes mono 16-bit PCM WAV files through libsndfile.
class WavWriter {
public:
    static constexpr int sampleRate = 44100;

    // Samples are in -1..1. Returns an empty string on success, otherwise
    // what went wrong.
    static QString write(const std::vector<float> &samples, const QString &fileName);
};
