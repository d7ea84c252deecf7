// SPDX-License-Identifier: GPL-3.0-or-later

#include "DesktopPlatform.h"

#include <gio/gio.h>

#include <QStandardPaths>
#include <QStringList>

QByteArray preferredPlatform(const QProcessEnvironment &environment, const QVersionNumber &qt, bool settingsPortal,
                             const std::function<bool()> &xWindowsStretched)
{
    if (!environment.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty())
        return {};
    // GNOME leaves a Wayland window's title bar to the program. The one
    // Qt 6.4 draws offers maximize to every window, fixed ones too; from 6.8
    // Qt draws GNOME's own, with the buttons the desktop's portal lists
    // (a close box alone), but none at all where no portal answers. Through
    // XWayland GNOME draws the title bar itself, with a close box and no
    // maximize for a window of fixed size, as Qt 5 chose on GNOME; Wayland
    // stays the way out should XWayland not answer. Where GNOME would stretch
    // an X window, though, sharp pictures outweigh the title bar, and Qt
    // before 6.8 draws one with a close box on Wayland too: it draws at the
    // next whole scale there, which mutter makes smaller.
    const bool onWayland = environment.value(QStringLiteral("XDG_SESSION_TYPE")) == QLatin1String("wayland");
    const bool xwaylandThere = !environment.value(QStringLiteral("DISPLAY")).isEmpty();
    const QStringList desktops = environment.value(QStringLiteral("XDG_CURRENT_DESKTOP")).split(QLatin1Char(':'));
    const bool gnomeTitleBarFromQt = qt >= QVersionNumber(6, 8) && settingsPortal;
    if (!onWayland || !xwaylandThere || !desktops.contains(QStringLiteral("GNOME"), Qt::CaseInsensitive)
        || gnomeTitleBarFromQt)
        return {};
    if (qt < QVersionNumber(6, 8) && xWindowsStretched())
        return {};
    return QByteArrayLiteral("xcb;wayland");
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

bool mutterStretchesXWindows()
{
    // Looked up first: GSettings ends the program on a schema it lacks.
    GSettingsSchemaSource *schemas = g_settings_schema_source_get_default();
    GSettingsSchema *schema = schemas ? g_settings_schema_source_lookup(schemas, "org.gnome.mutter", TRUE) : nullptr;
    if (!schema)
        return false;
    const bool listed = g_settings_schema_has_key(schema, "experimental-features");
    g_settings_schema_unref(schema);
    if (!listed)
        return false;
    GSettings *settings = g_settings_new("org.gnome.mutter");
    gchar **features = g_settings_get_strv(settings, "experimental-features");
    const bool stretched = g_strv_contains(features, "scale-monitor-framebuffer")
                           && !g_strv_contains(features, "xwayland-native-scaling");
    g_strfreev(features);
    g_object_unref(settings);
    return stretched;
}
