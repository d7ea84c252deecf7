#include "SoundStreams.h"

#include "ProgramRun.h"

int soundStreamsOf(qint64 processId, const QProcessEnvironment &environment)
{
    const ProgramRun pactl = ProgramRun::of(QStringLiteral("pactl"), {"list", "sink-inputs"}, {}, environment);
    if (!pactl.succeeded())
        return -1;
    return int(pactl.output.count(QStringLiteral("application.process.id = \"%1\"").arg(processId)));
}
