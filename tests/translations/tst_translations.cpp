// SPDX-License-Identifier: GPL-3.0-or-later

#include "AboutWindow.h"
#include "EventLog.h"
#include "GameLanguage.h"
#include "MachineWindow.h"
#include "PayRules.h"
#include "RecordingFatalErrors.h"
#include "RecordingSoundPlayer.h"
#include "SymbolNames.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTranslator>
#include <QXmlStreamReader>

#include <climits>
#include <memory>

namespace {

// The languages the game ships, each a translation under translations/, and
// English's own file, which gives its plural forms.
const QStringList Shipped =
    QStringLiteral(QUORVELS_LANGUAGES " en").split(QLatin1Char(' '), Qt::SkipEmptyParts);

QString tsFile(const QString &language)
{
    if (language == QLatin1String("pseudo"))
        return QStringLiteral(QUORVELS_PSEUDO_TS);
    return QStringLiteral(QUORVELS_SOURCE_DIR "/translations/quorvels_%1.ts").arg(language);
}

QString qmFile(const QString &language)
{
    if (language == QLatin1String("pseudo"))
        return QStringLiteral(QUORVELS_PSEUDO_QM);
    return QStringLiteral(":/i18n/quorvels_%1.qm").arg(language);
}

// The placeholders a text carries, each once, in order: "%1 %n".
QStringList placeholders(const QString &text)
{
    static const QRegularExpression placeholder(QStringLiteral("%(n|[1-9])"));
    QStringList found;
    for (auto match = placeholder.globalMatch(text); match.hasNext();)
        found << match.next().captured();
    found.sort();
    found.removeDuplicates();
    return found;
}

// Every message of the pay rules, whichever reels bring it, as the message
// line shows it: an amount where it names one, here the largest any spin
// pays (three Dovos at a bet of 3).
QStringList resultMessages()
{
    QList<const char *> seen;
    QStringList messages;
    for (int one = 0; one <= 6; ++one)
        for (int two = 0; two <= 6; ++two)
            for (int three = 0; three <= 6; ++three) {
                const PayRule rule = findPayRule(SymbolCode(one), SymbolCode(two), SymbolCode(three));
                if (seen.contains(rule.message))
                    continue;
                seen << rule.message;
                const int count = rule.payout == Payout::PerBet ? 120 : -1;
                messages << QCoreApplication::translate("Result", rule.message, nullptr, count);
            }
    return messages;
}

// What the player reads and hears of the windows: their titles, captions,
// button texts, accessible names and descriptions, and the About lines,
// each under a name that says where it stands.
QMap<QString, QString> textsOf(QWidget &window)
{
    QMap<QString, QString> texts;
    const auto add = [&](const QString &where, const QString &text) {
        // Numbers are numbers in every language.
        if (!text.isEmpty() && !QRegularExpression(QStringLiteral("^-?\\d+$")).match(text).hasMatch())
            texts.insert(where, text);
    };
    add(window.objectName() + QStringLiteral(" title"), window.windowTitle());
    for (QWidget *control : window.findChildren<QWidget *>()) {
        const QString name = control->objectName();
        if (auto *label = qobject_cast<QLabel *>(control))
            add(name + QStringLiteral(" text"), label->text());
        if (auto *button = qobject_cast<QAbstractButton *>(control))
            add(name + QStringLiteral(" text"), button->text());
        add(name + QStringLiteral(" name"), control->accessibleName());
        add(name + QStringLiteral(" description"), control->accessibleDescription());
        if (auto *text = qobject_cast<QPlainTextEdit *>(control)) {
            const QStringList lines = text->toPlainText().split(QLatin1Char('\n'));
            for (qsizetype line = 0; line < lines.size(); ++line)
                add(name + QStringLiteral(" line %1").arg(line + 1), lines[line].trimmed());
        }
    }
    return texts;
}

// What a screen reader takes from the windows: the name and description of
// each window and control, each under a name that says where it stands.
QMap<QString, QString> spokenOf(const QList<QWidget *> &windows)
{
    QMap<QString, QString> spoken;
    for (QWidget *window : windows) {
        QList<QWidget *> widgets = window->findChildren<QWidget *>();
        widgets << window;
        for (QWidget *widget : std::as_const(widgets)) {
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
            if (!accessible)
                continue;
            const QString where = window->objectName() + u' ' + widget->objectName();
            spoken.insert(where + QStringLiteral(" name"), accessible->text(QAccessible::Name));
            spoken.insert(where + QStringLiteral(" description"), accessible->text(QAccessible::Description));
        }
    }
    return spoken;
}

} // namespace

class TranslationsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void everyTextCanBeTranslated();
    void eachLanguageIsCompleteAndKeepsItsPlaceholders_data();
    void eachLanguageIsCompleteAndKeepsItsPlaceholders();
    void eachTextFitsItsBox_data();
    void eachTextFitsItsBox();
    void theWindowsDoNotMirror();
    void theMainWindowShowsThePayTableInItsLanguage_data();
    void theMainWindowShowsThePayTableInItsLanguage();
    void theDesktopsLanguageIsChosen_data();
    void theDesktopsLanguageIsChosen();
    void englishSaysOneCredit();
    void aPlayerOfAnotherScriptHearsNoLatinLetters_data();
    void aPlayerOfAnotherScriptHearsNoLatinLetters();
    void theCommandAnswersInThePlayersLanguage_data();
    void theCommandAnswersInThePlayersLanguage();

private:
    void speak(const QString &language);
    MachineWindow *openWindow();
    AboutWindow *openAbout();

    std::unique_ptr<QTranslator> translator_;
    QLocale startingLocale_;
    EventLog sounds_;
    RecordingFatalErrors fatal_;
};

void TranslationsTest::initTestCase()
{
    // The game reads its pictures from the folder it runs in.
    QVERIFY(QDir::setCurrent(QStringLiteral(QUORVELS_ASSETS_DIR)));
    startingLocale_ = QLocale();
}

void TranslationsTest::cleanup()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        delete window;
    if (translator_)
        QCoreApplication::removeTranslator(translator_.get());
    translator_.reset();
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    QLocale::setDefault(startingLocale_);
}

void TranslationsTest::speak(const QString &language)
{
    translator_ = std::make_unique<QTranslator>();
    QVERIFY2(translator_->load(qmFile(language)), qPrintable(qmFile(language)));
    QVERIFY(QCoreApplication::installTranslator(translator_.get()));
}

MachineWindow *TranslationsTest::openWindow()
{
    auto *window = new MachineWindow(std::make_unique<RecordingSoundPlayer>(sounds_), fatal_);
    window->setObjectName(QStringLiteral("main window"));
    window->show();
    return window;
}

AboutWindow *TranslationsTest::openAbout()
{
    auto *about = new AboutWindow;
    about->setObjectName(QStringLiteral("About window"));
    about->show();
    return about;
}

