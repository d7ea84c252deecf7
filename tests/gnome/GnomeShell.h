// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDBusConnection>
#include <QImage>
#include <QJsonValue>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class LaunchedProgram;

// The private GNOME Shell that the GNOME tests run on, started by
// tests/support/start-gnome.sh into a folder: what it knows of a program's
// window, what its screen shows, its keyboard and its X server (XWayland).
// Everything goes through the shell's own D-Bus methods, which its unsafe
// mode opens to the tests.
class GnomeShell {
public:
    struct Window {
        QString title;
        // The desktop entry the shell counts the window to, such as
        // "org.quorvels.SlotMachine.desktop"; "window:N" where it found none.
        QString desktopEntry;
        // A Wayland client's window rather than an X one (through XWayland).
        bool native = false;
        bool focused = false;
        // Whether the shell offers to maximize it (title bar button, Super+Up,
        // double click).
        bool canMaximize = false;
        bool maximized = false;
        // The window with its title bar on the screen, and the part that an
        // X program's own window fills (for a client-decorated window, the
        // same as the frame).
        QRect frame;
        QRect client;
    };

    // "W x H at X,Y", to say in a failure.
    static QString describe(const QRect &area);

    // The shell whose start script used this folder.
    explicit GnomeShell(const QString &folder);
    // The shell that ctest started for the GNOME tests, in QUORVELS_GNOME.
    static GnomeShell ofTheTests();

    // Why the machine has no shell to be used; empty when it has one.
    QString unavailable() const;
    // Why the shell that started cannot be reached, or none was started;
    // empty when it can.
    QString unreachable() const;
    // Where `cmake --install --prefix` puts the game and its desktop entry
    // for the shell and its user to find.
    QString installPrefix() const;
    // Installs everything the build made under installPrefix(); what went
    // wrong, or empty. The shell's user may not reach the build itself.
    QString installGame() const;
    // The installed game's own program, which reads its pictures and sounds
    // from the folder it starts in.
    QString installedProgram() const;
    // What a program needs to open its windows on this shell: the Wayland
    // display, the X display of its XWayland with its key, and the session
    // bus, on which the desktop portal tells programs the desktop's settings.
    QProcessEnvironment displays() const;
    // A player's GNOME session on Wayland, for the game on a platform
    // (QT_QPA_PLATFORM's value; empty for the game's own choice): the
    // shell's displays, bus and home, with the desktop's settings, added to
    // the tests' own environment.
    QProcessEnvironment playersSession(const QString &platform) const;
    // The command run as the user the shell runs as, as a player's programs
    // run as the player: the portal answers no other user's program.
    QStringList asShellUser(const QStringList &command) const;

    // The shell's major version, such as 43 or 48; 0 if it did not say.
    static int version();
    // The dots per inch that X programs are told to draw at (Xft.dpi, which
    // GNOME's settings daemon sets from the scale X windows get); 0 where
    // it is not set.
    int xDotsPerInch() const;

    // Runs JavaScript in the shell and returns what its last statement gave,
    // parsed as JSON; nothing if the shell did not answer or the script failed.
    std::optional<QJsonValue> evaluate(const QString &script) const;

    // Whether the shell lists an application under this desktop entry.
    bool knowsApplication(const QString &desktopEntry) const;
    // The window of a process, once the shell shows one.
    std::optional<Window> windowOf(qint64 processId) const;
    // The window of a program once the shell has given it the keyboard
    // focus, as it does a new window; nothing if it did not within the time
    // or the program ended.
    std::optional<Window> focusedWindowOf(const LaunchedProgram &program, int timeoutMs) const;
    // The window of a process once it is ready (as the test asks, such as
    // with a title bar) and stands where it stays: mutter may place a new
    // window anew a moment after it shows it. Nothing if it did not within
    // the time.
    std::optional<Window> placedWindowOf(qint64 processId, int timeoutMs,
                                         const std::function<bool(const Window &)> &ready) const;
    // Asks the window manager to maximize the window of a process, as its
    // title bar's button would.
    bool maximize(qint64 processId) const;
    // Presses keys one after another through a virtual keyboard, then releases
    // them the other way round: {"Super_L", "Up"} is Super+Up, and goes to
    // the shell's keyboard shortcuts first, like a player's keys.
    bool pressKeys(const QStringList &keys) const;
    // Clicks the first mouse button at a point of the screen.
    bool click(const QPoint &point) const;
    // A part of the screen as the shell shows it, in the screen's pixels
    // (the area's size times the monitor's scale); null if it could not be
    // taken.
    QImage grab(const QRect &area) const;
    // Scales the monitor as GNOME's display settings do: with mutter's
    // scaling of the whole screen (experimental-features
    // "scale-monitor-framebuffer") on for a fraction, off again for 1, and
    // the scale the monitor offers nearest to the one asked for, which it
    // returns; nothing if the shell did not take it. Mutter's other
    // experimental features, such as "xwayland-native-scaling", as listed.
    // Both are taken once a program that starts would read them.
    std::optional<qreal> scaleMonitor(qreal near, const QStringList &features = {}) const;
    // Mutter's experimental features as a program that starts now reads
    // them; nothing if they could not be read.
    std::optional<QStringList> experimentalFeatures() const;

private:
    QString inRuntime(const QString &link) const;

    QString folder_;
    QDBusConnection bus_;
};
