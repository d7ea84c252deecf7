// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace {

// Where the build puts the game's translations, inside the program.
const QString Translations = QStringLiteral(":/i18n");

} // namespace

GameLanguage::GameLanguage(const QLocale &desktop)
{
    // English has a translation of its own, for its plural forms: it is
    // found first where the desktop puts English first, and stands in for
    // any language the game does not speak.
    if (!game_.load(desktop, QStringLiteral("quorvels"), QStringLiteral("_"), Translations))
        (void)game_.load(QStringLiteral("quorvels_en"), Translations);
    // Qt's own words (a dialog's buttons, a text box's menu) come from the
    // desktop's Qt translations, where they are installed.
    if (name() != QLatin1String("en"))
        (void)qt_.load(QLocale(name()), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void GameLanguage::install()
{
    QCoreApplication::installTranslator(&qt_);
    QCoreApplication::installTranslator(&game_);
    // The window's art picks the background drawn in this language, where
    // there is one.
    QLocale::setDefault(QLocale(name()));
}

QString GameLanguage::translate(const char *context, const char *sourceText) const
{
    const QString translated = game_.translate(context, sourceText);
    return translated.isEmpty() ? QString::fromUtf8(sourceText) : translated;
}

QString GameLanguage::name() const
{
    return game_.language().isEmpty() ? QStringLiteral("en") : game_.language();
}
