// SPDX-License-Identifier: GPL-3.0-or-later

#include "GifBlocks.h"

#include <QIODevice>

namespace {

constexpr int HeaderBytes = 13;          // signature and logical screen
constexpr int ImageDescriptorBytes = 9;  // after its introducer
constexpr char ExtensionIntroducer = 0x21;
constexpr char ImageIntroducer = 0x2C;
constexpr char Trailer = 0x3B;

bool skip(QIODevice &device, qint64 bytes)
{
    return device.skip(bytes) == bytes;
}

// A colour table follows when the top bit of the packed byte says so.
bool skipColourTable(QIODevice &device, char packed)
{
    if (!(packed & 0x80))
        return true;
    return skip(device, 3 * (qint64(2) << (packed & 0x07)));
}

// Data sub-blocks: a length byte, that many bytes, until a length of zero.
bool skipSubBlocks(QIODevice &device)
{
    char length = 0;
    while (device.getChar(&length)) {
        if (length == 0)
            return true;
        if (!skip(device, static_cast<unsigned char>(length)))
            return false;
    }
    return false;
}

} // namespace

bool gifIsWhole(QIODevice &device)
{
    const QByteArray header = device.read(HeaderBytes);
    if (header.size() != HeaderBytes
        || !(header.startsWith("GIF87a") || header.startsWith("GIF89a"))
        || !skipColourTable(device, header[10]))
        return false;
    char introducer = 0;
    while (device.getChar(&introducer)) {
        switch (introducer) {
        case Trailer:
            return true;
        case ExtensionIntroducer:
            if (!skip(device, 1) || !skipSubBlocks(device)) // the label, then the data
                return false;
            break;
        case ImageIntroducer: {
            const QByteArray descriptor = device.read(ImageDescriptorBytes);
            if (descriptor.size() != ImageDescriptorBytes
                || !skipColourTable(device, descriptor[8])
                || !skip(device, 1) // the LZW minimum code size
                || !skipSubBlocks(device))
                return false;
            break;
        }
        default:
            return false;
        }
    }
    return false;
}
