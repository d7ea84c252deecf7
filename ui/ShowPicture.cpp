// SPDX-License-Identifier: GPL-3.0-or-later

#include "ShowPicture.h"

#include <QLabel>
#include <QPixmap>

void showPicture(QLabel &label, const QPixmap &picture)
{
    // A picture that covers its whole box is drawn without the window's
    // background under it, so a new reel frame repaints that box alone.
    label.setAttribute(Qt::WA_OpaquePaintEvent, !picture.hasAlphaChannel());
    label.setPixmap(picture);
    // A resize, even to the same size, has Qt work out again which of the
    // window's parts hide others; the reels change picture 60 times a second.
    if (const QSize size = picture.deviceIndependentSize().toSize(); size != label.size())
        label.resize(size);
}
