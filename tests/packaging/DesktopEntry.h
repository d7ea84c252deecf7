// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The keys of a .desktop file's [Desktop Entry] group, read the plain way:
// enough for the entries this game installs, which use no escapes.
class DesktopEntry {
public:
    // An empty entry when the file cannot be read.
    static DesktopEntry read(const QString &file);

    QString value(const QString &key) const { return values_.value(key); }
    // Exec= split into the program and its arguments.
    QStringList command() const;

private:
    QHash<QString, QString> values_;
};
