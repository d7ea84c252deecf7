// SPDX-License-Identifier: GPL-3.0-or-later

#include "DesktopPlatform.h"

// GIO's declarations alone: the library is opened only where it is asked.
#include <gio/gio.h>

#include <QStandardPaths>
#include <QStringList>

#include <dlfcn.h>

namespace {

template <typename Function>
Function *symbol(void *library, const char *name)
{
    return reinterpret_cast<Function *>(dlsym(library, name));
}

} // namespace

QByteArray preferredPlatform(const QProcessEnvironment &environment, const QVersionNumber &qt, bool settingsPortal,
                             const std::function<bool()> &xWindowsStretched)
{
    if (!environment.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty())
        return {};
    // Through XWayland on GNOME's Wayland session (Wayland second, should it
    // not answer), where GNOME draws a fixed window's title bar with a close
    // box alone: Qt 6.4 would draw one with maximize, Qt 6.8 none where no
    // portal answers. Not where mutter would stretch an X window, though:
    // there sharp pictures come first.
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
    // Only on GNOME's Wayland session, so every other start goes without
    // GIO; kept open, as its types cannot be unloaded.
    void *gio = dlopen("libgio-2.0.so.0", RTLD_LAZY | RTLD_LOCAL);
    if (!gio)
        return false;
    const auto defaultSchemas =
        symbol<decltype(g_settings_schema_source_get_default)>(gio, "g_settings_schema_source_get_default");
    const auto lookUp = symbol<decltype(g_settings_schema_source_lookup)>(gio, "g_settings_schema_source_lookup");
    const auto hasKey = symbol<decltype(g_settings_schema_has_key)>(gio, "g_settings_schema_has_key");
    const auto unrefSchema = symbol<decltype(g_settings_schema_unref)>(gio, "g_settings_schema_unref");
    const auto newSettings = symbol<decltype(g_settings_new)>(gio, "g_settings_new");
    const auto getList = symbol<decltype(g_settings_get_strv)>(gio, "g_settings_get_strv");
    const auto listContains = symbol<decltype(g_strv_contains)>(gio, "g_strv_contains");
    const auto freeList = symbol<decltype(g_strfreev)>(gio, "g_strfreev");
    const auto unref = symbol<decltype(g_object_unref)>(gio, "g_object_unref");
    if (!defaultSchemas || !lookUp || !hasKey || !unrefSchema || !newSettings || !getList || !listContains
        || !freeList || !unref)
        return false;

    // Looked up first: GSettings ends the program on a schema it lacks.
    GSettingsSchemaSource *schemas = defaultSchemas();
    GSettingsSchema *schema = schemas ? lookUp(schemas, "org.gnome.mutter", TRUE) : nullptr;
    if (!schema)
        return false;
    const bool listed = hasKey(schema, "experimental-features");
    unrefSchema(schema);
    if (!listed)
        return false;
    GSettings *settings = newSettings("org.gnome.mutter");
    gchar **features = getList(settings, "experimental-features");
    const bool stretched = listContains(features, "scale-monitor-framebuffer")
                           && !listContains(features, "xwayland-native-scaling");
    freeList(features);
    unref(settings);
    return stretched;
}
