// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameProcess.h"

#include "ProgramRun.h"
#include "SpinWatch.h"
#include "WindowLayout.h"

#include <QColorSpace>
#include <QDeadlineTimer>
#include <QDir>
#include <QTemporaryFile>
#include <QTest>

namespace {

constexpr int WindowWithinMs = 20000;

bool oneColour(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != image.pixel(0, 0))
                return false;
    return true;
}

} // namespace


QStringList GameProcess::builtGame()
{
    return {QStringLiteral(QUORVELS_GAME)};
}

bool GameProcess::start()
{
    if (!LaunchedProgram::start())
        return false;
    const QDeadlineTimer deadline(WindowWithinMs);
    while (window_.isEmpty() && isRunning() && !deadline.hasExpired()) {
        const QStringList windows = visibleWindows();
        if (!windows.isEmpty())
            window_ = windows.front();
        else
            QTest::qWait(100);
    }
    return !window_.isEmpty() && waitUntilDrawn(deadline);
}

// A window is mapped before it is drawn; drawn, its pay table has text on
// its art, and two shots in a row agree.
bool GameProcess::waitUntilDrawn(const QDeadlineTimer &deadline) const
{
    return !shotOnceSettled(window_, deadline, [this] { return isRunning(); }, [](const QImage &shot) {
                return !oneColour(shot.copy(WindowLayout::PayTable));
            }).isNull();
}

// Qt also maps a tiny window of its own; only the game's are visible. The
// search keeps to this process, as other tests may have windows open.
QStringList GameProcess::visibleWindows() const
{
    return run(QStringLiteral("xdotool"),
               {"search", "--pid", QString::number(processId()), "--onlyvisible",
                "--name", "^The Quorvels Slot Machine$"})
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

GameProcess::SpinSeen GameProcess::pullAndWatch(const std::function<void()> &midSpin) const
{
    return watchSpin([this] { click(WindowLayout::Pull.center()); }, midSpin);
}

GameProcess::SpinSeen GameProcess::watchSpin(const std::function<void()> &pull,
                                             const std::function<void()> &midSpin) const
{
    const SpinWatch watch([&] { pull(); return true; }, [this] { return grab(WindowLayout::Window); }, midSpin);
    return {watch.changes(), watch.resting().isNull() ? QImage() : watch.resting().copy(WindowLayout::Reels),
            watch.stillAfterwards(), watch.stoppedOnTime()};
}

void GameProcess::click(const QPoint &point) const
{
    run(QStringLiteral("xdotool"), {"mousemove", "--window", window_, QString::number(point.x()),
                                    QString::number(point.y()), "click", "1"});
}

QImage GameProcess::grab(const QRect &area) const
{
    const QImage shot = shotOf(window_);
    return shot.isNull() ? shot : shot.copy(area);
}

QImage GameProcess::shotOf(const QString &window)
{
    QTemporaryFile file(QDir::temp().filePath(QStringLiteral("quorvels-shot-XXXXXX.png")));
    if (!file.open())
        return {};
    run(QStringLiteral("import"), {"-window", window, file.fileName()});
    QImage shot(file.fileName());
    // The pixels as the screen has them, comparable with a picture file's.
    shot.setColorSpace(QColorSpace());
    return shot;
}

QImage GameProcess::settledShot(const QString &window, int timeoutMs)
{
    return shotOnceSettled(window, QDeadlineTimer(timeoutMs), [] { return true; }, [](const QImage &) { return true; });
}

QImage GameProcess::shotOnceSettled(const QString &window, const QDeadlineTimer &deadline,
                                    const std::function<bool()> &going,
                                    const std::function<bool(const QImage &)> &drawn)
{
    QImage previous;
    while (going() && !deadline.hasExpired()) {
        // A little time between looks for the window to draw what is due.
        QTest::qWait(100);
        QImage next = shotOf(window);
        if (!next.isNull() && next == previous && drawn(next))
            return next;
        previous = std::move(next);
    }
    return {};
}

QString GameProcess::waitForWindow(const QString &title, int timeoutMs) const
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        // --all: of this process and with this title, not either.
        const QString found = run(QStringLiteral("xdotool"),
                                  {"search", "--all", "--pid", QString::number(processId()), "--onlyvisible",
                                   "--name", QLatin1Char('^') + title + QLatin1Char('$')});
        if (!found.isEmpty())
            return found.section(QLatin1Char('\n'), 0, 0);
        QTest::qWait(100);
    }
    return {};
}

QString GameProcess::waitForDialog(int timeoutMs) const
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        for (const QString &window : visibleWindows()) {
            if (window != window_)
                return window;
        }
        QTest::qWait(100);
    }
    return {};
}

bool GameProcess::waitForDialogsToClose(int timeoutMs) const
{
    return QTest::qWaitFor([this] { return visibleWindows() == QStringList{window_}; }, timeoutMs);
}

void GameProcess::typeKeys(const QString &window, const QStringList &keys)
{
    if (window.isEmpty())
        return;
    // Through the X server's test extension, press and release alike: given
    // a window, xdotool sends the press that way when the window has the
    // focus, but the release as an event to a window that the press has
    // closed, and the key would stay down on the shared server.
    run(QStringLiteral("xdotool"), QStringList{"windowfocus", "--sync", window, "key"} + keys);
}

QString GameProcess::run(const QString &program, const QStringList &arguments)
{
    return ProgramRun::of(program, arguments).output.trimmed();
}
