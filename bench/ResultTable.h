// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The figures of one run, each against its target, printed as a Markdown
// table that can go into the README as it stands.
class ResultTable {
public:
    void addFigure(const QString &figure, const QString &measured);
    void addCheck(const QString &figure, const QString &target, const QString &measured, bool met);
    // A figure that could not be measured at all.
    void addFailure(const QString &figure, const QString &target, const QString &why);

    QString markdown() const;
    int misses() const;

private:
    struct Row {
        QString figure;
        QString target;
        QString measured;
        QString verdict;
    };
    std::vector<Row> rows_;
};
