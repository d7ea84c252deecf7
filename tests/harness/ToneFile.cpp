#include "ToneFile.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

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

QByteArray toneWav(double hertz, int milliseconds)
{
    const int count = int(qint64(SampleRate) * milliseconds / 1000);
    const quint32 dataBytes = quint32(count) * 2;

    QByteArray bytes;
    bytes.append("RIFF");
    append<quint32>(bytes, 36 + dataBytes);
    bytes.append("WAVEfmt ");
    append<quint32>(bytes, 16);
    append<quint16>(bytes, 1); // PCM
    append<quint16>(bytes, 1); // mono
    append<quint32>(bytes, SampleRate);
    append<quint32>(bytes, SampleRate * 2);
    append<quint16>(bytes, 2);
    append<quint16>(bytes, 16);
    bytes.append("data");
    append<quint32>(bytes, dataBytes);
    for (int i = 0; i < count; ++i) {
        const double ramp = std::min({1.0, double(i) / RampSamples, double(count - 1 - i) / RampSamples});
        const double value = Amplitude * ramp * std::sin(2 * std::numbers::pi * hertz * i / SampleRate);
        append<qint16>(bytes, qint16(std::lround(value)));
    }

    return bytes;
}

bool writeToneFile(const QString &path, double hertz, int milliseconds)
{
    const QByteArray bytes = toneWav(hertz, milliseconds);
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}
