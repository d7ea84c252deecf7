// SPDX-License-Identifier: GPL-3.0-or-later

#include "Report.h"
#include "ReportWriters.h"

namespace {

std::string quoted(const std::string &field)
{
    if (field.find_first_of(",\"\n") == std::string::npos)
        return field;
    std::string result = "\"";
    for (const char c : field)
        result += c == '"' ? std::string("\"\"") : std::string(1, c);
    return result + '"';
}

template<typename Items, typename Field>
void writeLine(const Items &items, Field field, std::ostream &out)
{
    bool first = true;
    for (const auto &item : items) {
        out << (first ? "" : ",") << quoted(field(item));
        first = false;
    }
    out << '\n';
}

} // namespace

void writeCsv(const Report &report, std::ostream &out)
{
    out << "# " << report.title << '\n';
    for (const auto &note : report.notes)
        out << "# " << note << '\n';
    for (const auto &table : report.tables) {
        out << "\n\n# " << table.key << ": " << table.title << '\n';
        writeLine(table.columns, [](const ReportColumn &column) { return column.key; }, out);
        for (const auto &row : table.rows)
            writeLine(row, [](const ReportCell &cell) { return cell.forMachine(); }, out);
    }
}
