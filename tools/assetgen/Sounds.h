// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

// The game's three sounds, synthesised from scratch: mono samples in -1..1
// at WavWriter::sampleRate. Each starts from silence, peaks at -1.5 dBFS and
// ends in a short fade followed by 200 ms of silence.
namespace Sounds {

// About 1.4 s: a reel motor whirring up, ratchet clicks that slow down
// as the reels lose speed, and a final clunk.
std::vector<float> spin();

// About 1 s: a bright chime rising through a major arpeggio.
std::vector<float> win();

// About 1 s: two muted brass notes falling, "wah-waaah".
std::vector<float> bummer();

} // namespace Sounds
