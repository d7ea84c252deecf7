// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QTranslator>

// The player's language: the game's texts and Qt's own, in the first of the
// desktop's languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) that the game
// speaks, and English otherwise. A region falls back as a player expects:
// to its language (de_AT plays in German, pt_PT in Portugal's Portuguese),
// Chinese to its script (zh_HK to Taiwan's characters, zh_SG to the
// simplified), and every Norwegian to Bokmål.
class GameLanguage {
public:
    explicit GameLanguage(const QLocale &desktop = QLocale::system());

    // Hands the translations to the application, which must exist by then,
    // and has its art and its text run the way the language is written.
    void install();

    // A text in the player's language before the application exists.
    QString translate(const char *context, const char *sourceText) const;

    // The language the game speaks, such as "de", "pt" or "zh_TW"; "en"
    // where it knows none of the desktop's.
    QString name() const;

    // The locale the game speaks in, by which Qt finds the art drawn in it.
    QLocale locale() const;
    // The same for one of the game's languages, by its name.
    static QLocale localeOf(const QString &language);

private:
    QTranslator game_;
    QTranslator qt_;
};