// Under the pseudo-language every text differs from English, so a text
// that was never marked for the translators shows up here, in English.
void TranslationsTest::everyTextCanBeTranslated()
{
    QMap<QString, QString> english = textsOf(*openWindow());
    english.insert(textsOf(*openAbout()));
    cleanup();
    speak(QStringLiteral("pseudo"));
    MachineWindow *window = openWindow();
    QMap<QString, QString> pseudo = textsOf(*window);
    pseudo.insert(textsOf(*openAbout()));

    // The main window's title is the game's name, which stays a name.
    english.remove(QStringLiteral("main window title"));
    QVERIFY(english.size() > 20);
    for (auto text = english.cbegin(); text != english.cend(); ++text) {
        QVERIFY2(pseudo.contains(text.key()), qPrintable(text.key()));
        QVERIFY2(pseudo.value(text.key()) != text.value(),
                 qPrintable(text.key() + QStringLiteral(" stays \"") + text.value() + QLatin1Char('"')));
    }

    // A spin's words: the message while the reels turn, the reels' names,
    // the result and what a screen reader is told of it.
    auto *pullButton = window->findChild<QWidget *>(QStringLiteral("pullButton"));
    auto *message = window->findChild<QLabel *>(QStringLiteral("message"));
    auto *reel = window->findChild<QWidget *>(QStringLiteral("reel1"));
    auto *announcement = window->findChild<QWidget *>(QStringLiteral("announcement"));
    QTest::mouseClick(pullButton, Qt::LeftButton);
    QVERIFY(message->text().startsWith(QLatin1Char('[')));
    QTRY_VERIFY(reel->accessibleName().contains(QStringLiteral("[")));
    QTRY_VERIFY_WITH_TIMEOUT(!announcement->accessibleName().isEmpty(), 10000);
    QVERIFY2(message->text().startsWith(QLatin1Char('[')), qPrintable(message->text()));
    QVERIFY2(announcement->accessibleName().endsWith(QLatin1Char(']')), qPrintable(announcement->accessibleName()));

    // Every result the pay rules can give, not just the one that came up.
    QCOMPARE(resultMessages().size(), 8);
    for (const QString &result : resultMessages())
        QVERIFY2(result.startsWith(QLatin1Char('[')), qPrintable(result));
}

void TranslationsTest::eachLanguageIsCompleteAndKeepsItsPlaceholders_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : Shipped + QStringList{QStringLiteral("pseudo")})
        QTest::newRow(qPrintable(language)) << language;
}

// Each translation is finished, and each text keeps the source's %1, %2 and
// %n: a lost placeholder shows the player "%1" or drops the amount.
void TranslationsTest::eachLanguageIsCompleteAndKeepsItsPlaceholders()
{
    QFETCH(QString, language);
    QFile file(tsFile(language));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    QXmlStreamReader ts(&file);
    QString source;
    int messages = 0;
    while (!ts.atEnd()) {
        if (ts.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (ts.name() == QLatin1String("source")) {
            source = ts.readElementText();
            ++messages;
        } else if (ts.name() == QLatin1String("translation")) {
            const QString type = ts.attributes().value(QStringLiteral("type")).toString();
            QVERIFY2(type.isEmpty(), qPrintable(QStringLiteral("%1 is %2").arg(source, type)));
            QStringList forms;
            // A plural has its forms as elements, anything else its text.
            QString text;
            while (!ts.atEnd() && !(ts.readNext() == QXmlStreamReader::EndElement
                                    && ts.name() == QLatin1String("translation"))) {
                if (ts.isStartElement() && ts.name() == QLatin1String("numerusform"))
                    forms << ts.readElementText();
                else if (ts.isCharacters())
                    text += ts.text();
            }
            if (forms.isEmpty())
                forms << text;
            for (const QString &form : std::as_const(forms)) {
                QVERIFY2(!form.trimmed().isEmpty(), qPrintable(source + QStringLiteral(" is empty")));
                QCOMPARE(placeholders(form), placeholders(source));
            }
        }
    }
    QVERIFY2(!ts.hasError(), qPrintable(ts.errorString()));
    QVERIFY(messages > 40);
}

void TranslationsTest::eachTextFitsItsBox_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : Shipped)
        QTest::newRow(qPrintable(language)) << language;
}

