// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ReportWriters.h"

#include <QCommandLineParser>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct OddsOptions {
    OutputFormat format = OutputFormat::Text;
    int jackpot = 50;
    std::vector<int> bets{1, 2, 3};             // the sheet's columns; a run uses the first
    std::optional<std::int64_t> simulatedSpins; // set: play this many spins
    std::optional<std::uint64_t> seed;
    std::optional<float> fixedClock;            // seconds since midnight
};

// The tool's options, checked. Every mistake comes back as one sentence to
// show above the usage.
class OddsCommandLine {
public:
    OddsCommandLine();

    // False with error() set if the arguments are wrong.
    bool parse(const QStringList &arguments);
    const OddsOptions &options() const { return options_; }
    bool helpWanted() const;
    const std::string &error() const { return error_; }
    std::string usage() const;

private:
    bool fail(const std::string &message);

    QCommandLineParser parser_;
    QCommandLineOption helpOption_;
    QCommandLineOption formatOption_;
    QCommandLineOption jackpotOption_;
    QCommandLineOption betOption_;
    QCommandLineOption simulateOption_;
    QCommandLineOption seedOption_;
    QCommandLineOption fixedClockOption_;
    OddsOptions options_;
    std::string error_;
};
