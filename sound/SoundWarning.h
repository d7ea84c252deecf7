// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string>

// Where the sound player's warnings go: one sentence each, for the player's
// log. The player calls it on its own thread, so it must be safe to call
// from any thread.
using SoundWarning = std::function<void(const std::string &message)>;
