// SPDX-License-Identifier: GPL-3.0-or-later

#include "Damage.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QtEndian>

#include <optional>
#include <random>

namespace {

constexpr int WavBytesKept = 20; // "RIFF", a length, "WAVE" and half of "fmt "
constexpr qint64 TrailingZeros = qint64(64) << 20;

QByteArray randomBytes(qsizetype count)
{
    std::mt19937 generator(20240613); // the same bytes every run
    QByteArray bytes(count, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = static_cast<char>(generator() & 0xFF);
    return bytes;
}

QByteArray asPng(const QByteArray &picture)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!QImage::fromData(picture).save(&buffer, "PNG"))
        return {};
    return png;
}

void appendLittle16(QByteArray &bytes, int value)
{
    const quint16 little = qToLittleEndian(static_cast<quint16>(value));
    bytes.append(reinterpret_cast<const char *>(&little), sizeof little);
}

// A GIF with no more than a header, one tiny colour table and a few bytes of
// pixel data, whose screen claims the given size, and so does its image
// unless it is given one of its own.
QByteArray gifClaimingSize(int width, int height, int frameWidth = 0, int frameHeight = 0)
{
    QByteArray gif("GIF89a");
    appendLittle16(gif, width); // the logical screen
    appendLittle16(gif, height);
    gif.append("\x00\x00\x00", 3); // no global colour table, background 0, square pixels
    gif.append('\x2C'); // an image descriptor at 0, 0
    appendLittle16(gif, 0);
    appendLittle16(gif, 0);
    appendLittle16(gif, frameWidth > 0 ? frameWidth : width);
    appendLittle16(gif, frameHeight > 0 ? frameHeight : height);
    gif.append('\x80'); // a local colour table of two entries: black, white
    gif.append("\x00\x00\x00\xFF\xFF\xFF", 6);
    gif.append('\x02'); // the LZW minimum code size
    gif.append("\x03\x84\x8F\x01", 4); // one sub-block of three bytes
    gif.append('\x00'); // the end of the image data
    gif.append('\x3B'); // the trailer
    return gif;
}

std::optional<QByteArray> damaged(const QByteArray &original, Damage damage)
{
    switch (damage) {
    case Damage::Missing: return std::nullopt;
    case Damage::Empty: return QByteArray();
    case Damage::CutInHalf: return original.left(original.size() / 2);
    case Damage::RandomBytes: return randomBytes(original.size());
    case Damage::OtherFormat: return asPng(original);
    case Damage::EnormousSize: return gifClaimingSize(65535, 65535);
    case Damage::LargeSize: return gifClaimingSize(8192, 8192);
    case Damage::ModestSize: return gifClaimingSize(4096, 4096);
    case Damage::LargeScreen: return gifClaimingSize(8192, 8192, 70, 90);
    case Damage::TrailingBytes: return original; // the zeros follow, unwritten
    case Damage::HeaderCutShort: return original.left(WavBytesKept);
    }
    return std::nullopt;
}

} // namespace

QString describe(Damage damage)
{
    switch (damage) {
    case Damage::Missing: return QStringLiteral("missing");
    case Damage::Empty: return QStringLiteral("empty");
    case Damage::CutInHalf: return QStringLiteral("cut in half");
    case Damage::RandomBytes: return QStringLiteral("random bytes");
    case Damage::OtherFormat: return QStringLiteral("PNG under the name");
    case Damage::EnormousSize: return QStringLiteral("claims 65535x65535");
    case Damage::LargeSize: return QStringLiteral("claims 8192x8192");
    case Damage::ModestSize: return QStringLiteral("claims 4096x4096");
    case Damage::LargeScreen: return QStringLiteral("screen of 8192x8192 around 70x90");
    case Damage::TrailingBytes: return QStringLiteral("64 MiB after its end");
    case Damage::HeaderCutShort: return QStringLiteral("header cut short");
    }
    return {};
}

bool damageFile(const QString &path, Damage damage)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray original = file.readAll();
    file.close();
    const std::optional<QByteArray> contents = damaged(original, damage);
    if (!contents)
        return file.remove();
    if (damage == Damage::OtherFormat && contents->isEmpty())
        return false;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(*contents) != contents->size())
        return false;
    // A file with a hole: as long to read as any, taking no room on disk.
    return damage != Damage::TrailingBytes || file.resize(contents->size() + TrailingZeros);
}
