// SPDX-License-Identifier: GPL-3.0-or-later

#include "Recording.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {

constexpr int WindowMs = 10;

} // namespace

Recording::Recording(std::vector<qint16> samples)
    : samples_(std::move(samples))
{
}

Recording Recording::ofFirstChannel(const std::vector<qint16> &interleaved, int channels)
{
    std::vector<qint16> samples;
    if (channels < 1)
        return Recording(samples);
    const std::size_t step = std::size_t(channels);
    samples.reserve(interleaved.size() / step);
    for (std::size_t at = 0; at + step <= interleaved.size(); at += step)
        samples.push_back(interleaved[at]);
    return Recording(std::move(samples));
}

int Recording::lengthMs() const
{
    return int(qint64(samples_.size()) * 1000 / SampleRate);
}

int Recording::sampleAt(int ms) const
{
    return int(std::clamp<qint64>(qint64(ms) * SampleRate / 1000, 0, qint64(samples_.size())));
}

double Recording::rms(int fromMs, int toMs) const
{
    const int from = sampleAt(fromMs);
    const int to = sampleAt(toMs);
    if (to <= from)
        return 0;
    double sum = 0;
    for (int i = from; i < to; ++i)
        sum += double(samples_[size_t(i)]) * samples_[size_t(i)];
    return std::sqrt(sum / (to - from));
}

int Recording::peak() const
{
    int highest = 0;
    for (qint16 sample : samples_)
        highest = std::max(highest, std::abs(int(sample)));
    return highest;
}

double Recording::toneLevel(double hertz, int fromMs, int toMs) const
{
    const int from = sampleAt(fromMs);
    const int to = sampleAt(toMs);
    if (to <= from)
        return 0;
    const double coefficient = 2 * std::cos(2 * std::numbers::pi * hertz / SampleRate);
    double previous = 0;
    double beforePrevious = 0;
    for (int i = from; i < to; ++i) {
        const double current = samples_[size_t(i)] + coefficient * previous - beforePrevious;
        beforePrevious = previous;
        previous = current;
    }
    const double power = previous * previous + beforePrevious * beforePrevious
        - coefficient * previous * beforePrevious;
    return 2 * std::sqrt(std::max(power, 0.0)) / (to - from);
}

bool Recording::holdsTone(double hertz, double otherHertz, int fromMs, int toMs) const
{
    constexpr int SpanMs = 20;
    int windows = 0;
    int loudWindows = 0;
    for (int ms = fromMs; ms + SpanMs <= toMs; ms += SpanMs) {
        ++windows;
        if (rms(ms, ms + SpanMs) <= LoudRms)
            continue;
        ++loudWindows;
        if (toneLevel(hertz, ms, ms + SpanMs) < 4 * toneLevel(otherHertz, ms, ms + SpanMs))
            return false;
    }
    return windows > 0 && 2 * loudWindows >= windows;
}

std::optional<int> Recording::firstLoudMs(int fromMs) const
{
    for (int ms = std::max(fromMs, 0); ms + WindowMs <= lengthMs(); ms += WindowMs) {
        if (rms(ms, ms + WindowMs) > LoudRms)
            return ms;
    }
    return std::nullopt;
}

std::optional<int> Recording::lastLoudMs() const
{
    for (int ms = lengthMs() - WindowMs; ms >= 0; ms -= WindowMs) {
        if (rms(ms, ms + WindowMs) > LoudRms)
            return ms + WindowMs;
    }
    return std::nullopt;
}

std::optional<std::size_t> Recording::firstSampleAtLeast(int level, std::size_t from) const
{
    for (std::size_t sample = from; sample < samples_.size(); ++sample) {
        if (std::abs(int(samples_[sample])) >= level)
            return sample;
    }
    return std::nullopt;
}
