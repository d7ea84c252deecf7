// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// A program run to its end, and what it printed: the tests drive cmake,
// cpack, dpkg, apt-get, xdotool, ImageMagick and the game itself this way.
struct ProgramRun {
    // False when the program could not start, did not end in time or was
    // ended by a signal.
    bool exitedNormally = false;
    // -1 unless it exited normally.
    int exitCode = -1;
    QString output;
    QString errors;

    bool succeeded() const { return exitedNormally && exitCode == 0; }
    // What to show when a step fails.
    QString report() const;

    static ProgramRun of(const QString &program, const QStringList &arguments,
                         const QString &workingDirectory = {},
                         const QProcessEnvironment &environment =
                             QProcessEnvironment::systemEnvironment());
};
