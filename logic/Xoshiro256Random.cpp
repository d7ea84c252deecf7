// SPDX-License-Identifier: GPL-3.0-or-later

#include "Xoshiro256Random.h"

#include <bit>

namespace {

std::uint64_t splitMix64(std::uint64_t &x)
{
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

} // namespace

Xoshiro256Random::Xoshiro256Random(std::uint64_t initialSeed)
{
    fillState(initialSeed);
}

void Xoshiro256Random::fillState(std::uint64_t splitMixSeed)
{
    for (auto &word : state_)
        word = splitMix64(splitMixSeed);
}

void Xoshiro256Random::reseed(float seed)
{
    fillState(next() ^ std::bit_cast<std::uint32_t>(seed));
}

double Xoshiro256Random::uniform()
{
    // The top 53 bits make an evenly spaced double in [0, 1).
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

std::uint64_t Xoshiro256Random::next()
{
    const std::uint64_t result = std::rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = std::rotl(state_[3], 45);
    return result;
}
