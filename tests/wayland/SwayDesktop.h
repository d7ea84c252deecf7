// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>

#include <optional>

// The private sway compositor that the Wayland tests run on (reached through
// WAYLAND_DISPLAY and SWAYSOCK): what it knows of a program's window, what
// its screen shows, and its keyboard.
class SwayDesktop {
public:
    struct Window {
        QString title;
        QString appId;
        // "xdg_shell" for a native Wayland window, "xwayland" for an X one.
        QString shell;
        // Left at its own size and place rather than tiled to the output.
        bool floating = false;
        bool focused = false;
        // Where the program's own surface lies on the screen, decorations
        // excluded.
        QRect content;
        // The compositor draws the window's title bar and border, as the
        // program asked it to.
        bool titleBar = false;
    };

    // The window of a process, once the compositor shows one.
    static std::optional<Window> windowOf(qint64 processId);
    // Starts the game this build made, in a folder of its pictures and
    // sounds, and waits for its window to stand where it stays: the
    // compositor gives a new window the keyboard focus, then its title bar
    // once the game has asked for one. None if the game ended or no window
    // came in time.
    static std::optional<Window> startGame(QProcess &game, const QString &folder, int timeoutMs);
    // A part of the screen as the compositor shows it; null if it could not
    // be taken.
    static QImage grab(const QRect &area);
    // Presses and releases a key (an XKB name such as "Return") on the
    // window that has the keyboard focus.
    static bool pressKey(const QString &key);
    // Runs a sway command, such as "[pid=42] kill".
    static bool command(const QString &command);
};
