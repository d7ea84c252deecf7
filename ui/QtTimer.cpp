// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtTimer.h"

#include <QTimer>

QtTimer::QtTimer(QObject &window, const char *name, int intervalMs, std::function<void()> onTick)
    : timer_(new QTimer(&window))
{
    timer_->setObjectName(QString::fromLatin1(name));
    timer_->setTimerType(Qt::PreciseTimer);
    timer_->setInterval(intervalMs);
    QObject::connect(timer_, &QTimer::timeout, std::move(onTick));
}

void QtTimer::arm()
{
    // Restarting a running timer would push its next tick back.
    if (!timer_->isActive())
        timer_->start();
}

void QtTimer::disarm()
{
    timer_->stop();
}

bool QtTimer::isArmed() const
{
    return timer_->isActive();
}
