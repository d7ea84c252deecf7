// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QTranslator>

// The player's language: the game's texts and Qt's own, in the first of the
// desktop's languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) that the game
// speaks, a region falling back to its language, and English otherwise.
class GameLanguage {
public:
    explicit GameLanguage(const QLocale &desktop = QLocale::system());

    // Hands the translations to the application, which must exist by then,
    // and draws the window's art in the same language.
    void install();

    // A text in the player's language before the application exists.
    QString translate(const char *context, const char *sourceText) const;

    // The language the game speaks, such as "de" or "pt_BR"; "en" where it
    // knows none of the desktop's.
    QString name() const;

private:
    QTranslator game_;
    QTranslator qt_;
};
