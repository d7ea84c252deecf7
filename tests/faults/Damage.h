// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMetaType>
#include <QString>

// What can happen to a file beside the game: lost, emptied, cut short,
// overwritten, replaced by something else under the same name.
enum class Damage {
    Missing,
    Empty,
    CutInHalf,
    RandomBytes,
    OtherFormat,    // a picture: the same picture saved as PNG
    EnormousSize,   // a picture: a GIF that claims 65535 x 65535 pixels
    LargeSize,      // a picture: a GIF that claims 8192 x 8192, which memory could hold
    ModestSize,     // a picture: a GIF that claims 4096 x 4096, which Qt alone would decode
    LargeScreen,    // a picture: a GIF whose screen claims 8192 x 8192 around a frame of 70 x 90
    TrailingBytes,  // a picture: the whole picture with 64 MiB of zeros after its end
    HeaderCutShort, // a sound: only the first bytes of its header left
};
Q_DECLARE_METATYPE(Damage)

// A few words for test row names.
QString describe(Damage damage);

// Damages the file at path in place; false if that could not be done.
bool damageFile(const QString &path, Damage damage);
