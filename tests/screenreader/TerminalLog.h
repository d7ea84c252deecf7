// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <mutex>
#include <thread>

// A pseudo-terminal for a program to write its log to, read as it comes on a
// thread of its own. Python, like C's stdio, writes to a terminal line by
// line where it writes to a file in blocks of 8 KB, so a program killed on
// its way out keeps every line it wrote: Orca kills itself when its own
// shutdown hangs, and a file would lose what it had not yet written out.
class TerminalLog {
public:
    TerminalLog();
    ~TerminalLog();
    TerminalLog(const TerminalLog &) = delete;
    TerminalLog &operator=(const TerminalLog &) = delete;

    // The terminal for the program to open; empty if none could be made.
    QString path() const { return path_; }
    // Everything written so far, as the program goes on.
    QByteArray writtenSoFar();
    // Everything written, once the program has ended.
    QByteArray finish();

private:
    void readLoop();

    int terminal_ = -1;
    // Held open, so that the terminal stays up until the program opens it
    // and after it has ended, and its lines wait there to be read.
    int programSide_ = -1;
    QString path_;
    std::thread reader_;
    std::atomic<bool> finishing_ = false;
    std::mutex mutex_;
    QByteArray written_;
};
