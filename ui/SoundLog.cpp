#include "SoundLog.h"

#include <QtGlobal>

void logSoundWarning(const std::string &message)
{
    qWarning("%s", message.c_str());
}
