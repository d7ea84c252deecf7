/*
 * Builds the game's sound player: a BackgroundSoundPlayer that owns a PulseOutput.
 */
#include "GameSound.h"

#include "BackgroundSoundPlayer.h"
#include "PulseOutput.h"

std::unique_ptr<SoundPlayer> makeGameSoundPlayer()
{
    return std::make_unique<BackgroundSoundPlayer>(std::make_unique<PulseOutput>());
}
