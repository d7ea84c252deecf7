// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProcessMemory.h"

#include <QFile>

// Reads the kernel's status text for this process and picks out three counters; one that is not
// found, or a file that cannot be opened, leaves -1.
ProcessMemory ProcessMemory::now()
{
    ProcessMemory memory;
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return memory;
    // Lines such as "VmHWM:	  123456 kB".
    for (const QByteArray &line : status.readAll().split('\n')) {
        // Tabs and padding become single spaces first, so the line above splits into "VmHWM:",
        // "123456" and "kB".
        const QList<QByteArray> words = line.simplified().split(' ');
        if (words.size() < 2)
            continue;
        const qint64 kb = words[1].toLongLong();
        if (words[0] == "VmRSS:")
            memory.residentKb = kb;
        else if (words[0] == "VmHWM:")
            memory.peakResidentKb = kb;
        else if (words[0] == "VmPeak:")
            memory.peakMappedKb = kb;
    }
    return memory;
}
