// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <ostream>

struct Report;

enum class OutputFormat { Text, Csv, Json };

// Aligned tables and wrapped notes, for a terminal.
void writeText(const Report &report, std::ostream &out);
// The notes as "# " lines, then each table as a "# key" line, a header row
// and its rows, tables parted by two blank lines (gnuplot's "index").
void writeCsv(const Report &report, std::ostream &out);
// One object: title, introduction, tables by key (each a title and a list
// of rows keyed by column), notes. Fractions are strings such as "39/2744".
void writeJson(const Report &report, std::ostream &out);

void writeReport(const Report &report, OutputFormat format, std::ostream &out);
