// SPDX-License-Identifier: GPL-3.0-or-later

#include <QDir>
#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// One of the game's terms: wherever the English says it, the language says
// it with its one word for it.
struct Term {
    const char *english;
    const char *word;
};

// How each language addresses the player and names the game's terms, in
// the window, the About window, --help, the menu entry and the metainfo
// alike. All are patterns, matched case-blind unless they say (?-i); the
// other address is the form the language does not use.
struct LanguageTerms {
    const char *language;
    const char *address;
    const char *otherAddress;
    QList<Term> terms;
};

// The creatures' plurals as the texts write them, English first: the
// results, the About lines and the metainfo.
QList<Term> plurals(const char *grunos, const char *dovos, const char *pelas, const char *vorlas,
                    const char *tuppets)
{
    return {{"\\bGrunos\\b", grunos},
            {"\\bDovos\\b", dovos},
            {"\\bPelas\\b", pelas},
            {"\\bVorlas\\b", vorlas},
            {"\\bTuppets\\b", tuppets}};
}

// The game's name, "The Quorvels Slot Machine", stays a name.
constexpr const char *SlotMachine = "(?<!Quorvels )\\bslot machine";
constexpr const char *PayTable = "\\bpay table\\b";
// The About window, its title and the icon that opens it.
constexpr const char *About = "\\bAbout\\b";
constexpr const char *Reel = "\\breels?\\b";
constexpr const char *Creature = "\\bcreatures?\\b";
constexpr const char *Jackpot = "\\bjackpot\\b";
constexpr const char *CreditBet = "\\bcredit bet\\b";

