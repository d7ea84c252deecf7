// SPDX-License-Identifier: GPL-3.0-or-later

// Writes a pseudo-language from the game's English translation: every text
// bracketed, its letters accented and a third longer, its placeholders (%1,
// %n) and line breaks kept. A text left untranslatable then shows up in
// English among the pseudo-language's.
//   pseudotranslate quorvels_en.ts quorvels_pseudo.ts

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdio>
#include <utility>

namespace {

// Each listed letter is swapped for one accented letter and the rest pass through as they are, so
// the length stays the same: "credits" becomes "çrédíts".
QString accented(const QString &plain)
{
    static const QHash<QChar, QChar> accents{
        {u'a', u'á'}, {u'e', u'é'}, {u'i', u'í'}, {u'o', u'ö'}, {u'u', u'ü'}, {u'c', u'ç'},
        {u'y', u'ý'}, {u'A', u'Å'}, {u'E', u'É'}, {u'I', u'Î'}, {u'O', u'Ö'}, {u'U', u'Ü'},
        {u'C', u'Ç'}, {u'N', u'Ñ'}, {u'T', u'Ţ'}, {u'S', u'Š'}, {u'Y', u'Ý'}};
    QString result;
    for (const QChar letter : plain)
        result += accents.value(letter, letter);
    return result;
}

// Copies the placeholders and line breaks untouched, accents the stretches between them, then pads
// and brackets the whole. "%1 %2 credits" has 13 characters, so it gets (13 + 2) / 3 = 5 tildes:
// "[%1 %2 çrédíts ~~~~~]". The translations test looks for these brackets in what the windows
// show.
QString pseudo(const QString &source)
{
    static const QRegularExpression placeholder(QStringLiteral("%(n|[1-9])|\\n"));
    QString result = QStringLiteral("[");
    qsizetype from = 0;
    for (auto match = placeholder.globalMatch(source); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        result += accented(source.mid(from, found.capturedStart() - from)) + found.captured();
        from = found.capturedEnd();
    }
    // What follows the last placeholder, or the whole text where there is none, as from is then
    // still 0.
    result += accented(source.mid(from));
    // A third of the source's length, rounded up: 7 characters give 3 tildes, an empty text none.
    const qsizetype longer = (source.size() + 2) / 3;
    result += QLatin1Char(' ') + QString(longer, u'~') + QLatin1Char(']');
    return result;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    // The program's own name counts as the first of the three.
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: pseudotranslate ENGLISH.ts PSEUDO.ts\n");
        return 2;
    }
    QFile in(arguments[1]);
    QFile out(arguments[2]);
    // An input that cannot be opened ends the test early, so an existing output file is not
    // truncated then.
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "pseudotranslate: cannot read %s or write %s\n", qPrintable(arguments[1]),
                     qPrintable(arguments[2]));
        return 1;
    }

    // The English file's contexts and their texts, in order.
    struct Message {
        QString source;
        bool numerus = false;
    };
    QList<std::pair<QString, QList<Message>>> contexts;
    QXmlStreamReader reader(&in);
    // Read from the message element and kept until its source element, which comes later, is
    // stored.
    bool numerus = false;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        // Each context starts as an empty entry at the list's end, which the name and sources
        // after it fill in. The English translations themselves are not read.
        if (reader.name() == QLatin1String("context"))
            contexts.emplaceBack();
        else if (reader.name() == QLatin1String("name") && !contexts.isEmpty())
            contexts.last().first = reader.readElementText();
        else if (reader.name() == QLatin1String("message"))
            numerus = reader.attributes().value(QStringLiteral("numerus")) == QLatin1String("yes");
        else if (reader.name() == QLatin1String("source") && !contexts.isEmpty())
            contexts.last().second.append({reader.readElementText(), numerus});
    }
    // The loop also ends at malformed XML, so only this check tells that from the end of the file.
    if (reader.hasError()) {
        std::fprintf(stderr, "pseudotranslate: %s: %s\n", qPrintable(arguments[1]), qPrintable(reader.errorString()));
        return 1;
    }

    QXmlStreamWriter writer(&out);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    writer.writeStartElement(QStringLiteral("TS"));
    writer.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    // English's plural rules: one form for 1, one for any other count.
    writer.writeAttribute(QStringLiteral("language"), QStringLiteral("en"));
    for (const auto &[context, messages] : std::as_const(contexts)) {
        writer.writeStartElement(QStringLiteral("context"));
        writer.writeTextElement(QStringLiteral("name"), context);
        for (const Message &message : messages) {
            writer.writeStartElement(QStringLiteral("message"));
            // An attribute has to be written before its element gets any content.
            if (message.numerus)
                writer.writeAttribute(QStringLiteral("numerus"), QStringLiteral("yes"));
            writer.writeTextElement(QStringLiteral("source"), message.source);
            // Without a type attribute the translation counts as finished, which the translations
            // test demands of every language.
            writer.writeStartElement(QStringLiteral("translation"));
            if (message.numerus) {
                // One form for each of English's two, both with the same text.
                for (int form = 0; form < 2; ++form)
                    writer.writeTextElement(QStringLiteral("numerusform"), pseudo(message.source));
            } else {
                writer.writeCharacters(pseudo(message.source));
            }
            writer.writeEndElement();
            writer.writeEndElement();
        }
        writer.writeEndElement();
    }
    // Closes the TS element, which is still open here.
    writer.writeEndDocument();
    return 0;
}
