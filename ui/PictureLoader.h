// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QPixmap>
#include <QSet>
#include <QSize>
#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

class FatalErrorReporter;

// Reads a picture from the current folder every time it is asked for one:
// the files beside the game are the artwork, and a file replaced while the
// game runs shows at its next use. What is kept is only the work of decoding:
// a file whose bytes are the ones decoded last time under its name is not
// decoded again. Each picture may have a sharper one beside it for screens
// of twice the density ("dovo@2x.gif" beside "dovo.gif"). No file makes it
// hold more than a few MiB: one longer than that, or one that claims more
// pixels than fit in it, is refused as damaged.
class PictureLoader {
public:
    explicit PictureLoader(FatalErrorReporter &fatal);

    // The picture for a screen of the given device pixel ratio. The ordinary
    // picture is required at every ratio: one that cannot be read is fatal,
    // and should the reporter return, there is no picture. Above a ratio of
    // 1 the sharper picture is shown where it can be read; where it cannot,
    // the ordinary one is, and a warning says so once for each file.
    std::optional<QPixmap> load(std::string_view fileName, qreal devicePixelRatio) const;

private:
    struct Reading {
        QPixmap picture;
        QString problem;
    };
    struct Decoded {
        QByteArray bytes;
        QPixmap picture;
    };

    // Reads a whole GIF picture drawn for screens of the given density, or
    // says why it cannot. A picture that must have a known size is refused,
    // undecoded, when it claims another.
    Reading read(const std::string &name, int ratio, QSize requiredSize = {}) const;
    void warnOnce(const QString &sharperName, const QString &problem) const;

    FatalErrorReporter &fatal_;
    // For each file name, the bytes last decoded and what they showed.
    mutable std::unordered_map<std::string, Decoded> decoded_;
    // Where each file is read to before it is compared with those bytes.
    mutable QByteArray readBuffer_;
    // The sharper pictures already warned about.
    mutable QSet<QString> warned_;
};
