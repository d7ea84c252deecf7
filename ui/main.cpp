// SPDX-License-Identifier: GPL-3.0-or-later

#include "DesktopPlatform.h"
#include "DialogFatalErrorReporter.h"
#include "GameCommandLine.h"
#include "GameLanguage.h"
#include "GameSound.h"
#include "MachineWindow.h"
#include "SoundLog.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLibraryInfo>

#include <cstdio>
#include <cstdlib>

namespace {

QtMessageHandler defaultHandler = nullptr;
const GameLanguage *language = nullptr;

// Without a window system Qt gives up with an abort and a core dump; the
// player deserves a plain sentence and an ordinary failure instead, in the
// player's language, though Qt has not started far enough to be handed it.
void reportMissingDisplay(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg) {
        //: Printed when the game is started where no graphical desktop can be reached; %1 is Qt's own reason, in English.
        const char *sentence = QT_TRANSLATE_NOOP("main", "The Quorvels Slot Machine needs a graphical desktop to show its "
                                                         "window, and none could be reached.\n(%1)");
        std::fprintf(stderr, "%s\n", qPrintable(language->translate("main", sentence).arg(message)));
        std::_Exit(EXIT_FAILURE);
    }
    defaultHandler(type, context, message);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("The Quorvels Slot Machine"));
    GameLanguage playersLanguage;
    language = &playersLanguage;

    // `quorvels --help` and `quorvels --version` answer without a window,
    // and so without a window system.
    if (GameCommandLine::asksForAnswer(argc, argv)) {
        QCoreApplication answering(argc, argv);
        playersLanguage.install();
        GameCommandLine().process(answering);
        return EXIT_SUCCESS;
    }

    if (const QByteArray platform = preferredPlatform(QProcessEnvironment::systemEnvironment(),
                                                      QLibraryInfo::version(), gnomeSettingsPortalInstalled(),
                                                      mutterStretchesXWindows);
        !platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
    defaultHandler = qInstallMessageHandler(reportMissingDisplay);
    QApplication app(argc, argv);
    qInstallMessageHandler(defaultHandler);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quorvels.SlotMachine"));
    playersLanguage.install();
    GameCommandLine().process(app);

    DialogFatalErrorReporter fatal;
    auto *window = new MachineWindow(makeGameSoundPlayer(logSoundWarning), fatal);
    window->show();
    return QApplication::exec();
}
