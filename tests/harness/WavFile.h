// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <algorithm>
#include <cstdint>
#include <vector>

// A RIFF WAVE file read chunk by chunk: what its format chunk says and the
// samples of its data chunk, when they are 16-bit.
class WavFile {
public:
    // Empty problem() when the file was read and has both chunks.
    explicit WavFile(const QString &fileName);

    QString problem() const { return whatWentWrong; }
    int audioFormat() const { return format; } // 1 is integer PCM
    int channels() const { return channelCount; }
    int sampleRate() const { return rate; }
    int bitsPerSample() const { return bits; }
    const std::vector<std::int16_t> &samples() const { return data; }
    double seconds() const { return rate > 0 ? double(data.size()) / (rate * std::max(channelCount, 1)) : 0; }

private:
    QString whatWentWrong;
    int format = 0;
    int channelCount = 0;
    int rate = 0;
    int bits = 0;
    std::vector<std::int16_t> data;
};
