// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Rational.h"

#include <cstdint>
#include <vector>

// How a uniform u in [0, 1) is turned into a draw value from 1 to range + 1.
using ScaleFunction = std::int16_t (*)(double u, std::int16_t range);

// The exact chance of each draw value 1..range + 1, read off the scale
// function itself: where its steps fall on the 2^53 evenly spaced values the
// generator's uniform() can return, each step named as the simplest fraction
// within a grid step of it. A change to the rounding shows here at once.
// The function must not decrease as u grows; std::logic_error if it leaves
// 1..range + 1.
std::vector<Rational> drawWeights(std::int16_t range, ScaleFunction scale);
