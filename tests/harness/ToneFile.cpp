// SPDX-License-Identifier: GPL-3.0-or-later

#include "ToneFile.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr int SampleRate = 44100;
constexpr double Amplitude = 0.5 * 32767;
constexpr int RampSamples = SampleRate * 5 / 1000;

template<typename T>
void append(QByteArray &bytes, T value)
{
    const T little = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char *>(&little), sizeof little);
}

} // namespace

QByteArray pcmWav(quint32 sampleRate, quint16 channels, const std::vector<qint16> &samples)
{
    const quint32 dataBytes = quint32(samples.size()) * 2;
    const quint16 frameBytes = quint16(2 * channels);
    QByteArray bytes;
    bytes.append("RIFF");
    append<quint32>(bytes, 36 + dataBytes);
    bytes.append("WAVEfmt ");
    append<quint32>(bytes, 16);
    append<quint16>(bytes, 1); // PCM
    append<quint16>(bytes, channels);
    append<quint32>(bytes, sampleRate);
    append<quint32>(bytes, sampleRate * frameBytes);
    append<quint16>(bytes, frameBytes);
    append<quint16>(bytes, 16);
    bytes.append("data");
    append<quint32>(bytes, dataBytes);
    for (const qint16 sample : samples)
        append<qint16>(bytes, sample);
    return bytes;
}

QByteArray toneWav(double hertz, int milliseconds)
{
    const int count = int(qint64(SampleRate) * milliseconds / 1000);
    std::vector<qint16> samples(std::size_t(count), 0);
    for (int i = 0; i < count; ++i) {
        const double ramp = std::min({1.0, double(i) / RampSamples, double(count - 1 - i) / RampSamples});
        const double value = Amplitude * ramp * std::sin(2 * std::numbers::pi * hertz * i / SampleRate);
        samples[std::size_t(i)] = qint16(std::lround(value));
    }
    return pcmWav(SampleRate, 1, samples);
}

bool writeToneFile(const QString &path, double hertz, int milliseconds)
{
    const QByteArray bytes = toneWav(hertz, milliseconds);
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}
