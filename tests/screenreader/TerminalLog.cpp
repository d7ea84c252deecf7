// SPDX-License-Identifier: GPL-3.0-or-later

#include "TerminalLog.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

TerminalLog::TerminalLog()
{
    terminal_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (terminal_ < 0 || ::grantpt(terminal_) != 0 || ::unlockpt(terminal_) != 0)
        return;
    const char *name = ::ptsname(terminal_);
    if (!name)
        return;
    programSide_ = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios settings{};
    if (programSide_ < 0 || ::tcgetattr(programSide_, &settings) != 0)
        return;
    // Lines come through as written: no "\r\n" for "\n", no echo.
    ::cfmakeraw(&settings);
    if (::tcsetattr(programSide_, TCSANOW, &settings) != 0)
        return;
    path_ = QString::fromLocal8Bit(name);
    reader_ = std::thread(&TerminalLog::readLoop, this);
}

TerminalLog::~TerminalLog()
{
    finish();
    if (programSide_ >= 0)
        ::close(programSide_);
    if (terminal_ >= 0)
        ::close(terminal_);
}

QByteArray TerminalLog::finish()
{
    finishing_ = true;
    if (reader_.joinable())
        reader_.join();
    const std::lock_guard lock(mutex_);
    return written_;
}

QByteArray TerminalLog::writtenSoFar()
{
    const std::lock_guard lock(mutex_);
    return written_;
}

// Reads until asked to finish, then what is left.
void TerminalLog::readLoop()
{
    char buffer[65536];
    while (true) {
        const bool last = finishing_;
        pollfd ready{terminal_, POLLIN, 0};
        if (::poll(&ready, 1, last ? 0 : 100) < 0 && errno != EINTR)
            return;
        if (ready.revents & POLLIN) {
            const ssize_t count = ::read(terminal_, buffer, sizeof buffer);
            if (count > 0) {
                const std::lock_guard lock(mutex_);
                written_.append(buffer, count);
                continue;
            }
        }
        if (last)
            return;
    }
}
