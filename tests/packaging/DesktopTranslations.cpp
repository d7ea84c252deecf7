// SPDX-License-Identifier: GPL-3.0-or-later

#include "DesktopTranslations.h"

#include "DesktopEntry.h"

#include <QFile>
#include <QHash>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

// One text of the metainfo in English, and what follows it in other
// languages: msgfmt writes each translation right after its English element.
struct MetainfoText {
    QString where;
    QString english;
    QHash<QString, QString> translations;
};

QList<MetainfoText> metainfoTexts(QFile &file, QString &error)
{
    static const QStringList TextElements{"summary", "p", "li"};
    QList<MetainfoText> texts;
    QHash<QString, int> englishCounts;
    QStringList path;
    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement()) {
            path.removeLast();
            continue;
        }
        if (!reader.isStartElement())
            continue;
        const QString name = reader.name().toString();
        if (!TextElements.contains(name)) {
            path << name;
            continue;
        }
        // Debian 13's gettext (0.23) writes the language as BCP 47 has it
        // (pt-BR, and zh-Hans-CN with its script), Debian 12's (0.21) as the
        // locale does (pt_BR, zh_CN).
        QStringList tag = reader.attributes().value(QStringLiteral("xml:lang")).toString().split(u'-');
        tag.removeIf([](const QString &part) { return part.size() == 4; });
        const QString language = tag.join(u'_');
        const QString where = (path.mid(1) << name).join(QLatin1Char('/'));
        const QString text =
            reader.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
        if (language.isEmpty())
            texts.append({QStringLiteral("%1 %2").arg(where).arg(++englishCounts[where]), text, {}});
        else if (!texts.isEmpty())
            texts.last().translations.insert(language, text);
    }
    if (reader.hasError())
        error = reader.errorString();
    return texts;
}

} // namespace

const QStringList &DesktopTranslations::languages()
{
    static const QStringList Shipped =
        QStringLiteral(QUORVELS_LANGUAGES).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return Shipped;
}

QStringList DesktopTranslations::untranslatedInEntry(const QString &entryFile,
                                                     const QString &language)
{
    const DesktopEntry entry = DesktopEntry::read(entryFile);
    QStringList untranslated;
    for (const QString &key : {QStringLiteral("GenericName"), QStringLiteral("Comment"),
                               QStringLiteral("Keywords")}) {
        const QString translatedKey = QStringLiteral("%1[%2]").arg(key, language);
        const QString translation = entry.value(translatedKey);
        if (entry.value(key).isEmpty())
            untranslated << key + QStringLiteral(" (not even in English)");
        else if (translation.isEmpty() || translation == entry.value(key))
            untranslated << translatedKey;
    }
    return untranslated;
}

QStringList DesktopTranslations::untranslatedInMetainfo(const QString &metainfoFile,
                                                        const QString &language)
{
    QFile file(metainfoFile);
    if (!file.open(QIODevice::ReadOnly))
        return {metainfoFile + QStringLiteral(" cannot be read")};
    QString error;
    const QList<MetainfoText> texts = metainfoTexts(file, error);
    if (!error.isEmpty())
        return {metainfoFile + QStringLiteral(": ") + error};

    QStringList untranslated;
    // Where there is nothing to translate, nothing would be missing either.
    for (const QString &needed : {QStringLiteral("summary 1"), QStringLiteral("description/p 1")}) {
        if (std::none_of(texts.cbegin(), texts.cend(),
                         [&](const MetainfoText &text) { return text.where == needed; }))
            untranslated << needed + QStringLiteral(" (not even in English)");
    }
    for (const MetainfoText &text : texts) {
        const QString translation = text.translations.value(language);
        if (translation.isEmpty() || translation == text.english)
            untranslated << text.where;
    }
    return untranslated;
}
