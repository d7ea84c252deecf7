// SPDX-License-Identifier: GPL-3.0-or-later

#include "DesktopPlatform.h"
#include "DialogFatalErrorReporter.h"
#include "MachineWindow.h"
#include "GameSound.h"
#include "SoundLog.h"

#include <QApplication>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

namespace {

QtMessageHandler defaultHandler = nullptr;

// Without a window system Qt gives up with an abort and a core dump; the
// player deserves a plain sentence and an ordinary failure instead.
void reportMissingDisplay(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr,
                     "The Quorvels Slot Machine needs a graphical desktop to show its window, "
                     "and none could be reached.\n(%s)\n",
                     qPrintable(message));
        std::_Exit(EXIT_FAILURE);
    }
    defaultHandler(type, context, message);
}

} // namespace

int main(int argc, char *argv[])
{
    if (const QByteArray platform = preferredPlatform(QProcessEnvironment::systemEnvironment());
        !platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
    defaultHandler = qInstallMessageHandler(reportMissingDisplay);
    QApplication app(argc, argv);
    qInstallMessageHandler(defaultHandler);
    QApplication::setApplicationName(QStringLiteral("The Quorvels Slot Machine"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quorvels.SlotMachine"));

    DialogFatalErrorReporter fatal;
    auto *window = new MachineWindow(makeGameSoundPlayer(logSoundWarning), fatal);
    window->show();
    return QApplication::exec();
}
