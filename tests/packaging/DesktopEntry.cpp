// SPDX-License-Identifier: GPL-3.0-or-later

#include "DesktopEntry.h"

#include <QFile>
#include <QProcess>
#include <QTextStream>

DesktopEntry DesktopEntry::read(const QString &file)
{
    DesktopEntry entry;
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly | QIODevice::Text))
        return entry;
    QTextStream lines(&input);
    bool inEntryGroup = false;
    while (!lines.atEnd()) {
        const QString line = lines.readLine().trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inEntryGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (inEntryGroup && equals > 0 && !line.startsWith(QLatin1Char('#')))
            entry.values_.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return entry;
}

QStringList DesktopEntry::command() const
{
    return QProcess::splitCommand(value(QStringLiteral("Exec")));
}
