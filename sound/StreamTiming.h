// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>

// What the player's streams ask of the machine, whichever way they reach it.
namespace StreamTiming {

// Each hand-over wakes the player's thread, so the buffer is large and
// refilled seldom: a spin sound takes five hand-overs rather than a hundred
// and seventy. A new sound still cuts in at once, as the buffer is dropped
// rather than played out.
inline constexpr std::chrono::milliseconds Buffer(500);
// The server asks for more at every period, and PipeWire runs its whole
// graph at the shortest period any stream asks for, up to its longest
// (about 43 ms): a longer period than its usual 21 ms would slow every
// other program's sound and the start of ours.
inline constexpr std::chrono::milliseconds Period(20);
// What is still to play when the player comes back for more: room for a
// busy machine to wake it late without the sound running dry.
inline constexpr std::chrono::milliseconds LowWater(150);

// How long until a buffer of bufferFrames holding queuedFrames is down to
// the low water mark; a buffer shorter than twice that is refilled at half.
inline std::chrono::milliseconds untilRoom(std::int64_t queuedFrames, std::int64_t bufferFrames, int sampleRate)
{
    const std::int64_t lowWaterFrames = std::min(LowWater.count() * sampleRate / 1000, bufferFrames / 2);
    return std::chrono::milliseconds(std::max<std::int64_t>(queuedFrames - lowWaterFrames, 0) * 1000 / sampleRate);
}

} // namespace StreamTiming