// Every text stands on one line inside its box at the game's fonts: no
// clipping, no overlap and no ellipsis, at whatever scale the test runs.
void TranslationsTest::eachTextFitsItsBox()
{
    QFETCH(QString, language);
    speak(language);
    MachineWindow *window = openWindow();
    AboutWindow *about = openAbout();
    QStringList tooWide;
    QString tightest;
    int leastSpare = INT_MAX;
    const auto check = [&](const QString &what, const QString &text, int width, int room) {
        const QString measured = QStringLiteral("%1 \"%2\": %3 px in %4").arg(what, text).arg(width).arg(room);
        if (width > room)
            tooWide << measured;
        if (room - width < leastSpare) {
            leastSpare = room - width;
            tightest = measured;
        }
    };

    // A script's ink may reach higher or lower than a Latin line's: the
    // label moves it, where the box is tall enough to hold it.
    QStringList tooTall;
    const auto checkLabel = [&](const QLabel *label, const QString &text) {
        check(label->objectName(), text, label->fontMetrics().horizontalAdvance(text), label->width());
        const int inkHeight = label->fontMetrics().tightBoundingRect(text).height();
        if (inkHeight > label->height())
            tooTall << QStringLiteral("%1 \"%2\": %3 px high in %4").arg(label->objectName(), text).arg(inkHeight).arg(label->height());
    };
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->text().isEmpty())
            checkLabel(label, label->text());
    }
    // The message line at each result, the widest amount the largest
    // payout gives, and while the reels turn.
    auto *message = window->findChild<QLabel *>(QStringLiteral("message"));
    const QStringList messages = resultMessages() << QCoreApplication::translate("SpinControl", "Spinning");
    for (const QString &text : std::as_const(messages))
        checkLabel(message, text);

    auto *sounds = window->findChild<QCheckBox *>(QStringLiteral("soundsBox"));
    const QStyle *style = sounds->style();
    check(QStringLiteral("soundsBox"), sounds->text(),
          style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, sounds)
              + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, sounds)
              + sounds->fontMetrics().horizontalAdvance(sounds->text()),
          sounds->width());

    auto *okay = about->findChild<QPushButton *>(QStringLiteral("okayButton"));
    QStyleOptionButton option;
    option.initFrom(okay);
    check(QStringLiteral("okayButton"), okay->text(), okay->fontMetrics().horizontalAdvance(okay->text()),
          okay->style()->subElementRect(QStyle::SE_PushButtonContents, &option, okay).width());

    auto *aboutText = about->findChild<QPlainTextEdit *>(QStringLiteral("aboutText"));
    const int room = aboutText->viewport()->width() - 2 * int(aboutText->document()->documentMargin());
    for (QTextBlock line = aboutText->document()->begin(); line.isValid(); line = line.next())
        check(QStringLiteral("aboutText"), line.text(), aboutText->fontMetrics().horizontalAdvance(line.text()), room);
    // The last lines stand clear of the Okay button that lies over the box.
    QVERIFY(aboutText->document()->blockCount() == 11);

    // The closest fit, for whoever shortens a text next.
    qInfo("tightest: %s", qPrintable(tightest));
    QVERIFY2(tooWide.isEmpty(), qPrintable(tooWide.join(QLatin1String("; "))));
    QVERIFY2(tooTall.isEmpty(), qPrintable(tooTall.join(QLatin1String("; "))));
}

// The machine is a picture: a right-to-left language (Qt's -reverse, or a
// translation that says so) leaves every control where it stands, and only
// the About text runs the language's way.
void TranslationsTest::theWindowsDoNotMirror()
{
    QMap<QString, QRect> leftToRight;
    for (QWidget *control : openWindow()->findChildren<QWidget *>())
        leftToRight.insert(control->objectName(), control->geometry());
    cleanup();

    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    MachineWindow *window = openWindow();
    for (QWidget *control : window->findChildren<QWidget *>()) {
        QCOMPARE(control->geometry(), leftToRight.value(control->objectName()));
        QCOMPARE(control->layoutDirection(), Qt::LeftToRight);
    }
    AboutWindow *about = openAbout();
    QCOMPARE(about->findChild<QPushButton *>()->geometry(), QRect(208, 144, 65, 25));
    QCOMPARE(about->findChild<QPushButton *>()->layoutDirection(), Qt::LeftToRight);
    auto *aboutText = about->findChild<QPlainTextEdit *>();
    QCOMPARE(aboutText->layoutDirection(), Qt::RightToLeft);
    // Every line starts at the right, the indented ones with their indent,
    // and clear of Okay, which lies over the box's lower right corner.
    const int okayLeft = about->findChild<QPushButton *>()->geometry().left();
    for (QTextBlock line = aboutText->document()->begin(); line.isValid(); line = line.next()) {
        if (line.text().isEmpty())
            continue;
        int right = 0;
        for (QTextCursor letter(line); letter.block() == line; letter.movePosition(QTextCursor::NextCharacter)) {
            right = std::max(right, aboutText->cursorRect(letter).right());
            if (letter.atEnd())
                break;
        }
        QVERIFY2(right > aboutText->viewport()->width() * 9 / 10, qPrintable(line.text()));
        QVERIFY2(aboutText->viewport()->mapTo(about, QPoint(right, 0)).x() < okayLeft, qPrintable(line.text()));
    }
}

