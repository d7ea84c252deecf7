// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Report.h"

#include <vector>

class ExactSheet;

// The exact sheet as tables: stop values, symbols, results, and what a spin
// is worth at each of the given bets with the jackpot at the given value.
Report sheetReport(const ExactSheet &sheet, const std::vector<int> &bets, int jackpot);
