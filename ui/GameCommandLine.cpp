// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameCommandLine.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

bool GameCommandLine::asksForAnswer(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        const char *argument = argv[i];
        if (std::strcmp(argument, "--") == 0)
            return false;
        for (const char *answer : {"-h", "--help", "-help", "-?", "--help-all", "-v", "--version"}) {
            if (std::strcmp(argument, answer) == 0)
                return true;
        }
    }
    return false;
}

GameCommandLine::GameCommandLine()
    : help_(parser_.addHelpOption()), version_(parser_.addVersionOption())
{
    QCoreApplication::setApplicationVersion(QStringLiteral(QUORVELS_VERSION));
    //: The first lines of `quorvels --help`, under Qt's own "Usage:" line.
    parser_.setApplicationDescription(QCoreApplication::translate(
        "GameCommandLine", "A slot machine with three reels of six creatures, for one player.\n"
                           "Plays in the desktop's language; LANGUAGE=fr quorvels plays in French."));
}

void GameCommandLine::process(const QCoreApplication &application)
{
    const bool understood = parser_.parse(application.arguments());
    if (parser_.isSet(help_))
        parser_.showHelp();
    if (parser_.isSet(version_))
        parser_.showVersion();
    if (!understood) {
        std::fprintf(stderr, "%s\n", qPrintable(parser_.errorText()));
        std::exit(EXIT_FAILURE);
    }
}
