// SPDX-License-Identifier: GPL-3.0-or-later

#include "DesktopPlatform.h"

#include <QStringList>

QByteArray preferredPlatform(const QProcessEnvironment &environment)
{
    if (!environment.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty())
        return {};
    // GNOME leaves a Wayland window's title bar to the program, and the one
    // Qt 6.4 draws offers maximize to every window, fixed ones too. Through
    // XWayland GNOME draws the title bar itself, with a close box alone for
    // a window of fixed size, as Qt 5 chose on GNOME; Wayland stays the way
    // out should XWayland not answer.
    const bool onWayland = environment.value(QStringLiteral("XDG_SESSION_TYPE")) == QLatin1String("wayland");
    const bool xwaylandThere = !environment.value(QStringLiteral("DISPLAY")).isEmpty();
    const QStringList desktops = environment.value(QStringLiteral("XDG_CURRENT_DESKTOP")).split(QLatin1Char(':'));
    if (onWayland && xwaylandThere && desktops.contains(QStringLiteral("GNOME"), Qt::CaseInsensitive))
        return QByteArrayLiteral("xcb;wayland");
    return {};
}
