// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCommandLineParser>

class QCoreApplication;

// What the `quorvels` command answers besides playing: --help and --version,
// in the player's language. Qt's own options (-platform, -reverse, ...) are
// taken by the application before these are read.
class GameCommandLine {
public:
    // True when the command asks for an answer only, so that no window
    // system is needed to give it.
    static bool asksForAnswer(int argc, char *argv[]);

    // Makes the options; their words are translated, so the player's
    // language must be installed first.
    GameCommandLine();

    // Prints the answer asked for and exits, or exits with a message on an
    // option the game does not know; returns when it is time to play.
    void process(const QCoreApplication &application);

private:
    QCommandLineParser parser_;
    QCommandLineOption help_;
    QCommandLineOption version_;
};
