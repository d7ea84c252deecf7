// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ResultReport.h"

struct MachineState;

// Scores the reels for the bet taken at the pull: pays or takes credits,
// then raises the jackpot by 10 for the next spin.
ResultReport evaluateResult(MachineState &state);
