// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <chrono>

// A program started from a folder and stopped when this object goes: asked
// to end, and killed if it does not. Its standard output is dropped and its
// standard error kept for errorOutput(), unless both go to a log file.
class LaunchedProgram {
public:
    using Clock = std::chrono::steady_clock;

    LaunchedProgram(QStringList command, const QString &folder,
                    const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());
    ~LaunchedProgram();
    LaunchedProgram(const LaunchedProgram &) = delete;
    LaunchedProgram &operator=(const LaunchedProgram &) = delete;

    // Sends standard output and standard error together to the end of this
    // file; call before start().
    void appendOutputTo(const QString &logFile);
    // False if the program could not be started.
    bool start();
    // Taken just before the process was made.
    Clock::time_point startedAt() const { return startedAt_; }

    bool isRunning() const { return process_.state() == QProcess::Running; }
    qint64 processId() const { return process_.processId(); }
    bool waitForExit(int timeoutMs);
    int exitCode() const { return process_.exitCode(); }
    QProcess::ExitStatus exitStatus() const { return process_.exitStatus(); }
    // Everything the program wrote on standard error so far.
    QString errorOutput();

private:
    QStringList command_;
    QProcess process_;
    Clock::time_point startedAt_;
    QString errorOutput_;
};
