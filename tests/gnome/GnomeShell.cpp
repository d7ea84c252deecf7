// SPDX-License-Identifier: GPL-3.0-or-later

#include "GnomeShell.h"

#include "LaunchedProgram.h"
#include "ProgramRun.h"

#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>
#include <QUuid>

#include <cmath>

#include <unistd.h>

namespace {

const QString ShellService = QStringLiteral("org.gnome.Shell");
constexpr int AnswerWithinMs = 10000;
// Mutter takes a new setting and monitor configuration in its own time.
constexpr int ScaledWithinMs = 10000;
// A window holds still this long once mutter has placed it.
constexpr int StillForMs = 300;

QString readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

QRect rectOf(const QJsonValue &value)
{
    const QJsonArray rect = value.toArray();
    return {rect.at(0).toInt(), rect.at(1).toInt(), rect.at(2).toInt(), rect.at(3).toInt()};
}

// The window of a process that the shell manages as an ordinary window
// (Qt's own little X windows are not); null where there is none. The
// scripts run in the shell's own JavaScript, where `global` is the shell.
// Mutter 50 maximizes a window both ways and tells whether it is with
// is_maximized(); 43 and 48 take which ways and answer get_maximized().
QString findingWindow(qint64 processId)
{
    return QStringLiteral("const {Clutter, GLib, Meta, Shell} = imports.gi;"
                          "const window = global.get_window_actors().map(actor => actor.meta_window)"
                          "    .find(w => w.get_pid() === %1 && w.get_window_type() === Meta.WindowType.NORMAL);")
        .arg(processId);
}

} // namespace

QString GnomeShell::describe(const QRect &area)
{
    return QStringLiteral("%1x%2 at %3,%4").arg(area.width()).arg(area.height()).arg(area.x()).arg(area.y());
}

GnomeShell::GnomeShell(const QString &folder)
    : folder_(folder),
      bus_(QDBusConnection::connectToBus(QStringLiteral("unix:path=") + folder + QStringLiteral("/bus"),
                                         QStringLiteral("quorvels-gnome-shell")))
{
}

GnomeShell GnomeShell::ofTheTests()
{
    return GnomeShell(qEnvironmentVariable("QUORVELS_GNOME"));
}

QString GnomeShell::unavailable() const
{
    return folder_.isEmpty() ? QString() : readFile(folder_ + QStringLiteral("/unavailable"));
}

QString GnomeShell::unreachable() const
{
    if (folder_.isEmpty())
        return QStringLiteral("run through ctest, which starts GNOME Shell");
    if (!bus_.isConnected())
        return QStringLiteral("the shell's D-Bus session cannot be reached: ") + bus_.lastError().message();
    return {};
}

QString GnomeShell::inRuntime(const QString &link) const
{
    // The start script links the state folder's names into the shell's own
    // runtime folder. The shell's user may not reach the state folder, in a
    // build under root's home, so what the shell or the game opens is named
    // by the runtime folder's own path.
    return QFileInfo(folder_ + QLatin1Char('/') + link).symLinkTarget();
}

QString GnomeShell::installPrefix() const
{
    return inRuntime(QStringLiteral("prefix"));
}

QString GnomeShell::installGame() const
{
    const ProgramRun install = ProgramRun::of(QStringLiteral(QUORVELS_CMAKE),
        {"--install", QStringLiteral(QUORVELS_BUILD_DIR), "--prefix", installPrefix()});
    return install.succeeded() ? QString() : install.report();
}

QString GnomeShell::installedProgram() const
{
    return installPrefix() + QStringLiteral("/" QUORVELS_INSTALLED_PROGRAM);
}

QProcessEnvironment GnomeShell::displays() const
{
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), inRuntime(QStringLiteral("wayland")));
    // The shell started its XWayland and tells its own programs where it is.
    const QJsonArray x = evaluate(QStringLiteral("const {GLib} = imports.gi;"
                                                 "[GLib.getenv('DISPLAY'), GLib.getenv('XAUTHORITY')]"))
                             .value_or(QJsonValue())
                             .toArray();
    environment.insert(QStringLiteral("DISPLAY"), x.at(0).toString());
    environment.insert(QStringLiteral("XAUTHORITY"), x.at(1).toString());
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       QStringLiteral("unix:path=") + inRuntime(QStringLiteral("bus")));
    return environment;
}

