// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

class RandomSource;
class ReelFaces;
class TimeOfDayClock;
struct MachineState;

// The draw ranges: an animation draw gives 1..6, a stop draw 1..15.
inline constexpr std::int16_t AnimationRange = 5;
inline constexpr std::int16_t StopRange = 14;

// Reseeds the generator from the time of day, then draws a value from 1 to
// range + 1. Rounding to the nearest integer gives both end values half the
// width of u that the others have, so they come up half as often: that is
// what gives the reels their odds.
std::int16_t reelDraw(std::int16_t range, TimeOfDayClock &clock, RandomSource &random);

// u * range + 1 rounded to the nearest integer, a half going to the even one.
std::int16_t scaleDraw(double u, std::int16_t range);

// One animation frame: a fresh picture on each reel. What the reels stopped
// on last time is left alone.
void drawAnimationFrame(MachineState &state, ReelFaces &faces, TimeOfDayClock &clock,
                        RandomSource &random);

// The final stop: each reel gets its weighted creature, picture first.
void drawStop(MachineState &state, ReelFaces &faces, TimeOfDayClock &clock, RandomSource &random);
