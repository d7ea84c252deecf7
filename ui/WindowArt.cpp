// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowArt.h"

#include "AssetFiles.h"

WindowArt::WindowArt(QString resource)
    : resource_(std::move(resource))
{
}

const QPixmap &WindowArt::at(qreal devicePixelRatio)
{
    const int ratio = AssetFiles::wantsDoubleDensity(devicePixelRatio) ? 2 : 1;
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
    const QString file = ratio == 1 ? resource_
                                    : QString::fromStdString(AssetFiles::doubleDensityName(resource_.toStdString()));
    QPixmap picture(file, "PNG");
    picture.setDevicePixelRatio(ratio);
    return picture;
}
