// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QDir>
#include <QImage>

#include <string_view>
#include <vector>

// The places in the source tree the generated files belong, and how each
// kind is saved. Pictures come at a ratio of 1 or 2 device pixels to a
// pixel; those at 2 are saved under the "@2x" form of their name. Every
// write throws std::runtime_error when it fails.
class AssetTree {
public:
    explicit AssetTree(const QDir &sourceRoot);

    // A picture the game reads at run time, as a GIF89a of 256 colours.
    void writeGif(std::string_view name, int ratio, const QImage &picture) const;
    // A sound the game reads at run time.
    void writeSound(std::string_view name, const std::vector<float> &samples) const;
    // Art built into the windows, as PNG.
    void writeArt(std::string_view name, int ratio, const QImage &picture) const;
    // Art with words in it, drawn in one language ("de", "pt_BR"), under
    // the same name in a folder of the language's own.
    void writeLocalizedArt(const QString &language, std::string_view name, int ratio, const QImage &picture) const;
    // The desktop icon at one of the hicolor sizes, and its scalable form.
    void writeIcon(const QImage &picture) const;
    void writeScalableIcon(const QByteArray &svg) const;

private:
    QString pathFor(const QString &folder, const QString &name) const;

    QDir root;
};
