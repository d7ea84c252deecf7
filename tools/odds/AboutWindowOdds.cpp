// SPDX-License-Identifier: GPL-3.0-or-later

#include "AboutWindowOdds.h"

#include "AboutText.h"
#include "GameNames.h"

#include <charconv>
#include <string>

std::optional<int> aboutWindowOdds(Result result)
{
    const std::string start = "\n   " + std::string(resultName(result)) + " 1:";
    const std::string text = aboutText();
    const auto at = text.find(start);
    if (at == std::string::npos)
        return std::nullopt;
    const char *first = text.data() + at + start.size();
    int odds = 0;
    const auto [end, error] = std::from_chars(first, text.data() + text.size(), odds);
    if (error != std::errc() || end == first)
        return std::nullopt;
    return odds;
}
