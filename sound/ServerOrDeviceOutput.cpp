// SPDX-License-Identifier: GPL-3.0-or-later

#include "ServerOrDeviceOutput.h"

bool ServerOrDeviceOutput::open(const SoundFormat &format)
{
    close();
    if (server_.open(format))
        open_ = &server_;
    else if (server_.foundNoServer() && device_.open(format))
        open_ = &device_;
    return open_ != nullptr;
}

void ServerOrDeviceOutput::preload()
{
    server_.preload();
    if (server_.foundNoServer())
        device_.preload();
}

std::optional<std::size_t> ServerOrDeviceOutput::write(std::span<const std::int16_t> samples)
{
    return open_->write(samples);
}

std::chrono::milliseconds ServerOrDeviceOutput::untilRoom()
{
    return open_->untilRoom();
}

std::chrono::milliseconds ServerOrDeviceOutput::playOut()
{
    return open_->playOut();
}

void ServerOrDeviceOutput::restart()
{
    open_->restart();
}

void ServerOrDeviceOutput::close()
{
    if (open_)
        open_->close();
    open_ = nullptr;
}

std::string ServerOrDeviceOutput::error() const
{
    if (open_)
        return open_->error();
    return server_.foundNoServer() ? device_.error() : server_.error();
}
