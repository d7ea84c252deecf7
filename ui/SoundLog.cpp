// SPDX-License-Identifier: GPL-3.0-or-later

#include "SoundLog.h"

#include <QLoggingCategory>

namespace {

// QT_LOGGING_RULES="quorvels.sound.warning=false" silences them.
Q_LOGGING_CATEGORY(soundCategory, "quorvels.sound")

} // namespace

void logSoundWarning(const std::string &message)
{
    qCWarning(soundCategory, "%s", message.c_str());
}
