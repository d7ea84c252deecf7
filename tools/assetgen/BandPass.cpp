// SPDX-License-Identifier: GPL-3.0-or-later

#include "BandPass.h"

#include <cmath>
#include <numbers>

BandPass::BandPass(double centreHz, double q, double sampleRate)
{
    const double w0 = 2 * std::numbers::pi * centreHz / sampleRate;
    const double alpha = std::sin(w0) / (2 * q);
    const double a0 = 1 + alpha;
    b0 = alpha / a0;
    a1 = -2 * std::cos(w0) / a0;
    a2 = (1 - alpha) / a0;
}

double BandPass::next(double input)
{
    const double output = b0 * (input - in2) - a1 * out1 - a2 * out2;
    in2 = in1;
    in1 = input;
    out2 = out1;
    out1 = output;
    return output;
}
