// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramRun.h"

#include <QFileInfo>
#include <QTest>
#include <QTranslator>

// Started where no window can be shown, the game says so in a sentence and
// fails the ordinary way, instead of Qt's abort with a core dump.
class NoDisplayTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void saysAGraphicalDesktopIsNeeded_data();
    void saysAGraphicalDesktopIsNeeded();
};

namespace {

// No X server of this machine or of the tests listens on this display.
const QString AbsentDisplay = QStringLiteral(":247");

// What the game says, in the language given, up to Qt's own reason.
QString sentenceIn(const QString &language)
{
    const char *english = "The Quorvels Slot Machine needs a graphical desktop to show its "
                          "window, and none could be reached.\n(%1)";
    QTranslator translator;
    if (language != QLatin1String("en") && translator.load(QStringLiteral(QUORVELS_TRANSLATIONS_DIR "/quorvels_") + language))
        return translator.translate("main", english).section(QLatin1Char('\n'), 0, 0);
    return QString::fromLatin1(english).section(QLatin1Char('\n'), 0, 0);
}

} // namespace

void NoDisplayTest::saysAGraphicalDesktopIsNeeded_data()
{
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("language");
    QTest::newRow("no display at all") << QString() << "en";
    QTest::newRow("a display that is not there") << AbsentDisplay << "en";
    // Said before Qt has started, but in the player's language all the same.
    QTest::newRow("no display, in German") << QString() << "de";
    QTest::newRow("no display, in Russian") << QString() << "ru";
}

void NoDisplayTest::saysAGraphicalDesktopIsNeeded()
{
    QFETCH(QString, display);
    QFETCH(QString, language);
    const QString sentence = sentenceIn(language);
    QVERIFY(!sentence.isEmpty());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LANGUAGE"), language);
    for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(variable));
    if (!display.isEmpty()) {
        QVERIFY2(!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X") + display.mid(1)),
                 "that display exists on this machine");
        environment.insert(QStringLiteral("DISPLAY"), display);
    }

    const ProgramRun game = ProgramRun::of(QStringLiteral(QUORVELS_GAME), {},
                                           QStringLiteral(QUORVELS_ASSETS_DIR), environment);
    QVERIFY2(game.exitedNormally, qPrintable(game.report()));
    QCOMPARE(game.exitCode, 1);
    QVERIFY2(game.errors.contains(sentence), qPrintable(game.errors));
}

QTEST_GUILESS_MAIN(NoDisplayTest)
#include "tst_nodisplay.moc"
