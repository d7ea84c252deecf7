// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramRun.h"

#include <QFileInfo>
#include <QTest>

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

} // namespace

void NoDisplayTest::saysAGraphicalDesktopIsNeeded_data()
{
    QTest::addColumn<QString>("display");
    QTest::newRow("no display at all") << QString();
    QTest::newRow("a display that is not there") << AbsentDisplay;
}

void NoDisplayTest::saysAGraphicalDesktopIsNeeded()
{
    QFETCH(QString, display);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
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
    QVERIFY2(game.errors.contains(QLatin1String("needs a graphical desktop")),
             qPrintable(game.errors));
}

QTEST_GUILESS_MAIN(NoDisplayTest)
#include "tst_nodisplay.moc"
