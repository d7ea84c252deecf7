// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameSound.h"

namespace {

// The floor the game is measured against: its own window, without sound.
class SilentSoundPlayer final : public SoundPlayer {
public:
    void setMute(bool) override {}
    void play(std::string_view) override {}
    void preload() override {}
};

} // namespace

std::unique_ptr<SoundPlayer> makeGameSoundPlayer(SoundWarning)
{
    return std::make_unique<SilentSoundPlayer>();
}
