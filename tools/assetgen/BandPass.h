// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A band-pass filter: the usual two-pole, two-zero design with unit gain at
// its centre.
class BandPass {
public:
    BandPass(double centreHz, double q, double sampleRate);

    double next(double input);

private:
    double b0 = 0, a1 = 0, a2 = 0;
    double in1 = 0, in2 = 0, out1 = 0, out2 = 0;
};
