// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "WindowLayout.h"

#include <QSize>
#include <QString>

// A program the benchmark starts, by the name its figures go under.
struct MeasuredProgram {
    QString name;
    QString program;
};

// What the benchmark runs and where: every program starts from the game's
// folder of pictures and sounds, with its output in one log file.
struct BenchSetup {
    MeasuredProgram game{QStringLiteral("game"), QString()};
    // The yardsticks: an empty Qt window of the game's size, and the game's
    // own window with its art and labels but no sound.
    QString bareWindow;
    QString floorWindow;
    // The least a spin's drawing costs: decoded reel pictures changing as
    // the game's do, with nothing else.
    QString floorSpin;
    QString assetsDir;
    QString logFile;
    QString sink;
    QSize windowSize = WindowLayout::Window.size();
};
