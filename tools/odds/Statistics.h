// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// The normal distribution's 95% two-sided point.
inline constexpr double Z95 = 1.959963984540054;

struct Interval {
    double low = 0;
    double high = 0;
};

// Wilson's score interval for a frequency; unlike the plain normal interval
// it stays inside [0, 1] and holds up for results seen only a few times.
Interval wilsonInterval(std::int64_t hits, std::int64_t trials, double z);

// The chance that a chi-square variable with the given degrees of freedom
// reaches at least chiSquare: the p-value of Pearson's test.
double chiSquareUpperTail(double chiSquare, int degreesOfFreedom);
