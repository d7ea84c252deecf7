// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// A warning of the sound player's, in Qt's log with the game's other
// warnings. Safe on the player's own thread, as Qt's logging is.
void logSoundWarning(const std::string &message);
