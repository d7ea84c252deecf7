// SPDX-License-Identifier: GPL-3.0-or-later

#include "DesktopPlatform.h"

#include <QStandardPaths>
#include <QStringList>

QByteArray preferredPlatform(const QProcessEnvironment &environment, const QVersionNumber &qt, bool settingsPortal)
{
    if (!environment.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty())
        return {};
    // GNOME leaves a Wayland window's title bar to the program. The one
    // Qt 6.4 draws offers maximize to every window, fixed ones too; from 6.8
    // Qt draws GNOME's own, with the buttons the desktop's portal lists
    // (a close box alone), but none at all where no portal answers. Through
    // XWayland GNOME draws the title bar itself, with a close box and no
    // maximize for a window of fixed size, as Qt 5 chose on GNOME; Wayland
    // stays the way out should XWayland not answer.
    const bool onWayland = environment.value(QStringLiteral("XDG_SESSION_TYPE")) == QLatin1String("wayland");
    const bool xwaylandThere = !environment.value(QStringLiteral("DISPLAY")).isEmpty();
    const QStringList desktops = environment.value(QStringLiteral("XDG_CURRENT_DESKTOP")).split(QLatin1Char(':'));
    const bool gnomeTitleBarFromQt = qt >= QVersionNumber(6, 8) && settingsPortal;
    if (onWayland && xwaylandThere && desktops.contains(QStringLiteral("GNOME"), Qt::CaseInsensitive)
        && !gnomeTitleBarFromQt)
        return QByteArrayLiteral("xcb;wayland");
    return {};
}

bool gnomeSettingsPortalInstalled()
{
    // D-Bus finds a session service's file in dbus-1/services under the
    // data folders: the portal itself and the backend that reads GNOME's
    // settings for it.
    const auto installed = [](const char *service) {
        return !QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                       QStringLiteral("dbus-1/services/%1.service").arg(QLatin1String(service)))
                    .isEmpty();
    };
    return installed("org.freedesktop.portal.Desktop")
           && (installed("org.freedesktop.impl.portal.desktop.gnome")
               || installed("org.freedesktop.impl.portal.desktop.gtk"));
}