const QList<LanguageTerms> Languages{
    {"de", "\\b(du|dich|dir|dein\\w*)\\b", "(?-i)\\b(Sie|Ihnen|Ihr\\w*)\\b",
     QList<Term>{{SlotMachine, "\\bSpielautomat"},
                 {PayTable, "\\bGewinntabelle\\b"},
                 {About, "\\bÜber\\b"},
                 {Reel, "\\bWalze"},
                 {Creature, "\\bKreatur"},
                 {Jackpot, "\\bJackpot"},
                 {CreditBet, "\\bje gesetzten Credit\\b"}}
         + plurals("\\bGrunos\\b", "\\bDovos\\b", "\\bPelas\\b", "\\bVorlas\\b", "\\bTuppets\\b")},
    {"es", "\\b(tú|tu|te|ti|tienes|has)\\b", "\\b(usted|ustedes|apueste|tire|alinee|gire|pulse)\\b",
     QList<Term>{{SlotMachine, "\\btragaperras\\b"},
                 {PayTable, "\\btabla de premios\\b"},
                 {About, "\\bAcerca de\\b"},
                 {Reel, "\\brodillo"},
                 {Creature, "\\bcriatura"},
                 {Jackpot, "\\bbote\\b"},
                 {CreditBet, "\\bcrédito apostado\\b"}}
         + plurals("\\bGrunos\\b", "\\bDovos\\b", "\\bPelas\\b", "\\bVorlas\\b", "\\bTuppets\\b")},
    {"fr", "\\b(vous|votre|vos)\\b", "\\b(tu|te|toi|ton|ta|tes)\\b|\\bt['’]",
     QList<Term>{{SlotMachine, "\\bmachine à sous\\b"},
                 // "la table des gains", "une table de gains"
                 {PayTable, "\\btable des? gains\\b"},
                 {About, "\\bÀ propos\\b"},
                 {Reel, "\\brouleau"},
                 {Creature, "\\bcréature"},
                 {Jackpot, "\\bjackpot\\b"},
                 {CreditBet, "\\bcrédit misé\\b"}}
         + plurals("\\bGrunos\\b", "\\bDovos\\b", "\\bPelas\\b", "\\bVorlas\\b", "\\bTuppets\\b")},
    {"it", "\\b(hai|tu|ti|tuo|tua|tuoi)\\b", "(?-i)\\b(Lei|Sua|Suo|Suoi)\\b",
     QList<Term>{{SlotMachine, "\\bslot machine\\b"},
                 {PayTable, "\\btabella delle vincite\\b"},
                 {About, "\\bInformazioni\\b"},
                 {Reel, "\\brull[oi]\\b"},
                 {Creature, "\\bcreatur[ae]\\b"},
                 {Jackpot, "\\bjackpot\\b"},
                 {CreditBet, "\\bcredito puntato\\b"}}
         // Italian leaves a name as it is in the plural.
         + plurals("\\bGruno\\b", "\\bDovo\\b", "\\bPela\\b", "\\bVorla\\b", "\\bTuppet\\b")},
    {"nl", "\\b(je|jij|jou|jouw)\\b", "\\b(u|uw)\\b",
     QList<Term>{{SlotMachine, "\\bgokkast\\b"},
                 {PayTable, "\\buitbetalingstabel\\b"},
                 {About, "\\bOver\\b"},
                 {Reel, "\\brol(len)?\\b"},
                 {Creature, "\\bwezens?\\b"},
                 {Jackpot, "\\bjackpot\\b"},
                 {CreditBet, "\\bingezette credit\\b"}}
         // A name ending in a vowel takes an apostrophe in the plural.
         + plurals("\\bGruno’s\\b", "\\bDovo’s\\b", "\\bPela’s\\b", "\\bVorla’s\\b", "\\bTuppets\\b")},
    {"pl", "\\b(masz|ty|cię|ci|twój|twoj\\w*)\\b", "\\b(pan|pani|państwo)\\b",
     QList<Term>{{SlotMachine, "\\bautomat do gier\\b"},
                 {PayTable, "\\btabel\\w* wygranych\\b"},
                 {About, "\\bO programie\\b"},
                 {Reel, "\\bbęb(en|n\\w*)\\b"},
                 {Creature, "\\bstwor"},
                 {Jackpot, "\\bjackpot"},
                 {CreditBet, "\\bpostawiony kredyt\\b"}}
         + plurals("\\bGruno\\b", "\\bDovo\\b", "\\bPel", "\\bVorl", "\\bTuppet")},
    {"pt_BR", "\\b(você|seu|sua)\\b", "\\b(tu|te|teu|tua|ti|contigo)\\b",
     QList<Term>{{SlotMachine, "\\bcaça-níqueis\\b"},
                 {PayTable, "\\btabela de prêmios\\b"},
                 {About, "\\bSobre\\b"},
                 {Reel, "\\brolos?\\b"},
                 {Creature, "\\bcriatura"},
                 {Jackpot, "\\bjackpot\\b"},
                 {CreditBet, "\\bcrédito apostado\\b"}}
         + plurals("\\bGrunos\\b", "\\bDovos\\b", "\\bPelas\\b", "\\bVorlas\\b", "\\bTuppets\\b")},
    {"ru", "\\b(вы|вас|вам|ваш\\w*)\\b", "\\b(ты|тебя|тебе|тобой|твой|твоя|твоё|твои)\\b",
     QList<Term>{{SlotMachine, "\\bигровой автомат"},
                 {PayTable, "\\bтаблиц\\w* выплат\\b"},
                 {About, "\\bО программе\\b"},
                 {Reel, "\\bбарабан"},
                 {Creature, "\\bсуществ"},
                 {Jackpot, "\\bджекпот"},
                 {CreditBet, "\\bкредит ставки\\b"}}
         // Russian writes the names in its own letters, and declines them.
         + plurals("\\bГруно\\b", "\\bДово\\b", "\\bПел", "\\bВорл", "\\bТуппет")},
};

QRegularExpression pattern(const char *text)
{
    return QRegularExpression(QString::fromUtf8(text), QRegularExpression::CaseInsensitiveOption
                                                           | QRegularExpression::UseUnicodePropertiesOption);
}

// A text of the game in English and in the language, and where it stands.
struct Translated {
    QString where;
    QString english;
    QString translation;
};

