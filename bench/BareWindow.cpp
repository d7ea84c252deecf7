// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for the game's start-up: a Qt window of the game's size with
// nothing in it, started and shown the way the game's window is.
#include "WindowLayout.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.setFixedSize(WindowLayout::Window.size());
    window.show();
    return QApplication::exec();
}
