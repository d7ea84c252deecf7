// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "RandomSource.h"

#include <cstddef>
#include <utility>
#include <vector>

// Hands out chosen values and remembers every seed, so a test can pin each
// draw exactly and see that a reseed came before it.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<double> values) : values_(std::move(values)) {}

    void reseed(float seed) override
    {
        seeds.push_back(seed);
        reseededSinceDraw = true;
    }

    double uniform() override
    {
        drawsAfterReseed.push_back(reseededSinceDraw);
        reseededSinceDraw = false;
        return values_.at(next_++ % values_.size());
    }

    std::vector<float> seeds;
    std::vector<bool> drawsAfterReseed;

private:
    std::vector<double> values_;
    std::size_t next_ = 0;
    bool reseededSinceDraw = false;
};
