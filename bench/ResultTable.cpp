// SPDX-License-Identifier: GPL-3.0-or-later

#include "ResultTable.h"

#include <algorithm>

void ResultTable::addFigure(const QString &figure, const QString &measured)
{
    rows_.push_back({figure, QString(), measured, QString()});
}

void ResultTable::addCheck(const QString &figure, const QString &target, const QString &measured,
                           bool met)
{
    rows_.push_back({figure, target, measured, met ? QStringLiteral("pass") : QStringLiteral("MISS")});
}

void ResultTable::addFailure(const QString &figure, const QString &target, const QString &why)
{
    rows_.push_back({figure, target, why, QStringLiteral("MISS")});
}

QString ResultTable::markdown() const
{
    QStringList lines{QStringLiteral("| Figure | Target | Measured | |"),
                      QStringLiteral("|---|---|---|---|")};
    for (const Row &row : rows_) {
        lines << QStringLiteral("| %1 | %2 | %3 | %4 |")
                     .arg(row.figure, row.target.isEmpty() ? QStringLiteral("-") : row.target,
                          row.measured, row.verdict);
    }
    return lines.join(QLatin1Char('\n'));
}

int ResultTable::misses() const
{
    return int(std::count_if(rows_.begin(), rows_.end(),
                             [](const Row &row) { return row.verdict == QLatin1String("MISS"); }));
}
