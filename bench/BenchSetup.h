// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>
#include <QString>

#include <vector>

// A build of the game to measure: the game itself first, then trial builds
// with other ways to play its sounds.
struct Contender {
    QString name;
    QString program;
};

// What the benchmark runs and where: every program starts from the game's
// folder of pictures and sounds, with its output in one log file.
struct BenchSetup {
    std::vector<Contender> games;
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
    QSize windowSize{499, 380};

    const Contender &game() const { return games.front(); }
};
