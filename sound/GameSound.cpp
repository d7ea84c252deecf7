#include "GameSound.h"

#include "AlsaOutput.h"
#include "BackgroundSoundPlayer.h"

std::unique_ptr<SoundPlayer> makeGameSoundPlayer()
{
    return std::make_unique<BackgroundSoundPlayer>(std::make_unique<AlsaOutput>());
}
