// SPDX-License-Identifier: GPL-3.0-or-later

#include "SoundStreams.h"

#include "ProgramRun.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

// What pactl lists, as JSON; null if pactl failed.
QJsonDocument listed(const QString &what, const QProcessEnvironment &environment)
{
    const ProgramRun pactl =
        ProgramRun::of(QStringLiteral("pactl"), {"--format=json", "list", what}, {}, environment);
    return pactl.succeeded() ? QJsonDocument::fromJson(pactl.output.toUtf8()) : QJsonDocument();
}

// The playback streams of a process and its clients' properties by their
// index, as the server lists them.
struct ProcessSound {
    bool listed = false;
    QHash<QString, QJsonObject> clients;
    QJsonArray streams;
};

// The process id belongs to the client, not always to its streams: PipeWire's
// ALSA plugin names only the client it opens a stream for.
ProcessSound soundOf(qint64 processId, const QProcessEnvironment &environment)
{
    const QJsonDocument clients = listed(QStringLiteral("clients"), environment);
    const QJsonDocument streams = listed(QStringLiteral("sink-inputs"), environment);
    ProcessSound sound;
    if (!clients.isArray() || !streams.isArray())
        return sound;
    sound.listed = true;

    // pactl gives a stream's client as a string, a client's
    // own index as a number.
    for (const QJsonValue client : clients.array()) {
        const QJsonObject properties = client[QLatin1String("properties")].toObject();
        if (properties[QLatin1String("application.process.id")].toString() == QString::number(processId))
            sound.clients.insert(QString::number(client[QLatin1String("index")].toInt()), properties);
    }
    for (const QJsonValue stream : streams.array()) {
        if (sound.clients.contains(stream[QLatin1String("client")].toString()))
            sound.streams.append(stream);
    }
    return sound;
}

} // namespace

int soundStreamsOf(qint64 processId, const QProcessEnvironment &environment)
{
    const ProcessSound sound = soundOf(processId, environment);
    return sound.listed ? int(sound.streams.size()) : -1;
}

QJsonObject soundStreamPropertiesOf(qint64 processId, const QProcessEnvironment &environment)
{
    const ProcessSound sound = soundOf(processId, environment);
    if (sound.streams.isEmpty())
        return {};
    const QJsonValue stream = sound.streams.first();
    QJsonObject properties = sound.clients.value(stream[QLatin1String("client")].toString());
    const QJsonObject own = stream[QLatin1String("properties")].toObject();
    for (auto property = own.begin(); property != own.end(); ++property)
        properties.insert(property.key(), property.value());
    return properties;
}

int soundStreamsOnceListed(qint64 processId, const QProcessEnvironment &environment)
{
    constexpr int ListedWithinMs = 10000;
    int streams = -1;
    // The count tells the caller whether one came.
    static_cast<void>(
        QTest::qWaitFor([&] { return (streams = soundStreamsOf(processId, environment)) > 0; }, ListedWithinMs));
    return streams;
}
