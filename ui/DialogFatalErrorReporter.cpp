// SPDX-License-Identifier: GPL-3.0-or-later

#include "DialogFatalErrorReporter.h"

#include "FixedWindow.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>

void DialogFatalErrorReporter::reportFatal(const QString &message)
{
    std::fprintf(stderr, "quorvels: %s\n", qPrintable(message));
    std::fflush(stderr);
    // The game stops where it is: no timer ticks and no click lands while
    // the player reads the message.
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        window->setEnabled(false);
        if (auto *gameWindow = qobject_cast<FixedWindow *>(window))
            gameWindow->stopTimers();
    }
    QMessageBox::critical(nullptr, QStringLiteral("The Quorvels Slot Machine"), message);
    std::exit(EXIT_FAILURE);
}
