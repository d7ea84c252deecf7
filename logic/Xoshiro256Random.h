// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "RandomSource.h"

#include <array>
#include <cstdint>

// xoshiro256** (Blackman and Vigna), reseeded through SplitMix64 from its own
// next output mixed with the seed, so a repeated seed never restarts a sequence.
class Xoshiro256Random final : public RandomSource {
public:
    explicit Xoshiro256Random(std::uint64_t initialSeed);

    void reseed(float seed) override;
    double uniform() override;

private:
    std::uint64_t next();
    void fillState(std::uint64_t splitMixSeed);

    std::array<std::uint64_t, 4> state_{};
};
