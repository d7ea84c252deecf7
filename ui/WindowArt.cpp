// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowArt.h"

#include "AssetFiles.h"

#include <QImageReader>
#include <QLocale>
#include <QPixmapCache>

WindowArt::WindowArt(QString resource)
    : resource_(std::move(resource))
{
}

const QPixmap &WindowArt::at(qreal devicePixelRatio)
{
    const int ratio = AssetFiles::pictureDensityFor(devicePixelRatio);
    if (picture_.isNull() || picture_.devicePixelRatio() != ratio)
        picture_ = load(ratio);
    return picture_;
}

QIcon WindowArt::icon() const
{
    QIcon icon(load(1));
    icon.addPixmap(load(2));
    return icon;
}

QPixmap WindowArt::load(int ratio) const
{
    const QString file = QString::fromStdString(AssetFiles::pictureNameAt(resource_.toStdString(), ratio));
    // The three reels start with the same picture: it is decoded once. The
    // main window's background is drawn in each language under one name,
    // and Qt opens the one of the default locale, so that is in the key.
    const QString key = QLocale().name() + QLatin1Char(':') + file;
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;
    // The art is PNG, which Qt reads itself. Told so, the reader leaves
    // alone the image plugins it would otherwise load, one after another,
    // to ask each whether it reads PNG too (SVG, JPEG and the rest, with
    // their libraries).
    QImageReader reader(file, "png");
    reader.setAutoDetectImageFormat(false);
    picture = QPixmap::fromImage(reader.read());
    picture.setDevicePixelRatio(ratio);
    QPixmapCache::insert(key, picture);
    return picture;
}