QProcessEnvironment GnomeShell::playersSession(const QString &platform) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(displays());
    // The shell's home, where GNOME's settings are kept.
    environment.insert(QStringLiteral("HOME"), inRuntime(QStringLiteral("runtime")) + QStringLiteral("/home"));
    environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
    environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
    if (platform.isEmpty())
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    else
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    return environment;
}

QStringList GnomeShell::asShellUser(const QStringList &command) const
{
    // Where root runs the tests, the start script runs the shell as nobody.
    if (getuid() != 0)
        return command;
    return QStringList{"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"} + command;
}

int GnomeShell::version()
{
    const QRegularExpressionMatch found = QRegularExpression(QStringLiteral("^GNOME Shell (\\d+)"))
                                              .match(ProgramRun::of(QStringLiteral("gnome-shell"), {"--version"}).output);
    return found.hasMatch() ? found.captured(1).toInt() : 0;
}

int GnomeShell::xDotsPerInch() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(displays());
    // The X resources, as in `Xft.dpi:\t192\n`.
    const ProgramRun resources = ProgramRun::of(QStringLiteral("xprop"), {"-root", "RESOURCE_MANAGER"}, {},
                                                environment);
    const QRegularExpressionMatch found =
        QRegularExpression(QStringLiteral("Xft\\.dpi:\\\\t(\\d+)")).match(resources.output);
    return found.hasMatch() ? found.captured(1).toInt() : 0;
}

std::optional<QJsonValue> GnomeShell::evaluate(const QString &script) const
{
    QDBusMessage call = QDBusMessage::createMethodCall(ShellService, QStringLiteral("/org/gnome/Shell"),
                                                       ShellService, QStringLiteral("Eval"));
    call << script;
    const QDBusMessage reply = bus_.call(call, QDBus::Block, AnswerWithinMs);
    // (success, the last statement's value as JSON, or the error)
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 2
        || !reply.arguments().at(0).toBool())
        return std::nullopt;
    // Wrapped, as a JSON document is an array or an object.
    const QJsonDocument value = QJsonDocument::fromJson(
        "[" + reply.arguments().at(1).toString().toUtf8() + "]");
    if (!value.isArray() || value.array().size() != 1)
        return std::nullopt;
    return value.array().at(0);
}

bool GnomeShell::knowsApplication(const QString &desktopEntry) const
{
    return evaluate(QStringLiteral("const {Shell} = imports.gi;"
                                   "Shell.AppSystem.get_default().lookup_app('%1') !== null")
                        .arg(desktopEntry))
        .value_or(false)
        .toBool();
}