void TranslationsTest::theMainWindowShowsThePayTableInItsLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("art");
    // The first row decodes the English picture, so a picture kept by its
    // name alone would be shown again in every language after it.
    QTest::newRow("English") << "en" << "main-background";
    for (const QString &language : Shipped) {
        if (language != QLatin1String("en"))
            QTest::newRow(qPrintable(language)) << language << language + QStringLiteral("/main-background");
    }
    QTest::newRow("a language the game does not speak") << "th" << "main-background";
    QTest::newRow("an unknown language") << "xx" << "main-background";
}

// The pay table is painted into the window's background, which is drawn
// once in each language: the window shows the one of the default locale
// (GameLanguage::install sets it to the player's language), and English for
// any language without one, at whatever scale the test runs.
void TranslationsTest::theMainWindowShowsThePayTableInItsLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, art);
    QLocale::setDefault(GameLanguage::localeOf(locale));
    MachineWindow *window = openWindow();
    const int ratio = window->devicePixelRatio();
    const QRect payTable(262, 104, 228, 232);

    QImage shown = window->grab(payTable).toImage();
    shown.setDevicePixelRatio(1);
    const QString file = QStringLiteral(QUORVELS_SOURCE_DIR "/ui/art/%1%2.png")
                             .arg(art, ratio == 2 ? QStringLiteral("@2x") : QString());
    QImage drawn(file);
    QVERIFY2(!drawn.isNull(), qPrintable(file));
    drawn.setDevicePixelRatio(1);
    drawn = drawn.copy(QRect(payTable.topLeft() * ratio, payTable.size() * ratio));
    // Drawn in English, a language's picture could not tell whether the
    // window found it.
    if (art != QLatin1String("main-background")) {
        const QImage english = QImage(QString(file).replace(art, QStringLiteral("main-background")))
                                   .copy(QRect(payTable.topLeft() * ratio, payTable.size() * ratio));
        QVERIFY2(english.convertToFormat(QImage::Format_RGB32) != drawn.convertToFormat(QImage::Format_RGB32),
                 "the pay table is drawn in English");
    }
    QCOMPARE(shown.convertToFormat(QImage::Format_RGB32), drawn.convertToFormat(QImage::Format_RGB32));
}

void TranslationsTest::theDesktopsLanguageIsChosen_data()
{
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("German") << "de_DE" << "de";
    QTest::newRow("a region falls back to its language") << "de_AT" << "de";
    QTest::newRow("French in Canada") << "fr_CA" << "fr";
    QTest::newRow("Brazilian Portuguese") << "pt_BR" << "pt_BR";
    QTest::newRow("Russian") << "ru_RU" << "ru";
    QTest::newRow("Portuguese of Portugal") << "pt_PT" << "pt";
    QTest::newRow("Brazilian Portuguese keeps its own") << "pt_BR" << "pt_BR";
    QTest::newRow("Chinese of China") << "zh_CN" << "zh_CN";
    QTest::newRow("Singapore writes the simplified characters") << "zh_SG" << "zh_CN";
    QTest::newRow("Chinese of Taiwan") << "zh_TW" << "zh_TW";
    QTest::newRow("Hong Kong writes the traditional characters") << "zh_HK" << "zh_TW";
    QTest::newRow("Macao writes the traditional characters") << "zh_MO" << "zh_TW";
    QTest::newRow("Norwegian Bokmål") << "nb_NO" << "nb";
    QTest::newRow("Norwegian Nynorsk reads Bokmål") << "nn_NO" << "nb";
    QTest::newRow("Norwegian") << "no" << "nb";
    QTest::newRow("Japanese") << "ja_JP" << "ja";
    QTest::newRow("Arabic of Egypt") << "ar_EG" << "ar";
    QTest::newRow("English") << "en_GB" << "en";
    QTest::newRow("a language the game does not speak") << "th_TH" << "en";
    QTest::newRow("no language at all") << "C" << "en";
}

