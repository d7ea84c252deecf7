// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <random>

// White noise in -1..1 from a fixed seed, the same on every run. The
// conversion is spelled out because the standard distributions may differ
// between libraries.
class Noise {
public:
    double next() { return double(generator()) / double(std::mt19937::max()) * 2 - 1; }

private:
    std::mt19937 generator{20240611};
};
