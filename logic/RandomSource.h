// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A random generator that is reseeded before every draw.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Folds the seed into the current state; the same seed twice in a row
    // must not bring back the same numbers.
    virtual void reseed(float seed) = 0;
    // A uniform value in [0, 1).
    virtual double uniform() = 0;
};
