// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProcessProbe.h"

#include <QDir>
#include <QFile>

#include <ctime>

namespace {

// The value of one "Name:  value" line of a /proc status file.
QByteArray statusField(const QString &statusPath, const QByteArray &field)
{
    // Files in /proc claim a size of zero, so they are read to the end
    // rather than line by line up to their size.
    QFile status(statusPath);
    if (!status.open(QIODevice::ReadOnly))
        return {};
    const QByteArray prefix = field + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed();
    }
    return {};
}

} // namespace

ProcessProbe::ProcessProbe(pid_t pid)
    : pid_(pid)
{
}

std::chrono::nanoseconds ProcessProbe::cpuTime() const
{
    // The process's own CPU-time clock counts to the nanosecond, where
    // /proc/PID/stat counts in ticks of 10 ms.
    clockid_t clock{};
    timespec spent{};
    if (clock_getcpuclockid(pid_, &clock) != 0 || clock_gettime(clock, &spent) != 0)
        return std::chrono::nanoseconds(-1);
    return std::chrono::seconds(spent.tv_sec) + std::chrono::nanoseconds(spent.tv_nsec);
}

long long ProcessProbe::residentBytes() const
{
    // "VmRSS:   41234 kB"
    const QByteArray value = statusField(QStringLiteral("/proc/%1/status").arg(pid_), "VmRSS");
    return value.split(' ').value(0).toLongLong() * 1024;
}

std::map<pid_t, ThreadSwitches> ProcessProbe::threadSwitches() const
{
    std::map<pid_t, ThreadSwitches> threads;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid_));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString status = tasks.filePath(task) + QStringLiteral("/status");
        ThreadSwitches switches;
        switches.name = QString::fromUtf8(statusField(status, "Name"));
        switches.voluntary = statusField(status, "voluntary_ctxt_switches").toLongLong();
        switches.involuntary = statusField(status, "nonvoluntary_ctxt_switches").toLongLong();
        threads.emplace(pid_t(task.toInt()), switches);
    }
    return threads;
}
