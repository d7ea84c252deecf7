// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramRun.h"

#include <QProcess>

namespace {

// Building a package or waiting for apt's lock can take a while on a busy
// machine; nothing here should take this long.
constexpr int FinishWithinMs = 240000;

} // namespace

QString ProgramRun::report() const
{
    const QString ending = exitedNormally ? QStringLiteral("exit code %1").arg(exitCode)
                                          : QStringLiteral("no normal exit");
    return ending + QLatin1Char('\n') + output + errors;
}

ProgramRun ProgramRun::of(const QString &program, const QStringList &arguments,
                          const QString &workingDirectory,
                          const QProcessEnvironment &environment)
{
    QProcess process;
    process.setWorkingDirectory(workingDirectory);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    ProgramRun run;
    if (!process.waitForFinished(FinishWithinMs)) {
        process.kill();
        process.waitForFinished();
        run.errors = QStringLiteral("%1 did not finish: %2").arg(program, process.errorString());
        return run;
    }
    run.exitedNormally = process.exitStatus() == QProcess::NormalExit;
    if (run.exitedNormally)
        run.exitCode = process.exitCode();
    run.output = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.errors = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}
