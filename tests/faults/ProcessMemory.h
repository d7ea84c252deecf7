// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

// This process's memory as the kernel counts it, in kibibytes: what is
// resident now, and the most that was ever resident or mapped.
struct ProcessMemory {
    qint64 residentKb = -1;
    qint64 peakResidentKb = -1;
    qint64 peakMappedKb = -1;

    static ProcessMemory now();
};
