// SPDX-License-Identifier: GPL-3.0-or-later

#include "Report.h"
#include "ReportWriters.h"

#include <algorithm>
#include <sstream>

namespace {

constexpr std::size_t LineWidth = 78;

struct TextColumn {
    std::string heading;
    std::vector<std::string> cells;
    bool alignLeft = false;
};

void writeWrapped(const std::string &text, const std::string &firstIndent,
                  const std::string &indent, std::ostream &out)
{
    std::istringstream words(text);
    std::string word;
    std::string line = firstIndent;
    bool lineHasWord = false;
    while (words >> word) {
        if (lineHasWord && line.size() + 1 + word.size() > LineWidth) {
            out << line << '\n';
            line = indent;
            lineHasWord = false;
        }
        line += (lineHasWord ? " " : "") + word;
        lineHasWord = true;
    }
    out << line << '\n';
}

std::vector<TextColumn> columnsOf(const ReportTable &table)
{
    std::vector<TextColumn> columns;
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        TextColumn column{table.columns[c].heading, {}, true};
        for (const auto &row : table.rows) {
            column.cells.push_back(row[c].forReading());
            column.alignLeft = column.alignLeft && row[c].kind() != ReportCell::Kind::Decimal
                               && row[c].kind() != ReportCell::Kind::Integer
                               && row[c].kind() != ReportCell::Kind::Exact;
        }
        columns.push_back(std::move(column));
    }
    return columns;
}

// Headings down the left; the first column's values become the headings.
std::vector<TextColumn> transposedColumnsOf(const ReportTable &table)
{
    std::vector<TextColumn> columns(1 + table.rows.size());
    columns[0] = {table.columns[0].heading, {}, true};
    for (std::size_t c = 1; c < table.columns.size(); ++c)
        columns[0].cells.push_back(table.columns[c].heading);
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        columns[r + 1].heading = table.rows[r][0].forReading();
        for (std::size_t c = 1; c < table.columns.size(); ++c)
            columns[r + 1].cells.push_back(table.rows[r][c].forReading());
    }
    return columns;
}

void writeTable(const ReportTable &table, std::ostream &out)
{
    const auto columns = table.transposedForReading ? transposedColumnsOf(table)
                                                    : columnsOf(table);
    std::vector<std::size_t> widths;
    for (const auto &column : columns) {
        std::size_t width = column.heading.size();
        for (const auto &cell : column.cells)
            width = std::max(width, cell.size());
        widths.push_back(width);
    }
    const auto writeRow = [&](auto cellOf) {
        std::string line;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const std::string cell = cellOf(columns[c]);
            const std::string padding(widths[c] - cell.size(), ' ');
            line += "  ";
            line += columns[c].alignLeft ? cell + padding : padding + cell;
        }
        line.erase(line.find_last_not_of(' ') + 1);
        out << line << '\n';
    };

    out << table.title << '\n';
    writeRow([](const TextColumn &column) { return column.heading; });
    writeRow([](const TextColumn &column) { return std::string(column.heading.size(), '-'); });
    const std::size_t rowCount = columns.front().cells.size();
    for (std::size_t r = 0; r < rowCount; ++r)
        writeRow([r](const TextColumn &column) { return column.cells[r]; });
}

} // namespace

void writeText(const Report &report, std::ostream &out)
{
    out << report.title << '\n' << std::string(report.title.size(), '=') << '\n';
    for (const auto &paragraph : report.introduction)
        writeWrapped(paragraph, "", "", out);
    for (const auto &table : report.tables) {
        out << '\n';
        writeTable(table, out);
    }
    if (!report.notes.empty()) {
        out << "\nHow to read it\n";
        for (const auto &note : report.notes)
            writeWrapped(note, "  - ", "    ", out);
    }
}
