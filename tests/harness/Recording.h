// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

#include <cstddef>
#include <optional>
#include <vector>

// 44.1 kHz sound as it came out of the player, measured over spans of
// milliseconds from the start of the recording.
class Recording {
public:
    static constexpr int SampleRate = 44100;
    // Above this RMS a span counts as sound: the test tones reach about
    // 11600, and an idle sink gives exact zeros.
    static constexpr double LoudRms = 1000;

    explicit Recording(std::vector<qint16> samples);
    // The first of `channels` interleaved channels.
    static Recording ofFirstChannel(const std::vector<qint16> &interleaved, int channels);

    int lengthMs() const;
    double rms(int fromMs, int toMs) const;
    int peak() const;
    // Amplitude of the sine at `hertz` within the span (Goertzel).
    double toneLevel(double hertz, int fromMs, int toMs) const;
    // Whether the sine at `hertz` is what the span holds: in every loud
    // 20 ms window it stands far above the sine at `otherHertz`, and at
    // least half the windows are loud. A busy machine may drop a few
    // buffers, so quiet windows are let go.
    bool holdsTone(double hertz, double otherHertz, int fromMs, int toMs) const;
    // The first and last 10 ms windows at or after `fromMs` that are loud.
    std::optional<int> firstLoudMs(int fromMs = 0) const;
    std::optional<int> lastLoudMs() const;
    // The first sample at or after `from` whose size reaches `level`: where
    // a sound starts, to the sample.
    std::optional<std::size_t> firstSampleAtLeast(int level, std::size_t from = 0) const;

private:
    int sampleAt(int ms) const;

    std::vector<qint16> samples_;
};
