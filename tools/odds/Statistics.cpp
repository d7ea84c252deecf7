// SPDX-License-Identifier: GPL-3.0-or-later

#include "Statistics.h"

#include <boost/math/distributions/chi_squared.hpp>

#include <cmath>

Interval wilsonInterval(std::int64_t hits, std::int64_t trials, double z)
{
    const double n = static_cast<double>(trials);
    const double p = static_cast<double>(hits) / n;
    const double z2 = z * z;
    const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
    const double halfWidth = z / (1 + z2 / n) * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n));
    return {std::fmax(0.0, centre - halfWidth), std::fmin(1.0, centre + halfWidth)};
}

double chiSquareUpperTail(double chiSquare, int degreesOfFreedom)
{
    return boost::math::cdf(boost::math::complement(
        boost::math::chi_squared_distribution<double>(degreesOfFreedom), chiSquare));
}
