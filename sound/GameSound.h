// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SoundPlayer.h"
#include "SoundWarning.h"

#include <memory>

// The sound player the game plays with, telling warn what it must leave out.
std::unique_ptr<SoundPlayer> makeGameSoundPlayer(SoundWarning warn);
