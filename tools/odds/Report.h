// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ReportCell.h"

#include <string>
#include <vector>

struct ReportColumn {
    std::string key;     // for CSV and JSON: lower case, underscores
    std::string heading; // for reading
};

struct ReportTable {
    std::string key;
    std::string title;
    std::vector<ReportColumn> columns;
    std::vector<std::vector<ReportCell>> rows;
    // Few rows of many figures read better turned on their side.
    bool transposedForReading = false;
};

// What the tool prints, independent of the format it is printed in.
struct Report {
    std::string title;
    std::vector<std::string> introduction;
    std::vector<ReportTable> tables;
    std::vector<std::string> notes; // how the figures are defined
};
