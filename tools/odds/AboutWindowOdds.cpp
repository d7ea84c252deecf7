// SPDX-License-Identifier: GPL-3.0-or-later

#include "AboutWindowOdds.h"

#include "AboutText.h"
#include "GameNames.h"

#include <charconv>
#include <string>

std::optional<int> aboutWindowOdds(Result result)
{
    const std::string start = "\n   " + std::string(resultName(result)) + " 1:";
    const auto at = AboutText.find(start);
    if (at == std::string_view::npos)
        return std::nullopt;
    const char *first = AboutText.data() + at + start.size();
    int odds = 0;
    const auto [end, error] = std::from_chars(first, AboutText.data() + AboutText.size(), odds);
    if (error != std::errc() || end == first)
        return std::nullopt;
    return odds;
}
