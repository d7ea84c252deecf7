// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameSound.h"

#include "MixerSoundPlayer.h"

// The player the game had before: SDL2_mixer on the window's thread.
std::unique_ptr<SoundPlayer> makeGameSoundPlayer(SoundWarning)
{
    return std::make_unique<MixerSoundPlayer>();
}
