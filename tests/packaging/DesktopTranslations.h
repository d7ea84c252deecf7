// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// The languages the desktop entry and the metainfo are shipped in, and what
// an installed entry or metainfo lacks of one of them: the texts a menu or a
// software centre would show the player in English.
class DesktopTranslations {
public:
    // Every language of the game's own texts (translations/): a language
    // the program speaks and its menu entry does not shows.
    static const QStringList &languages();

    // The keys (GenericName[de] and the like) that the entry leaves
    // untranslated: missing, empty, or the English text again.
    static QStringList untranslatedInEntry(const QString &entryFile, const QString &language);
    // The summary, and each paragraph or list item of the descriptions, that
    // the metainfo leaves untranslated in the same way; named by where they
    // stand ("description/p 2").
    static QStringList untranslatedInMetainfo(const QString &metainfoFile,
                                              const QString &language);
};
