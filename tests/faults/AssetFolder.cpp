// SPDX-License-Identifier: GPL-3.0-or-later

#include "AssetFolder.h"

#include <QDir>
#include <QFile>

bool AssetFolder::copyAssets(const QStringList &patterns)
{
    if (!dir_.isValid())
        return false;
    const QDir assets(QStringLiteral(QUORVELS_ASSETS_DIR));
    const QStringList names = assets.entryList(patterns, QDir::Files);
    if (names.isEmpty())
        return false;
    for (const QString &name : names) {
        if (!QFile::copy(assets.filePath(name), dir_.filePath(name)))
            return false;
    }
    return true;
}
