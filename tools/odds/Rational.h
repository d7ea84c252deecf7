// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gmpxx.h>

// An exact fraction, always in lowest terms and as long as it needs to be:
// a weight read off the draw can have a denominator near 2^53, and the
// chance of three stops is the product of three of them.
using Rational = mpq_class;
