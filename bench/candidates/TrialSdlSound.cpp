// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameSound.h"

#include "BackgroundSoundPlayer.h"
#include "SdlOutput.h"

std::unique_ptr<SoundPlayer> makeGameSoundPlayer(SoundWarning warn)
{
    // The player takes over both the output and the warning callback, which is moved in.
    return std::make_unique<BackgroundSoundPlayer>(std::make_unique<SdlOutput>(), std::move(warn));
}
