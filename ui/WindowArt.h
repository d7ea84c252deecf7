// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// One picture of the art built into the windows, drawn twice: for ordinary
// screens (":/art/name.png") and for screens of twice the density
// (":/art/name@2x.png"). A window shows the one its screen needs, at the
// same size in the window's own pixels.
class WindowArt {
public:
    explicit WindowArt(QString resource);

    // The picture for a screen of this device pixel ratio. It is decoded
    // when first asked for, and again only for a screen of another density.
    const QPixmap &at(qreal devicePixelRatio);

    // Both pictures, for a window icon: the window system takes the size it
    // needs.
    QIcon icon() const;

private:
    QPixmap load(int ratio) const;

    QString resource_;
    QPixmap picture_;
};
