// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameSound.h"

#include "AlsaOutput.h"
#include "BackgroundSoundPlayer.h"

std::unique_ptr<SoundPlayer> makeGameSoundPlayer(SoundWarning warn)
{
    return std::make_unique<BackgroundSoundPlayer>(std::make_unique<AlsaOutput>(), std::move(warn));
}
