// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QJsonObject>
#include <QProcessEnvironment>

// The playback streams a process has open on the sound server that
// PULSE_SERVER names, as pactl lists them; -1 if pactl failed.
int soundStreamsOf(qint64 processId,
                   const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());
// The same, once the server lists one at least, or after a generous while.
int soundStreamsOnceListed(qint64 processId, const QProcessEnvironment &environment);
// What the server knows of the first playback stream a process has open:
// the stream's properties over its client's (application.name and the like);
// empty while it has none.
QJsonObject soundStreamPropertiesOf(qint64 processId,
                                    const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());
