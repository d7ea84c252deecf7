// SPDX-License-Identifier: GPL-3.0-or-later

#include "SwayDesktop.h"

#include "GameProcess.h"
#include "ProgramRun.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryFile>
#include <QTest>

namespace {

QRect rectOf(const QJsonValue &value)
{
    const QJsonObject rect = value.toObject();
    return {rect[u"x"].toInt(), rect[u"y"].toInt(), rect[u"width"].toInt(), rect[u"height"].toInt()};
}

// Searches the layout tree (outputs, workspaces, containers) for the
// window of a process.
std::optional<SwayDesktop::Window> findWindow(const QJsonObject &node, qint64 processId)
{
    if (node[u"pid"].toInteger() == processId) {
        // The window's surface lies at window_rect within its container,
        // whose border and title bar are the compositor's.
        const QRect container = rectOf(node[u"rect"]);
        const QRect surface = rectOf(node[u"window_rect"]);
        return SwayDesktop::Window{node[u"name"].toString(), node[u"app_id"].toString(),
                                   node[u"shell"].toString(),
                                   node[u"type"].toString() == u"floating_con",
                                   node[u"focused"].toBool(),
                                   surface.translated(container.topLeft()),
                                   node[u"border"].toString() == u"normal"};
    }
    for (const auto *children : {u"nodes", u"floating_nodes"}) {
        for (const QJsonValue &child : node[children].toArray()) {
            if (auto window = findWindow(child.toObject(), processId))
                return window;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<SwayDesktop::Window> SwayDesktop::windowOf(qint64 processId)
{
    const ProgramRun tree = ProgramRun::of(QStringLiteral("swaymsg"), {"--raw", "--type", "get_tree"});
    if (!tree.succeeded())
        return std::nullopt;
    return findWindow(QJsonDocument::fromJson(tree.output.toUtf8()).object(), processId);
}

std::optional<SwayDesktop::Window> SwayDesktop::startGame(QProcess &game, const QString &folder, int timeoutMs)
{
    game.setWorkingDirectory(folder);
    game.setStandardOutputFile(QProcess::nullDevice());
    game.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    game.start(GameProcess::builtGame().value(0), {});
    if (!game.waitForStarted())
        return std::nullopt;
    const QDeadlineTimer deadline(timeoutMs);
    std::optional<Window> window;
    while (!(window && window->focused && window->titleBar)) {
        if (deadline.hasExpired() || game.state() != QProcess::Running)
            return std::nullopt;
        QTest::qWait(100);
        window = windowOf(game.processId());
    }
    return window;
}

QImage SwayDesktop::grab(const QRect &area)
{
    QTemporaryFile file(QDir::temp().filePath(QStringLiteral("quorvels-wayland-shot-XXXXXX.png")));
    if (!file.open())
        return {};
    const QString geometry = QStringLiteral("%1,%2 %3x%4")
                                 .arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height());
    if (!ProgramRun::of(QStringLiteral("grim"), {"-g", geometry, file.fileName()}).succeeded())
        return {};
    return QImage(file.fileName()).convertToFormat(QImage::Format_RGB32);
}

bool SwayDesktop::pressKey(const QString &key)
{
    return ProgramRun::of(QStringLiteral("wtype"), {"-k", key}).succeeded();
}

bool SwayDesktop::command(const QString &command)
{
    return ProgramRun::of(QStringLiteral("swaymsg"), {command}).succeeded();
}
