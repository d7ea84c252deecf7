// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReportCell.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace {

// Always with a decimal point, whatever language the desktop writes numbers
// in: a decimal comma would break the CSV and the JSON.
std::string printed(double value, std::chars_format format, int precision, bool showSign = false)
{
    char buffer[400]; // room for any double written out in full
    char *end = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision).ptr;
    return (showSign && !std::signbit(value) ? "+" : "") + std::string(buffer, end);
}

std::string grouped(std::int64_t value)
{
    const std::string digits = std::to_string(value < 0 ? -value : value);
    std::string result;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            result += ',';
        result += digits[i];
    }
    return value < 0 ? '-' + result : result;
}

} // namespace

ReportCell ReportCell::empty()
{
    return {};
}

ReportCell ReportCell::text(std::string text)
{
    ReportCell cell;
    cell.kind_ = Kind::Text;
    cell.text_ = std::move(text);
    return cell;
}

ReportCell ReportCell::integer(std::int64_t value)
{
    ReportCell cell;
    cell.kind_ = Kind::Integer;
    cell.integer_ = value;
    return cell;
}

ReportCell ReportCell::count(std::int64_t value)
{
    ReportCell cell = integer(value);
    cell.grouped_ = true;
    return cell;
}

ReportCell ReportCell::decimal(double value, int digits, bool showSign)
{
    ReportCell cell;
    cell.kind_ = Kind::Decimal;
    cell.decimal_ = value;
    cell.digits_ = digits;
    cell.showSign_ = showSign;
    return cell;
}

ReportCell ReportCell::exact(const Rational &value, bool showSign)
{
    ReportCell cell;
    cell.kind_ = Kind::Exact;
    cell.exact_ = value;
    cell.showSign_ = showSign;
    return cell;
}

ReportCell ReportCell::decorated(std::string prefix, std::string suffix) const
{
    ReportCell cell = *this;
    cell.prefix_ = std::move(prefix);
    cell.suffix_ = std::move(suffix);
    return cell;
}

std::string ReportCell::forReading() const
{
    std::string value;
    switch (kind_) {
    case Kind::Empty: return {};
    case Kind::Text: value = text_; break;
    case Kind::Integer: value = grouped_ ? grouped(integer_) : std::to_string(integer_); break;
    case Kind::Decimal:
        value = printed(decimal_, std::chars_format::fixed, digits_, showSign_);
        break;
    case Kind::Exact:
        value = (showSign_ && sgn(exact_) > 0 ? "+" : "") + exact_.get_str();
        break;
    }
    return prefix_ + value + suffix_;
}

std::string ReportCell::forMachine() const
{
    switch (kind_) {
    case Kind::Empty: return {};
    case Kind::Text: return text_;
    case Kind::Integer: return std::to_string(integer_);
    case Kind::Decimal: return printed(decimal_, std::chars_format::general, 12);
    case Kind::Exact: return exact_.get_str();
    }
    return {};
}
