// SPDX-License-Identifier: GPL-3.0-or-later

#include "LaunchedProgram.h"

namespace {

// Ample for any program here to end once asked.
constexpr int EndWithinMs = 5000;

} // namespace

LaunchedProgram::LaunchedProgram(QStringList command, const QString &folder,
                                 const QProcessEnvironment &environment)
    : command_(std::move(command))
{
    process_.setWorkingDirectory(folder);
    process_.setProcessEnvironment(environment);
    process_.setStandardOutputFile(QProcess::nullDevice());
}

LaunchedProgram::~LaunchedProgram()
{
    if (process_.state() == QProcess::NotRunning)
        return;
    process_.terminate();
    if (!process_.waitForFinished(EndWithinMs)) {
        process_.kill();
        process_.waitForFinished();
    }
}

void LaunchedProgram::appendOutputTo(const QString &logFile)
{
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.setStandardOutputFile(logFile, QIODevice::Append);
}

bool LaunchedProgram::start()
{
    startedAt_ = Clock::now();
    process_.start(command_.value(0), command_.mid(1));
    return process_.waitForStarted();
}

bool LaunchedProgram::waitForExit(int timeoutMs)
{
    const bool finished = process_.waitForFinished(timeoutMs);
    errorOutput_ += QString::fromLocal8Bit(process_.readAllStandardError());
    return finished;
}

QString LaunchedProgram::errorOutput()
{
    errorOutput_ += QString::fromLocal8Bit(process_.readAllStandardError());
    return errorOutput_;
}
