// SPDX-License-Identifier: GPL-3.0-or-later

#include "Report.h"
#include "ReportWriters.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace {

// Ordered, so that the tables and columns come in the order of the report.
using Json = nlohmann::ordered_json;

// A figure read back from its machine form, so that the JSON carries the
// same digits as the CSV.
template<typename Number>
Json numberIn(const std::string &figure)
{
    Number number{};
    std::from_chars(figure.data(), figure.data() + figure.size(), number);
    return number;
}

Json valueOf(const ReportCell &cell)
{
    switch (cell.kind()) {
    case ReportCell::Kind::Empty: return nullptr;
    case ReportCell::Kind::Integer: return numberIn<std::int64_t>(cell.forMachine());
    case ReportCell::Kind::Decimal: return numberIn<double>(cell.forMachine());
    case ReportCell::Kind::Text:
    case ReportCell::Kind::Exact: return cell.forMachine();
    }
    return nullptr;
}

Json tableOf(const ReportTable &table)
{
    Json rows = Json::array();
    for (const auto &cells : table.rows) {
        Json row = Json::object();
        for (std::size_t c = 0; c < table.columns.size(); ++c)
            row[table.columns[c].key] = valueOf(cells[c]);
        rows.push_back(std::move(row));
    }
    return {{"title", table.title}, {"rows", std::move(rows)}};
}

} // namespace

void writeJson(const Report &report, std::ostream &out)
{
    Json tables = Json::object();
    for (const auto &table : report.tables)
        tables[table.key] = tableOf(table);
    const Json document = {{"title", report.title},
                           {"introduction", report.introduction},
                           {"tables", std::move(tables)},
                           {"notes", report.notes}};
    out << document.dump(2) << '\n';
}
