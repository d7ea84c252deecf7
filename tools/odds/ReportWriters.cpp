// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReportWriters.h"

void writeReport(const Report &report, OutputFormat format, std::ostream &out)
{
    switch (format) {
    case OutputFormat::Text: writeText(report, out); return;
    case OutputFormat::Csv: writeCsv(report, out); return;
    case OutputFormat::Json: writeJson(report, out); return;
    }
}