void TranslationsTest::theDesktopsLanguageIsChosen()
{
    QFETCH(QString, desktop);
    QFETCH(QString, spoken);
    QCOMPARE(GameLanguage(QLocale(desktop)).name(), spoken);
}

// English has plural forms of its own, which the game's code cannot spell
// with one text.
void TranslationsTest::englishSaysOneCredit()
{
    speak(QStringLiteral("en"));
    QCOMPARE(QCoreApplication::translate("SpinControl", "%1 %2 credits", nullptr, 1).arg("You lose!", "1"),
             QStringLiteral("You lose! 1 credit"));
    QCOMPARE(QCoreApplication::translate("SpinControl", "%1 %2 credits", nullptr, 2).arg("You lose!", "2"),
             QStringLiteral("You lose! 2 credits"));
}

void TranslationsTest::aPlayerOfAnotherScriptHearsNoLatinLetters_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : Shipped) {
        if (GameLanguage::localeOf(language).script() != QLocale::LatinScript)
            QTest::newRow(qPrintable(language)) << language;
    }
}

// A Russian, Greek or Chinese voice reads Latin letters badly: what the
// screen reader is told is in the language's own letters, the creatures'
// names too, but for the game's name (the About window's title has it as the
// machine always had it) and the lever's own PULL!, before a pull, while the
// reels turn and after they stop.
void TranslationsTest::aPlayerOfAnotherScriptHearsNoLatinLetters()
{
    QFETCH(QString, language);
    speak(language);
    MachineWindow *window = openWindow();
    QList<QWidget *> windows{window, openAbout()};
    auto *announcement = window->findChild<QWidget *>(QStringLiteral("announcement"));
    auto *reel = window->findChild<QWidget *>(QStringLiteral("reel1"));
    const QString turning = QCoreApplication::translate("ReelPictures", "spinning");

    QMap<QString, QString> spoken = spokenOf(windows);
    QTest::mouseClick(window->findChild<QWidget *>(QStringLiteral("pullButton")), Qt::LeftButton);
    QTRY_VERIFY(reel->accessibleName().endsWith(turning));
    for (auto [where, text] : spokenOf(windows).asKeyValueRange())
        spoken.insert(where + QStringLiteral(" while turning"), text);
    QTRY_VERIFY_WITH_TIMEOUT(!announcement->accessibleName().isEmpty(), 10000);
    for (auto [where, text] : spokenOf(windows).asKeyValueRange())
        spoken.insert(where + QStringLiteral(" after the stop"), text);
    // Every creature and every result, not only those that came up.
    for (int creature = 1; creature <= 6; ++creature)
        spoken.insert(QStringLiteral("creature %1").arg(creature),
                      QCoreApplication::translate("Creature", nameOf(SymbolCode(creature)).data()));
    for (const QString &result : resultMessages())
        spoken.insert(QStringLiteral("result ") + result,
                      QCoreApplication::translate("SpinControl", "%1 %2 credits", nullptr, 120).arg(result, "120"));

    static const QRegularExpression names(QStringLiteral("The Quorvels Slot Machine|The Quorvel Slots|PULL!"));
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    QStringList heardInLatin;
    for (auto [where, text] : spoken.asKeyValueRange()) {
        if (QString(text).remove(names).contains(latin))
            heardInLatin << where + QStringLiteral(": ") + text;
    }
    QVERIFY(!spoken.value(QStringLiteral("main window reel1 name after the stop")).isEmpty());
    QVERIFY2(heardInLatin.isEmpty(), qPrintable(heardInLatin.join(QLatin1String("; "))));
}

