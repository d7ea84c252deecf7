// SPDX-License-Identifier: GPL-3.0-or-later

#include "WavFile.h"

#include <QDataStream>
#include <QFile>

WavFile::WavFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        whatWentWrong = file.errorString();
        return;
    }
    QDataStream in(&file);
    in.setByteOrder(QDataStream::LittleEndian);

    char riff[4], wave[4];
    quint32 riffSize = 0;
    in.readRawData(riff, 4);
    in >> riffSize;
    in.readRawData(wave, 4);
    if (QByteArray(riff, 4) != "RIFF" || QByteArray(wave, 4) != "WAVE") {
        whatWentWrong = QStringLiteral("not a RIFF WAVE file");
        return;
    }

    bool sawFormat = false, sawData = false, cutShort = false;
    while (!in.atEnd()) {
        char id[4];
        quint32 size = 0;
        in.readRawData(id, 4);
        in >> size;
        const QByteArray chunk(id, 4);
        if (in.status() != QDataStream::Ok || file.pos() + size > file.size()) {
            cutShort = true;
            break;
        }
        const qint64 next = file.pos() + size + (size % 2); // chunks are padded to even sizes
        if (chunk == "fmt ") {
            if (size < 16) {
                whatWentWrong = QStringLiteral("the format chunk is too short");
                return;
            }
            quint16 formatTag = 0, channelsField = 0, blockAlign = 0, bitsField = 0;
            quint32 rateField = 0, byteRate = 0;
            in >> formatTag >> channelsField >> rateField >> byteRate >> blockAlign >> bitsField;
            format = formatTag;
            channelCount = channelsField;
            rate = int(rateField);
            bits = bitsField;
            sawFormat = true;
        } else if (chunk == "data" && sawFormat && bits == 16) {
            data.resize(size / 2);
            for (std::int16_t &sample : data) {
                qint16 value = 0;
                in >> value;
                sample = value;
            }
            sawData = true;
        }
        if (next > file.size())
            break;
        file.seek(next);
    }
    if (cutShort)
        whatWentWrong = QStringLiteral("the file ends inside a chunk");
    else if (!sawFormat || !sawData)
        whatWentWrong = QStringLiteral("no format chunk or no 16-bit data chunk");
}
