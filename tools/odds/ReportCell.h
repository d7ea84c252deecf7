// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Rational.h"

#include <cstdint>
#include <string>

// One value of a report table. Text output rounds it for reading; CSV and
// JSON keep the full figure for plotting.
class ReportCell {
public:
    enum class Kind { Empty, Text, Integer, Decimal, Exact };

    static ReportCell empty();
    static ReportCell text(std::string text);
    static ReportCell integer(std::int64_t value);
    // A number of things, read with thousands separators: 10,000,000.
    static ReportCell count(std::int64_t value);
    // digits after the point in text output; showSign puts "+" before gains.
    static ReportCell decimal(double value, int digits, bool showSign = false);
    static ReportCell exact(const Rational &value, bool showSign = false);

    // Words around the value in text output only, such as "1:" or "%".
    ReportCell decorated(std::string prefix, std::string suffix = {}) const;

    Kind kind() const { return kind_; }
    std::string forReading() const;
    // A plain figure: integers as digits, decimals to 12 significant digits,
    // fractions as "n/d", text as it is.
    std::string forMachine() const;

private:
    Kind kind_ = Kind::Empty;
    std::string text_;
    std::int64_t integer_ = 0;
    double decimal_ = 0;
    int digits_ = 0;
    Rational exact_;
    bool showSign_ = false;
    bool grouped_ = false;
    std::string prefix_;
    std::string suffix_;
};
