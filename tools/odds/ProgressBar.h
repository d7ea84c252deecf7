// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <cstdint>
#include <ostream>

// A one-line bar redrawn in place, for people watching a long run in a
// terminal. Redraws at most ten times a second.
class ProgressBar {
public:
    ProgressBar(std::int64_t total, std::ostream &out);

    void show(std::int64_t done);
    // Clears the line, leaving the terminal as it was.
    void finish();

private:
    std::int64_t total_;
    std::ostream &out_;
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point lastDrawn_{};
};
