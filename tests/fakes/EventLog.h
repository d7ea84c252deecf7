// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

// What the fakes were asked to do, in order, with the virtual time of each
// request, so a test can check both the sequence and the timing.
struct EventLog {
    struct Entry {
        int atMs;
        std::string what;
    };

    void add(std::string what) { entries.push_back({nowMs, std::move(what)}); }

    std::vector<std::string> whats() const
    {
        std::vector<std::string> result;
        for (const auto &entry : entries)
            result.push_back(entry.what);
        return result;
    }

    std::vector<int> timesOf(const std::string &what) const
    {
        std::vector<int> result;
        for (const auto &entry : entries)
            if (entry.what == what)
                result.push_back(entry.atMs);
        return result;
    }

    int nowMs = 0;
    std::vector<Entry> entries;
};