std::optional<GnomeShell::Window> GnomeShell::windowOf(qint64 processId) const
{
    const auto found = evaluate(findingWindow(processId) + QStringLiteral(R"(
        if (window) {
            const frame = window.get_frame_rect();
            const client = window.frame_rect_to_client_rect(frame);
            ({title: window.get_title(),
              desktopEntry: Shell.WindowTracker.get_default().get_window_app(window).get_id(),
              native: window.get_client_type() === Meta.WindowClientType.WAYLAND,
              focused: window.has_focus(),
              canMaximize: window.can_maximize(),
              maximized: window.is_maximized ? window.is_maximized() : window.get_maximized() !== 0,
              frame: [frame.x, frame.y, frame.width, frame.height],
              client: [client.x, client.y, client.width, client.height]});
        } else {
            null;
        })"));
    if (!found || !found->isObject())
        return std::nullopt;
    const QJsonObject window = found->toObject();
    return Window{window[u"title"].toString(),
                  window[u"desktopEntry"].toString(),
                  window[u"native"].toBool(),
                  window[u"focused"].toBool(),
                  window[u"canMaximize"].toBool(),
                  window[u"maximized"].toBool(),
                  rectOf(window[u"frame"]),
                  rectOf(window[u"client"])};
}

std::optional<GnomeShell::Window> GnomeShell::focusedWindowOf(const LaunchedProgram &program, int timeoutMs) const
{
    const QDeadlineTimer deadline(timeoutMs);
    std::optional<Window> window;
    while (!(window && window->focused) && !deadline.hasExpired() && program.isRunning()) {
        QTest::qWait(100);
        window = windowOf(program.processId());
    }
    return window && window->focused ? window : std::nullopt;
}

std::optional<GnomeShell::Window> GnomeShell::placedWindowOf(qint64 processId, int timeoutMs,
                                                            const std::function<bool(const Window &)> &ready) const
{
    const QDeadlineTimer deadline(timeoutMs);
    std::optional<Window> window = windowOf(processId);
    QRect before;
    while (window && !(ready(*window) && window->frame == before) && !deadline.hasExpired()) {
        before = window->frame;
        QTest::qWait(StillForMs);
        window = windowOf(processId);
    }
    return window && ready(*window) && window->frame == before ? window : std::nullopt;
}

bool GnomeShell::maximize(qint64 processId) const
{
    return evaluate(findingWindow(processId)
                    + QStringLiteral("if (window && window.is_maximized) window.maximize();"
                                     "else if (window) window.maximize(Meta.MaximizeFlags.BOTH);"
                                     "window !== undefined;"))
        .value_or(false)
        .toBool();
}

bool GnomeShell::pressKeys(const QStringList &keys) const
{
    // On the keyboard that the start script plugged in for the whole run.
    QStringList keyvals;
    for (const QString &key : keys)
        keyvals << QStringLiteral("Clutter.KEY_") + key;
    return evaluate(QStringLiteral(R"(
        const {Clutter, GLib} = imports.gi;
        const keyboard = globalThis.quorvelsTestKeyboard;
        const keys = [%1];
        if (keys.includes(undefined))
            throw new Error('no such key');
        let time = GLib.get_monotonic_time();
        for (const key of keys)
            keyboard.notify_keyval(time++, key, Clutter.KeyState.PRESSED);
        for (const key of keys.reverse())
            keyboard.notify_keyval(time++, key, Clutter.KeyState.RELEASED);
        true;)")
                        .arg(keyvals.join(QLatin1Char(','))))
        .value_or(false)
        .toBool();
}

bool GnomeShell::click(const QPoint &point) const
{
    // With the mouse that the start script plugged in for the whole run.
    return evaluate(QStringLiteral(R"(
        const {Clutter, GLib} = imports.gi;
        const pointer = globalThis.quorvelsTestPointer;
        let time = GLib.get_monotonic_time();
        pointer.notify_absolute_motion(time++, %1, %2);
        pointer.notify_button(time++, Clutter.BUTTON_PRIMARY, Clutter.ButtonState.PRESSED);
        pointer.notify_button(time++, Clutter.BUTTON_PRIMARY, Clutter.ButtonState.RELEASED);
        true;)")
                        .arg(point.x())
                        .arg(point.y()))
        .value_or(false)
        .toBool();
}

QImage GnomeShell::grab(const QRect &area) const
{
    // Written by the shell, as its own user, into its runtime folder.
    const QString file = QDir(inRuntime(QStringLiteral("runtime")))
                             .filePath(QUuid::createUuid().toString(QUuid::WithoutBraces)
                                       + QStringLiteral(".png"));
    QDBusMessage call = QDBusMessage::createMethodCall(
        ShellService, QStringLiteral("/org/gnome/Shell/Screenshot"),
        QStringLiteral("org.gnome.Shell.Screenshot"), QStringLiteral("ScreenshotArea"));
    call << area.x() << area.y() << area.width() << area.height() << false << file;
    const QDBusMessage reply = bus_.call(call, QDBus::Block, AnswerWithinMs);
    QImage shot;
    if (reply.type() == QDBusMessage::ReplyMessage && reply.arguments().value(0).toBool())
        shot = QImage(file).convertToFormat(QImage::Format_RGB32);
    QFile::remove(file);
    return shot;
}

std::optional<qreal> GnomeShell::scaleMonitor(qreal near, const QStringList &features) const
{
    QStringList wanted = features;
    if (near != 1)
        wanted << QStringLiteral("scale-monitor-framebuffer");
    QStringList quoted;
    for (const QString &feature : std::as_const(wanted))
        quoted << QLatin1Char('\'') + feature + QLatin1Char('\'');
    const QString setFeatures = QStringLiteral(R"(
        const {Gio} = imports.gi;
        new Gio.Settings({schema_id: 'org.gnome.mutter'}).set_strv('experimental-features', [%1]);
        true;)").arg(quoted.join(QStringLiteral(", ")));
    // The shell has the new setting at once; a program that starts reads it
    // from dconf's database, which the settings service writes a moment later.
    const auto setAndWritten = [&] {
        if (!evaluate(setFeatures).value_or(false).toBool())
            return false;
        const QDeadlineTimer written(ScaledWithinMs);
        while (experimentalFeatures() != wanted && !written.hasExpired())
            QTest::qWait(50);
        return experimentalFeatures() == wanted;
    };
    // Through mutter's DisplayConfig, as the display settings do, answered
    // later: the shell serves that interface itself, so cannot wait for it.
    const QString applyScale = QStringLiteral(R"(
        const {Gio, GLib} = imports.gi;
        const call = (method, parameters, then) => Gio.DBus.session.call(
            'org.gnome.Mutter.DisplayConfig', '/org/gnome/Mutter/DisplayConfig', 'org.gnome.Mutter.DisplayConfig',
            method, parameters, null, Gio.DBusCallFlags.NONE, -1, null, (bus, result) => {
                try {
                    then(bus.call_finish(result).recursiveUnpack());
                } catch (error) {
                    globalThis.quorvelsScale = {error: error.message};
                }
            });
        globalThis.quorvelsScale = {};
        call('GetCurrentState', null, ([serial, monitors]) => {
            const [[connector], modes] = monitors[0];
            const mode = modes.find(m => m[6]['is-current']);
            const scale = mode[5].reduce((a, b) => Math.abs(b - %1) < Math.abs(a - %1) ? b : a);
            call('ApplyMonitorsConfig', new GLib.Variant('(uua(iiduba(ssa{sv}))a{sv})',
                 [serial, 1, [[0, 0, scale, 0, true, [[connector, mode[0], {}]]]], {}]),
                 () => { globalThis.quorvelsScale = {scale}; });
        });
        true;)").arg(near);
    const QString scaled = QStringLiteral("[globalThis.quorvelsScale, global.display.get_monitor_scale(0)]");

    // For 1, the scale first: it is the fractions that scaling the whole
    // screen offers.
    if (near != 1 && !setAndWritten())
        return std::nullopt;
    const QDeadlineTimer deadline(ScaledWithinMs);
    std::optional<qreal> taken;
    while (!taken && !deadline.hasExpired()) {
        if (!evaluate(applyScale).value_or(false).toBool())
            return std::nullopt;
        QJsonArray answer;
        do {
            QTest::qWait(50);
            answer = evaluate(scaled).value_or(QJsonValue()).toArray();
        } while (answer.at(0).toObject().isEmpty() && !deadline.hasExpired());
        const qreal scale = answer.at(0)[u"scale"].toDouble();
        // Until mutter has taken the new setting it offers only whole scales.
        if (std::abs(scale - near) < 0.1 && answer.at(1).toDouble() == scale)
            taken = scale;
    }
    if (taken && near == 1 && !setAndWritten())
        return std::nullopt;
    return taken;
}

std::optional<QStringList> GnomeShell::experimentalFeatures() const
{
    // As the game reads it: a program of the shell's user, in its session.
    const QStringList command = asShellUser({"gsettings", "get", "org.gnome.mutter", "experimental-features"});
    const ProgramRun read = ProgramRun::of(command.first(), command.mid(1), {}, playersSession({}));
    if (!read.succeeded())
        return std::nullopt;
    // "['one', 'two']", or "@as []" for none.
    QStringList features;
    static const QRegularExpression quoted(QStringLiteral("'([^']*)'"));
    for (const QRegularExpressionMatch &feature : quoted.globalMatch(read.output))
        features << feature.captured(1);
    return features;
}
