#pragma once

#include "SoundPlayer.h"

#include <memory>

// The sound player the game plays with.
std::unique_ptr<SoundPlayer> makeGameSoundPlayer();