// The program's texts, each plural form as a text of its own.
QList<Translated> programTexts(const QString &language)
{
    QList<Translated> texts;
    QFile file(QStringLiteral(QUORVELS_SOURCE_DIR "/translations/quorvels_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    QXmlStreamReader ts(&file);
    QString source;
    bool plural = false;
    while (!ts.atEnd()) {
        if (ts.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (ts.name() == QLatin1String("message"))
            plural = ts.attributes().value(QStringLiteral("numerus")) == QLatin1String("yes");
        else if (ts.name() == QLatin1String("source"))
            source = ts.readElementText();
        else if (ts.name() == (plural ? QLatin1String("numerusform") : QLatin1String("translation")))
            texts << Translated{file.fileName(), source, ts.readElementText()};
    }
    return texts;
}

// A quoted line of a catalogue, as the text it stands for.
QString unquoted(QStringView line)
{
    QString text;
    line = line.mid(line.indexOf(u'"') + 1);
    line.chop(1);
    for (qsizetype at = 0; at < line.size(); ++at) {
        if (line[at] == u'\\' && at + 1 < line.size()) {
            ++at;
            text += line[at] == u'n' ? QChar(u'\n') : line[at];
        } else {
            text += line[at];
        }
    }
    return text;
}

// The desktop entry's and the metainfo's texts, from the language's catalogue.
QList<Translated> desktopTexts(const QString &language)
{
    QList<Translated> texts;
    QFile file(QStringLiteral(QUORVELS_SOURCE_DIR "/packaging/po/%1.po").arg(language));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return texts;
    QString *reading = nullptr;
    Translated entry{file.fileName(), {}, {}};
    const auto keep = [&] {
        if (!entry.english.isEmpty())
            texts << entry;
        entry.english.clear();
        entry.translation.clear();
    };
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1String("msgid "))) {
            keep();
            reading = &entry.english;
        } else if (line.startsWith(QLatin1String("msgstr "))) {
            reading = &entry.translation;
        } else if (!line.startsWith(u'"')) {
            reading = nullptr;
            continue;
        }
        if (reading)
            *reading += unquoted(line);
    }
    keep();
    return texts;
}

} // namespace

class TermsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyLanguageHasItsTerms();
    void eachLanguageSaysEachTermOneWay_data();
    void eachLanguageSaysEachTermOneWay();
};

// A new language is held to its terms as soon as its translation comes in.
void TermsTest::everyLanguageHasItsTerms()
{
    const QStringList files = QDir(QStringLiteral(QUORVELS_SOURCE_DIR "/translations"))
                                  .entryList({QStringLiteral("quorvels_*.ts")}, QDir::Files);
    QVERIFY(files.size() > 1);
    for (const QString &file : files) {
        const QString language = file.section(u'_', 1).section(u'.', 0, 0);
        if (language == QLatin1String("en"))
            continue;
        bool listed = false;
        for (const LanguageTerms &terms : Languages)
            listed = listed || language == QLatin1String(terms.language);
        QVERIFY2(listed, qPrintable(language + QStringLiteral(" has no terms here")));
    }
}

void TermsTest::eachLanguageSaysEachTermOneWay_data()
{
    QTest::addColumn<int>("row");
    for (qsizetype row = 0; row < Languages.size(); ++row)
        QTest::newRow(Languages[row].language) << int(row);
}

// One form of address for the player and one word for each term, across
// every text a player reads of the game: a slip is named with its text.
void TermsTest::eachLanguageSaysEachTermOneWay()
{
    QFETCH(int, row);
    const LanguageTerms &language = Languages[row];
    const QString code = QString::fromLatin1(language.language);
    const QList<Translated> texts = programTexts(code) + desktopTexts(code);
    QVERIFY2(texts.size() > 40, qPrintable(QStringLiteral("%1 texts of %2").arg(texts.size()).arg(code)));

    QStringList slips;
    bool addressed = false;
    const QRegularExpression address = pattern(language.address);
    const QRegularExpression otherAddress = pattern(language.otherAddress);
    for (const Translated &text : texts) {
        addressed = addressed || address.match(text.translation).hasMatch();
        const QRegularExpressionMatch other = otherAddress.match(text.translation);
        if (other.hasMatch())
            slips << QStringLiteral("the other address \"%1\" in \"%2\"").arg(other.captured(), text.translation);
        for (const Term &term : language.terms) {
            if (pattern(term.english).match(text.english).hasMatch()
                && !pattern(term.word).match(text.translation).hasMatch())
                slips << QStringLiteral("/%1/ for /%2/ is not in \"%3\"")
                             .arg(QString::fromUtf8(term.word), QString::fromUtf8(term.english), text.translation);
        }
    }
    QVERIFY2(addressed, qPrintable(code + QStringLiteral(" never addresses the player as /")
                                   + QString::fromUtf8(language.address) + u'/'));
    for (const QString &slip : std::as_const(slips))
        qWarning("%s", qPrintable(slip));
    QVERIFY2(slips.isEmpty(), qPrintable(QStringLiteral("%1 slips in %2").arg(slips.size()).arg(code)));
}

QTEST_GUILESS_MAIN(TermsTest)
#include "tst_terms.moc"
