// SPDX-License-Identifier: GPL-3.0-or-later

#include "SoundLog.h"

#include <QtGlobal>

void logSoundWarning(const std::string &message)
{
    qWarning("%s", message.c_str());
}
