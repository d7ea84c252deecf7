// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgressBar.h"

#include <cstdio>
#include <string>

namespace {

constexpr int BarWidth = 40;
constexpr auto RedrawInterval = std::chrono::milliseconds(100);

} // namespace

ProgressBar::ProgressBar(std::int64_t total, std::ostream &out)
    : total_(total), out_(out), start_(std::chrono::steady_clock::now())
{
}

void ProgressBar::show(std::int64_t done)
{
    const auto now = std::chrono::steady_clock::now();
    if (now - lastDrawn_ < RedrawInterval && done < total_)
        return;
    lastDrawn_ = now;
    const double share = total_ > 0 ? static_cast<double>(done) / static_cast<double>(total_) : 1;
    const int filled = static_cast<int>(share * BarWidth);
    const double seconds = std::chrono::duration<double>(now - start_).count();
    const double rate = seconds > 0 ? static_cast<double>(done) / seconds : 0;
    char figures[96];
    std::snprintf(figures, sizeof figures, "] %3.0f%%  %lld spins  %.2f M spins/s ",
                  share * 100, static_cast<long long>(done), rate / 1e6);
    out_ << "\r[" << std::string(static_cast<std::size_t>(filled), '#')
         << std::string(static_cast<std::size_t>(BarWidth - filled), '.') << figures << std::flush;
}

void ProgressBar::finish()
{
    out_ << "\r\033[K" << std::flush;
}
