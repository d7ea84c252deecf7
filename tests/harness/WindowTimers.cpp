// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowTimers.h"

#include <QTimer>

bool tickTimer(const QObject &window, const char *timerName)
{
    auto *timer = window.findChild<QTimer *>(QString::fromLatin1(timerName));
    return timer && QMetaObject::invokeMethod(timer, "timeout");
}
