// SPDX-License-Identifier: GPL-3.0-or-later

#include "AssetTree.h"

#include "AssetFiles.h"
#include "GifWriter.h"
#include "PaletteQuantizer.h"
#include "WavWriter.h"

#include <QFile>

#include <stdexcept>

namespace {

const QString appId = QStringLiteral("org.quorvels.SlotMachine");

void check(const QString &problem, const QString &path)
{
    if (!problem.isEmpty())
        throw std::runtime_error(QStringLiteral("%1: %2").arg(path, problem).toStdString());
}

QString fromView(std::string_view name)
{
    return QString::fromLatin1(name);
}

QString nameAt(std::string_view name, int ratio)
{
    return QString::fromStdString(AssetFiles::pictureNameAt(name, ratio));
}

} // namespace

AssetTree::AssetTree(const QDir &sourceRoot)
    : root(sourceRoot)
{
}

QString AssetTree::pathFor(const QString &folder, const QString &name) const
{
    if (!root.mkpath(folder))
        throw std::runtime_error(QStringLiteral("cannot make %1").arg(root.filePath(folder)).toStdString());
    return root.filePath(folder + QLatin1Char('/') + name);
}

void AssetTree::writeGif(std::string_view name, int ratio, const QImage &picture) const
{
    const QString path = pathFor(QStringLiteral("assets"), nameAt(name, ratio));
    check(GifWriter::write(PaletteQuantizer::toIndexed(picture, 256), path), path);
    // giflib makes its files private to their owner; these are for everyone.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                    | QFileDevice::ReadOther);
}

void AssetTree::writeSound(std::string_view name, const std::vector<float> &samples) const
{
    const QString path = pathFor(QStringLiteral("assets"), fromView(name));
    check(WavWriter::write(samples, path), path);
}

void AssetTree::writeArt(std::string_view name, int ratio, const QImage &picture) const
{
    const QString path = pathFor(QStringLiteral("ui/art"), nameAt(name, ratio));
    check(picture.save(path, "PNG") ? QString() : QStringLiteral("cannot write"), path);
}

void AssetTree::writeLocalizedArt(const QString &language, std::string_view name, int ratio,
                                  const QImage &picture) const
{
    const QString path = pathFor(QStringLiteral("ui/art/") + language, nameAt(name, ratio));
    check(picture.save(path, "PNG") ? QString() : QStringLiteral("cannot write"), path);
}

void AssetTree::writeIcon(const QImage &picture) const
{
    const QString size = QStringLiteral("%1x%1").arg(picture.width());
    const QString path = pathFor(QStringLiteral("ui/icons/hicolor/%1/apps").arg(size), appId + QStringLiteral(".png"));
    check(picture.save(path, "PNG") ? QString() : QStringLiteral("cannot write"), path);
}

void AssetTree::writeScalableIcon(const QByteArray &svg) const
{
    const QString path = pathFor(QStringLiteral("ui/icons/hicolor/scalable/apps"), appId + QStringLiteral(".svg"));
    QFile file(path);
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(svg) == svg.size();
    check(written ? QString() : file.errorString(), path);
}
