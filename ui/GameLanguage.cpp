// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>

namespace {

// Where the build puts the game's translations, inside the program.
const QString Translations = QStringLiteral(":/i18n");

// The languages the game speaks: its translations, English's own among them.
QStringList spokenLanguages()
{
    QStringList spoken;
    for (const QString &file : QDir(Translations).entryList({QStringLiteral("quorvels_*.qm")}, QDir::Files))
        spoken << file.mid(int(qstrlen("quorvels_"))).chopped(int(qstrlen(".qm")));
    return spoken;
}

// The game's language for one of the desktop's, written as a locale's tag
// ("pt", "pt-BR", "zh-Hant-HK", "nn_NO"), or nothing. The tag is read as it
// is written: Qt would read a bare "pt" as Brazil's, and "zh" as China's.
QString spokenFor(const QString &tag, const QStringList &spoken)
{
    const QStringList parts = QString(tag).replace(u'_', u'-').replace(u'.', u'-').replace(u'@', u'-').split(u'-');
    QString language = parts.value(0).toLower();
    QString script;
    QString region;
    for (const QString &part : parts.mid(1)) {
        if (part.size() == 4 && script.isEmpty() && region.isEmpty())
            script = part.toLower();
        else if (part.size() == 2 && region.isEmpty())
            region = part.toUpper();
    }
    if (language == QLatin1String("zh")) {
        static const QStringList Traditional{QStringLiteral("TW"), QStringLiteral("HK"), QStringLiteral("MO")};
        const bool traditional =
            script == QLatin1String("hant") || (script.isEmpty() && Traditional.contains(region));
        region = traditional ? QStringLiteral("TW") : QStringLiteral("CN");
    } else if (language == QLatin1String("no") || language == QLatin1String("nn")) {
        language = QStringLiteral("nb");
    }
    for (const QString &candidate : {language + u'_' + region, language}) {
        if (spoken.contains(candidate))
            return candidate;
    }
    return {};
}

} // namespace

GameLanguage::GameLanguage(const QLocale &desktop)
{
    // English has a translation of its own, for its plural forms: it is
    // found first where the desktop puts English first, and stands in for
    // any language the game does not speak.
    const QStringList spoken = spokenLanguages();
    QString chosen = QStringLiteral("en");
    for (const QString &tag : desktop.uiLanguages()) {
        if (const QString language = spokenFor(tag, spoken); !language.isEmpty()) {
            chosen = language;
            break;
        }
    }
    (void)game_.load(QStringLiteral("quorvels_") + chosen, Translations);
    // Qt's own words (a dialog's buttons, a text box's menu) come from the
    // desktop's Qt translations, where they are installed.
    if (chosen != QLatin1String("en"))
        (void)qt_.load(locale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void GameLanguage::install()
{
    QCoreApplication::installTranslator(&qt_);
    QCoreApplication::installTranslator(&game_);
    // The window's art picks the background drawn in this language, where
    // there is one.
    QLocale::setDefault(locale());
    // Text runs the language's way whether or not Qt's own catalogue says
    // so; the windows themselves never mirror (FixedWindow).
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::setLayoutDirection(locale().textDirection());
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

QLocale GameLanguage::locale() const
{
    return localeOf(name());
}

QLocale GameLanguage::localeOf(const QString &language)
{
    // The game's "pt", like gettext's, is Portugal's Portuguese.
    return QLocale(language == QLatin1String("pt") ? QStringLiteral("pt_PT") : language);
}
