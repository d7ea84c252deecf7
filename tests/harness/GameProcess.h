// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "LaunchedProgram.h"

#include <QDeadlineTimer>
#include <QImage>
#include <QString>

#include <functional>

// The real game, started from a folder of pictures and sounds on the test X
// server, clicked with xdotool and watched through screenshots. It never
// outlives the test that started it.
class GameProcess : public LaunchedProgram {
public:
    // The program this build made, with no arguments.
    static QStringList builtGame();

    using LaunchedProgram::LaunchedProgram;

    // Starts the game and waits until its window is mapped and drawn; false
    // if none appeared.
    bool start();

    // What the reels did after a pull, as SpinWatch saw them: how often they
    // changed, what they showed once at rest (null if they never came to
    // rest), whether they stayed so, and whether they stopped 1.5 s after
    // the pull.
    struct SpinSeen {
        int changes = 0;
        QImage resting;
        bool stillAfterwards = false;
        bool stoppedOnTime = false;
    };
    // Clicks PULL! and watches the reels; midSpin runs after the click and
    // the first shot.
    SpinSeen pullAndWatch(const std::function<void()> &midSpin = {}) const;
    // The same for a pull made some other way, as by a key.
    SpinSeen watchSpin(const std::function<void()> &pull, const std::function<void()> &midSpin = {}) const;

    // A left click at a point of the main window.
    void click(const QPoint &point) const;
    // A part of the main window as the screen shows it; null if it could
    // not be taken.
    QImage grab(const QRect &area) const;

    // A window of the game's, the main one or another, as the screen shows
    // it now; null if it could not be taken.
    static QImage shotOf(const QString &window);
    // The same once two looks in a row agree; null if it kept changing for
    // timeoutMs or could not be taken.
    static QImage settledShot(const QString &window, int timeoutMs);
    // Waits for a visible window of the game with this title (a pattern, as
    // xdotool takes it, matched whole) and returns its id, or an empty
    // string if none came in time.
    QString waitForWindow(const QString &title, int timeoutMs) const;

    // Waits for a second window of the game (its message box) and returns
    // its id, or an empty string if none came in time.
    QString waitForDialog(int timeoutMs) const;
    // Waits until the main window is the game's only one; false if another
    // stayed that long.
    bool waitForDialogsToClose(int timeoutMs) const;
    // Gives a window the focus and types keys on it, by xdotool's names
    // ("Return", "KP_Enter", "Tab", "space").
    static void typeKeys(const QString &window, const QStringList &keys);

    // The X window of the game's main window, once started.
    const QString &window() const { return window_; }

    // Runs a helper program to its end and returns what it printed.
    static QString run(const QString &program, const QStringList &arguments);

private:
    // Looks at a window until two looks in a row agree and `drawn` holds
    // for them; null if the deadline passed or `going` stopped holding.
    static QImage shotOnceSettled(const QString &window, const QDeadlineTimer &deadline,
                                  const std::function<bool()> &going,
                                  const std::function<bool(const QImage &)> &drawn);
    QStringList visibleWindows() const;
    bool waitUntilDrawn(const QDeadlineTimer &deadline) const;

    QString window_;
};
