// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TerminalLog.h"

#include <QDBusConnection>
#include <QDateTime>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class GameProcess;

// A line Orca spoke, and when, from its debug log.
struct Utterance {
    QDateTime at;
    QString text;
};

// A signal on the accessibility bus, as dbus-monitor saw it.
struct BusSignal {
    QDateTime at;
    QString sender;
    QString path;
    QString interface;
    QString member;
};

// Orca (43, 48 or 51) with an accessibility bus of its own, on the D-Bus
// session that the test runs in (ctest starts it under dbus-run-session):
// the AT-SPI bus and its registry, a monitor that records every signal on
// that bus, and Orca, with its own home in the session's own folder,
// writing what it says to a debug log. Every process the session starts,
// or has started for it, ends with it, and the folder goes with it.
class ScreenReaderSession {
public:
    ScreenReaderSession();
    ~ScreenReaderSession();
    ScreenReaderSession(const ScreenReaderSession &) = delete;
    ScreenReaderSession &operator=(const ScreenReaderSession &) = delete;

    // Orca replaces any other Orca of the same user; a player's own screen
    // reader must be left alone.
    static bool otherOrcaRuns();

    // Starts everything and waits until Orca listens and has said it is
    // on. An empty answer, or what went wrong.
    QString start();

    // The environment of a program that joins the session, such as the game.
    const QProcessEnvironment &environment() const { return environment_; }

    // The game started in the session, with settings of its own on top
    // ("LANGUAGE=de"), once its window is up and it has joined the bus, where
    // busName tells its name; null, with problem saying why, otherwise.
    std::unique_ptr<GameProcess> startGame(const QStringList &settings, QString &busName, QString &problem) const;

    // The name a process has on the accessibility bus, once it has joined.
    QString busNameOf(qint64 pid, int timeoutMs) const;
    // The accessible name of an object of a program on the bus.
    QString accessibleName(const QString &busName, const QString &path) const;
    // The accessible names of every object of a program on the bus, from its
    // root down.
    QStringList accessibleNames(const QString &busName) const;
    // Every signal on the bus so far.
    QList<BusSignal> busSignals();

    // What Orca has said so far.
    QList<Utterance> speechSoFar();
    // Waits until Orca has said, at or after the moment, a line that matches;
    // false if it did not within the time.
    bool waitForSpeech(const QDateTime &since, const QRegularExpression &wanted, int timeoutMs);
    // Ends Orca and reads everything it said; problem tells why that failed.
    QList<Utterance> endOrcaAndReadSpeech(QString &problem);

private:
    QList<Utterance> spokenIn(const QByteArray &log) const;
    QString waitForAccessibilityBus();
    QString waitForOrcaToListen();
    void end(QProcess &process);
    void endDetached(qint64 pid, const QString &program);

    QTemporaryDir scratch_;
    QString folder_;
    QProcessEnvironment environment_;
    QDateTime startedAt_;
    QProcess busLauncher_;
    QProcess monitor_;
    QProcess orca_;
    TerminalLog orcaLog_;
    QString address_;
    std::unique_ptr<QDBusConnection> bus_;
    QByteArray monitored_;
    qint64 registryPid_ = 0;
    bool launched_ = false;
};
