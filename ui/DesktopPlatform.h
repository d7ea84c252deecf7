// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QProcessEnvironment>

// The window system the game asks Qt for, in QT_QPA_PLATFORM's form, on a
// desktop where Qt's own choice serves a fixed window badly; empty where
// Qt's choice stands, and always where the player has made one.
QByteArray preferredPlatform(const QProcessEnvironment &environment);
