// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QVersionNumber>

#include <functional>

// The window system the game asks Qt for, in QT_QPA_PLATFORM's form, on a
// desktop where Qt's own choice serves a fixed window badly; empty where
// Qt's choice stands, and always where the player has made one. `qt` is the
// Qt the game runs on; `settingsPortal` whether the desktop's portal can
// tell Qt the title bar's buttons; `xWindowsStretched` whether the
// compositor enlarges X windows from scale 1, asked only on GNOME's Wayland
// session.
QByteArray preferredPlatform(const QProcessEnvironment &environment, const QVersionNumber &qt, bool settingsPortal,
                             const std::function<bool()> &xWindowsStretched);

// Whether the session bus can start the desktop portal with a GNOME backend,
// which serves the desktop's settings: its services are installed where
// D-Bus looks for them.
bool gnomeSettingsPortalInstalled();

// Whether GNOME's compositor, mutter, stretches X windows drawn at scale 1
// to the screen's scale: it does where the player has it scale the whole
// screen ("scale-monitor-framebuffer", which GNOME's fractional scales
// need), unless it also gives X programs the screen's own pixels
// ("xwayland-native-scaling", GNOME 47 and later). Read from the desktop's
// settings, false where mutter's are not installed.
bool mutterStretchesXWindows();
