// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/types.h>

#include <QString>

#include <chrono>
#include <map>

// How often one thread of a process gave up the processor: a voluntary
// switch means it slept and something woke it.
struct ThreadSwitches {
    QString name;
    long long voluntary = 0;
    long long involuntary = 0;
};

// What the kernel knows of a running process, read from outside it.
class ProcessProbe {
public:
    explicit ProcessProbe(pid_t pid);

    // Processor time of all its threads, including threads that have ended.
    std::chrono::nanoseconds cpuTime() const;
    // Resident memory in bytes (VmRSS).
    long long residentBytes() const;
    // Context switches of each thread, by thread id.
    std::map<pid_t, ThreadSwitches> threadSwitches() const;

private:
    pid_t pid_;
};
