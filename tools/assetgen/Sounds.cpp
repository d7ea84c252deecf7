// SPDX-License-Identifier: GPL-3.0-or-later

#include "Sounds.h"

#include "BandPass.h"
#include "Noise.h"
#include "WavWriter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double rate = WavWriter::sampleRate;
constexpr double twoPi = 2 * std::numbers::pi;
constexpr double peakLevel = 0.8414; // -1.5 dBFS, clear of the -1 dBFS ceiling
constexpr double fadeInSeconds = 0.006;
constexpr double trailingSilenceSeconds = 0.2;

std::size_t samplesIn(double seconds)
{
    return static_cast<std::size_t>(std::lround(seconds * rate));
}

double smoothStep(double edge0, double edge1, double x)
{
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Raised-cosine fades at both ends, the level brought to the common peak,
// then the trailing silence.
std::vector<float> finish(std::vector<double> sound, double fadeOutSeconds)
{
    const std::size_t fadeIn = samplesIn(fadeInSeconds);
    const std::size_t fadeOut = samplesIn(fadeOutSeconds);
    for (std::size_t i = 0; i < fadeIn; ++i)
        sound[i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * double(i) / double(fadeIn));
    for (std::size_t i = 0; i < fadeOut; ++i)
        sound[sound.size() - 1 - i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * double(i) / double(fadeOut));

    double peak = 0;
    for (const double sample : sound)
        peak = std::max(peak, std::abs(sample));
    std::vector<float> finished;
    finished.reserve(sound.size() + samplesIn(trailingSilenceSeconds));
    for (const double sample : sound)
        finished.push_back(static_cast<float>(sample * peakLevel / peak));
    finished.resize(finished.size() + samplesIn(trailingSilenceSeconds), 0.0f);
    return finished;
}

// One tick of the ratchet: a short metallic ping with a little grit.
double ratchetClick(double age, Noise &noise)
{
    if (age < 0 || age > 0.012)
        return 0;
    const double ring = 0.6 * std::sin(twoPi * 3100 * age) + 0.4 * std::sin(twoPi * 5300 * age);
    return std::exp(-age / 0.0014) * (ring + 0.35 * noise.next());
}

// A struck bell: partials that fade faster the higher they are.
double bell(double age, double frequency)
{
    struct Partial {
        double ratio, level, decay;
    };
    constexpr Partial partials[]{{1.0, 1.0, 0.45}, {2.0, 0.35, 0.2}, {3.0, 0.12, 0.12}, {4.16, 0.18, 0.07}};
    if (age < 0)
        return 0;
    double value = 0;
    for (const Partial &partial : partials)
        value += partial.level * std::exp(-age / partial.decay) * std::sin(twoPi * partial.ratio * frequency * age);
    return value * (1 - std::exp(-age / 0.0015));
}

// A brass-like note whose tone opens and closes like a mouth saying "wah":
// harmonics near a moving resonance are lifted.
struct WahNote {
    double start, length, fromHz, toHz, vibratoDepth;
};

void addWahNote(std::vector<double> &sound, const WahNote &note)
{
    double phase = 0;
    const std::size_t first = samplesIn(note.start);
    const std::size_t count = samplesIn(note.length);
    for (std::size_t i = 0; i < count && first + i < sound.size(); ++i) {
        const double t = double(i) / rate;
        const double u = t / note.length;
        const double vibrato = 1 + note.vibratoDepth * smoothStep(0.2, 0.7, u) * std::sin(twoPi * 5.5 * t);
        const double frequency = (note.fromHz + (note.toHz - note.fromHz) * smoothStep(0.1, 0.8, u)) * vibrato;
        phase = std::fmod(phase + twoPi * frequency / rate, twoPi);
        const double opening = u < 0.25 ? smoothStep(0, 0.25, u) : 1 - smoothStep(0.25, 1, u);
        const double resonance = 350 + 1250 * opening;
        double value = 0;
        // Harmonics fade out between 5 and 6 kHz: one that switched on or
        // off at once as the pitch moves would click.
        for (int k = 1; k * frequency < 6000; ++k) {
            const double offset = (k * frequency - resonance) / (0.35 * resonance);
            const double ceiling = std::min(1.0, (6000 - k * frequency) / 1000);
            value += ceiling * (0.2 + 1 / (1 + offset * offset)) * std::sin(k * phase) / k;
        }
        const double envelope = smoothStep(0, 0.03, t) * (1 - smoothStep(note.length - 0.05, note.length, t));
        sound[first + i] += envelope * value;
    }
}

} // namespace

