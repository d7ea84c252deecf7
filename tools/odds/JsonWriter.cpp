// SPDX-License-Identifier: GPL-3.0-or-later

#include "Report.h"
#include "ReportWriters.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <charconv>

namespace {

QString textOf(const std::string &text)
{
    return QString::fromStdString(text);
}

QJsonArray textsOf(const std::vector<std::string> &texts)
{
    QJsonArray array;
    for (const std::string &text : texts)
        array.append(textOf(text));
    return array;
}

// A figure read back from its machine form, so that the JSON carries the
// same digits as the CSV.
template<typename Number>
QJsonValue numberIn(const std::string &figure)
{
    Number number{};
    std::from_chars(figure.data(), figure.data() + figure.size(), number);
    return QJsonValue(number);
}

QJsonValue valueOf(const ReportCell &cell)
{
    switch (cell.kind()) {
    case ReportCell::Kind::Empty: return QJsonValue::Null;
    case ReportCell::Kind::Integer: return numberIn<qint64>(cell.forMachine());
    case ReportCell::Kind::Decimal: return numberIn<double>(cell.forMachine());
    case ReportCell::Kind::Text:
    case ReportCell::Kind::Exact: return textOf(cell.forMachine());
    }
    return QJsonValue::Null;
}

QJsonObject tableOf(const ReportTable &table)
{
    QJsonArray rows;
    for (const auto &cells : table.rows) {
        QJsonObject row;
        for (std::size_t c = 0; c < table.columns.size(); ++c)
            row.insert(textOf(table.columns[c].key), valueOf(cells[c]));
        rows.append(row);
    }
    return {{QStringLiteral("title"), textOf(table.title)}, {QStringLiteral("rows"), rows}};
}

} // namespace

void writeJson(const Report &report, std::ostream &out)
{
    QJsonObject tables;
    for (const auto &table : report.tables)
        tables.insert(textOf(table.key), tableOf(table));
    const QJsonObject document{{QStringLiteral("title"), textOf(report.title)},
                               {QStringLiteral("introduction"), textsOf(report.introduction)},
                               {QStringLiteral("tables"), tables},
                               {QStringLiteral("notes"), textsOf(report.notes)}};
    out << QJsonDocument(document).toJson(QJsonDocument::Indented).toStdString();
}
