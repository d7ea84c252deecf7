// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameSound.h"

#include "BackgroundSoundPlayer.h"
#include "ServerOrDeviceOutput.h"

std::unique_ptr<SoundPlayer> makeGameSoundPlayer(SoundWarning warn)
{
    return std::make_unique<BackgroundSoundPlayer>(std::make_unique<ServerOrDeviceOutput>(), std::move(warn));
}