namespace Sounds {

std::vector<float> spin()
{
    constexpr double active = 1.2;
    std::vector<double> sound(samplesIn(active));
    Noise noise;

    // Ratchet ticks come quickly while the reels run, then ever slower.
    std::vector<double> clicks;
    for (double t = 0.02; t < 1.02; t += 0.03 + 0.045 * smoothStep(0.6, 1.05, t))
        clicks.push_back(t);
    constexpr double clunk = 1.06;

    double motorPhase = 0;
    // Two passes give the rush of the reels steep sides round 900 Hz.
    BandPass rushFirst(900, 0.7, rate), rushSecond(900, 0.7, rate);
    std::size_t nextClick = 0;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const double t = double(i) / rate;
        const double motorHz = 70 + 60 * smoothStep(0, 0.18, t) - 30 * smoothStep(0.75, 1.15, t);
        motorPhase = std::fmod(motorPhase + twoPi * motorHz / rate, twoPi);
        double motor = 0;
        for (int k = 1; k <= 10; ++k)
            motor += (k % 2 ? 1.0 : 0.6) * std::sin(k * motorPhase) / k;
        const double flutter = 1 + 0.25 * std::sin(twoPi * 23 * t);
        const double running = smoothStep(0, 0.12, t) * (1 - 0.6 * smoothStep(0.8, 1.2, t));

        const double rush = rushSecond.next(rushFirst.next(noise.next()));

        while (nextClick + 1 < clicks.size() && clicks[nextClick + 1] <= t)
            ++nextClick;
        double ticks = 0;
        for (std::size_t c = nextClick; c < clicks.size() && c < nextClick + 2; ++c)
            ticks += (c % 2 ? 0.5 : 0.6) * ratchetClick(t - clicks[c], noise);

        const double sinceClunk = t - clunk;
        const double thump = sinceClunk >= 0
            ? std::exp(-sinceClunk / 0.035) * (std::sin(twoPi * 105 * sinceClunk) + ratchetClick(sinceClunk, noise))
            : 0;

        sound[i] = running * (0.22 * flutter * motor + 0.8 * rush) + ticks + 0.8 * thump;
    }
    return finish(std::move(sound), 0.08);
}

std::vector<float> win()
{
    constexpr double active = 0.85;
    std::vector<double> sound(samplesIn(active));
    struct Strike {
        double at, hz, level;
    };
    // G5 C6 E6 G6 C7, with E7 and G7 ringing over the top note.
    constexpr Strike strikes[]{
        {0.000, 783.99, 0.45}, {0.065, 1046.50, 0.5}, {0.130, 1318.51, 0.55},
        {0.195, 1567.98, 0.6}, {0.260, 2093.00, 0.7}, {0.262, 2637.02, 0.3}, {0.265, 3135.96, 0.2},
    };
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const double t = double(i) / rate;
        const double shimmer = 1 + 0.15 * smoothStep(0.3, 0.5, t) * std::sin(twoPi * 11 * t);
        for (const Strike &strike : strikes)
            sound[i] += strike.level * shimmer * bell(t - strike.at, strike.hz);
    }
    return finish(std::move(sound), 0.15);
}

std::vector<float> bummer()
{
    constexpr double active = 0.85;
    std::vector<double> sound(samplesIn(active));
    addWahNote(sound, {0.0, 0.3, 233.08, 220.0, 0.0});
    addWahNote(sound, {0.31, 0.54, 207.65, 164.81, 0.03});
    return finish(std::move(sound), 0.12);
}

} // namespace Sounds
