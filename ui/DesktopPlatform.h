// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QVersionNumber>

// The window system the game asks Qt for, in QT_QPA_PLATFORM's form, on a
// desktop where Qt's own choice serves a fixed window badly; empty where
// Qt's choice stands, and always where the player has made one. `qt` is the
// Qt the game runs on; `settingsPortal` whether the desktop's portal can
// tell Qt the title bar's buttons.
QByteArray preferredPlatform(const QProcessEnvironment &environment, const QVersionNumber &qt, bool settingsPortal);

// Whether the session bus can start the desktop portal with a GNOME backend,
// which serves the desktop's settings: its services are installed where
// D-Bus looks for them.
bool gnomeSettingsPortalInstalled();
