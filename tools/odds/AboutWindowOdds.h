// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PayRules.h"

#include <optional>

// The "1:N" odds the About window prints for a result, read from the
// window's own text, for the sheet to show beside the true ones.
std::optional<int> aboutWindowOdds(Result result);
