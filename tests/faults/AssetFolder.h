// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>
#include <QTemporaryDir>

// A scratch folder to start the game in, holding copies of its pictures and
// sounds for a test to damage or replace. Gone with the object.
class AssetFolder {
public:
    // Copies the game's files whose names match the patterns.
    bool copyAssets(const QStringList &patterns = {QStringLiteral("*.gif"), QStringLiteral("*.wav")});

    QString path() const { return dir_.path(); }
    QString filePath(const QString &name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
};
