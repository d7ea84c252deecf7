// SPDX-License-Identifier: GPL-3.0-or-later

#include "DrawWeights.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr std::int64_t GridSteps = std::int64_t{1} << 53;
constexpr double GridStep = 0x1.0p-53;

Rational floorOf(const Rational &value)
{
    mpz_class whole;
    mpz_fdiv_q(whole.get_mpz_t(), value.get_num_mpz_t(), value.get_den_mpz_t());
    return Rational(whole);
}

// The fraction with the smallest denominator in [low, high], for
// 0 <= low <= high. Walks down the continued fraction: if no whole number
// lies in the interval, both ends share their whole part and the rest is
// found among the reciprocals of the fractional parts.
Rational simplestBetween(const Rational &low, const Rational &high)
{
    const Rational whole = floorOf(low);
    if (whole == low)
        return low;
    if (whole + 1 <= high)
        return whole + 1;
    return whole + 1 / simplestBetween(1 / (high - whole), 1 / (low - whole));
}

// The first grid point whose draw exceeds value, or GridSteps if none does.
std::int64_t firstGridPointAbove(int value, std::int16_t range, ScaleFunction scale)
{
    if (scale(0.0, range) > value)
        return 0;
    std::int64_t low = 0; // draws at most value
    std::int64_t high = GridSteps; // draws more, or is past the end
    while (high - low > 1) {
        const std::int64_t middle = low + (high - low) / 2;
        (scale(static_cast<double>(middle) * GridStep, range) > value ? high : low) = middle;
    }
    return high;
}

} // namespace

std::vector<Rational> drawWeights(std::int16_t range, ScaleFunction scale)
{
    const int lastValue = range + 1;
    if (scale(0.0, range) < 1
        || scale(static_cast<double>(GridSteps - 1) * GridStep, range) > lastValue)
        throw std::logic_error("the draw leaves 1.." + std::to_string(lastValue));

    std::vector<Rational> weights;
    Rational lowerEdge = 0;
    for (int value = 1; value <= lastValue; ++value) {
        const std::int64_t point = firstGridPointAbove(value, range, scale);
        // The true edge lies just below the first grid point past it, give
        // or take the step that rounding u * range in floating point can
        // move it by.
        Rational upperEdge = 1;
        if (point < GridSteps)
            upperEdge = simplestBetween(Rational(std::max<std::int64_t>(point - 2, 0)) / GridSteps,
                                        Rational(std::min(point + 1, GridSteps)) / GridSteps);
        weights.push_back(upperEdge - lowerEdge);
        lowerEdge = upperEdge;
    }
    return weights;
}
