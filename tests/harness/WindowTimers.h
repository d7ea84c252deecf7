// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QObject;

// Runs one tick of a window's timer, found by its name, as its interval
// would: tests of the window drive its time themselves. False if the window
// has no such timer.
bool tickTimer(const QObject &window, const char *timerName);
