// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// Writes a WAV file of one sine tone: 44.1 kHz, 16-bit mono, at half of full
// scale, with 5 ms ramps so its edges do not click. A length of zero gives a
// well-formed file that holds no samples.
QByteArray toneWav(double hertz, int milliseconds);
bool writeToneFile(const QString &path, double hertz, int milliseconds);

// A 16-bit PCM WAV file of these interleaved samples, under a header that
// claims any sample rate and channel count, sane or not.
QByteArray pcmWav(quint32 sampleRate, quint16 channels, const std::vector<qint16> &samples);