void TranslationsTest::theCommandAnswersInThePlayersLanguage_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("language");
    QTest::newRow("LANGUAGE") << QStringList{"LANGUAGE=de"} << "de";
    QTest::newRow("LANG with a region") << QStringList{"LANG=fr_BE.UTF-8"} << "fr";
    QTest::newRow("LC_MESSAGES over LANG") << QStringList{"LANG=it_IT.UTF-8", "LC_MESSAGES=nl_NL.UTF-8"} << "nl";
    QTest::newRow("English first") << QStringList{"LANGUAGE=en:de"} << "en";
    QTest::newRow("an unknown language") << QStringList{"LANGUAGE=xx"} << "en";
    // As gettext reads LANGUAGE: the first the game speaks, and a bare
    // "pt" is Portugal's.
    QTest::newRow("the first of LANGUAGE's list") << QStringList{"LANGUAGE=ca:es"} << "ca";
    QTest::newRow("the next of LANGUAGE's list") << QStringList{"LANGUAGE=xx:es"} << "es";
    QTest::newRow("Portuguese") << QStringList{"LANGUAGE=pt"} << "pt";
    QTest::newRow("Brazilian Portuguese") << QStringList{"LANGUAGE=pt_BR"} << "pt_BR";
    QTest::newRow("Hong Kong") << QStringList{"LANG=zh_HK.UTF-8"} << "zh_TW";
    QTest::newRow("Nynorsk") << QStringList{"LANGUAGE=nn"} << "nb";
}

// --help answers in the player's language without a window system: there
// is none in this test's environment.
void TranslationsTest::theCommandAnswersInThePlayersLanguage()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, language);
    const char *description = "A slot machine with three reels of six creatures, for one player.\n"
                              "Plays in the desktop's language; LANGUAGE=fr quorvels plays in French.";
    QTranslator expected;
    QVERIFY(expected.load(qmFile(language)));
    QString answer = expected.translate("GameCommandLine", description);
    if (answer.isEmpty())
        answer = QString::fromUtf8(description);

    QProcess game;
    QProcessEnvironment clean;
    clean.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    for (const QString &setting : std::as_const(environment))
        clean.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    game.setProcessEnvironment(clean);
    game.start(QStringLiteral(QUORVELS_PROGRAM), {QStringLiteral("--help")});
    QVERIFY(game.waitForFinished(30000));
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), 0);
    const QString printed = QString::fromUtf8(game.readAllStandardOutput());
    QVERIFY2(printed.contains(answer), qPrintable(printed));
    QVERIFY(printed.contains(QStringLiteral("--version")));

    game.start(QStringLiteral(QUORVELS_PROGRAM), {QStringLiteral("--version")});
    QVERIFY(game.waitForFinished(30000));
    QCOMPARE(game.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(game.readAllStandardOutput()), QStringLiteral("The Quorvels Slot Machine 1.1.0\n"));

    // An option the game does not know is answered once Qt has started,
    // which here takes the platform that needs no window system.
    QProcessEnvironment offscreen = clean;
    offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    game.setProcessEnvironment(offscreen);
    game.start(QStringLiteral(QUORVELS_PROGRAM), {QStringLiteral("--frobnicate")});
    QVERIFY(game.waitForFinished(30000));
    QCOMPARE(game.exitCode(), 1);
    QVERIFY(QString::fromUtf8(game.readAllStandardError()).contains(QStringLiteral("frobnicate")));
}

QTEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
