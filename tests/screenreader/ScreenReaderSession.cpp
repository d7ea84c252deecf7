// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScreenReaderSession.h"

#include "GameProcess.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

// Orca takes a few seconds to start on a quiet machine, far longer on a busy one.
constexpr int OrcaListensWithinMs = 180000;
constexpr int BusWithinMs = 20000;
constexpr int EndWithinMs = 20000;
constexpr int DetachedEndWithinMs = 5000;

const QString A11yConnectionName = QStringLiteral("quorvels-screen-reader-session");
const QString A11yBusService = QStringLiteral("org.a11y.Bus");
const QString RegistryService = QStringLiteral("org.a11y.atspi.Registry");

QString busLauncher()
{
    for (const char *path : {"/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher"}) {
        if (QFile::exists(QString::fromLatin1(path)))
            return QString::fromLatin1(path);
    }
    return {};
}

// The short name of the program a process runs, as /proc gives it (at most
// 15 characters); empty once it has ended, as a zombie has.
QString runningProgram(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid <= 0 || !stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray line = stat.readAll(); // "pid (name) state ..."
    const qsizetype open = line.indexOf('(');
    const qsizetype close = line.lastIndexOf(')');
    if (open < 0 || close < open || line.mid(close + 2, 1) == "Z")
        return {};
    return QString::fromLocal8Bit(line.mid(open + 1, close - open - 1));
}

qint64 uidOf(const QString &pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("Uid:"))
            return line.mid(4).simplified().split(' ').value(0).toLongLong();
    }
    return -1;
}

} // namespace

ScreenReaderSession::ScreenReaderSession()
    : folder_(scratch_.path()), environment_(QProcessEnvironment::systemEnvironment())
{
    if (!scratch_.isValid())
        return; // start() says so
    const QDir root(folder_);
    const QString home = root.filePath(QStringLiteral("home"));
    const QString runtime = root.filePath(QStringLiteral("runtime"));
    root.mkpath(home);
    root.mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Nothing of the player's own session: Orca's settings, the speech
    // server's socket and the bus addresses all live in the folder.
    for (const char *name : {"AT_SPI_BUS_ADDRESS", "SPEECHD_ADDRESS", "SPEECHD_SOCKET",
                             "SPEECHD_HOST", "SPEECHD_PORT"})
        environment_.remove(QString::fromLatin1(name));
    environment_.insert(QStringLiteral("HOME"), home);
    environment_.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment_.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    environment_.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    environment_.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    for (QProcess *process : {&busLauncher_, &monitor_, &orca_}) {
        process->setProcessEnvironment(environment_);
        // Should the test itself be ended, by a timeout say, they end too.
        process->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    }
}

ScreenReaderSession::~ScreenReaderSession()
{
    end(orca_);
    QFile speechServer(QDir(environment_.value(QStringLiteral("XDG_RUNTIME_DIR")))
                           .filePath(QStringLiteral("speech-dispatcher/pid/speech-dispatcher.pid")));
    if (speechServer.open(QIODevice::ReadOnly))
        endDetached(speechServer.readAll().trimmed().toLongLong(), QStringLiteral("speech-dispatcher"));
    end(monitor_);
    if (bus_)
        QDBusConnection::disconnectFromBus(A11yConnectionName);
    end(busLauncher_);
    endDetached(registryPid_, QStringLiteral("at-spi2-registryd"));
    // The session bus started the settings service for the bus launcher
    // and Orca; only a session of the test's own gets this far.
    if (launched_) {
        QDBusConnectionInterface *session = QDBusConnection::sessionBus().interface();
        const QString settings = QStringLiteral("ca.desrt.dconf");
        if (session && session->isServiceRegistered(settings))
            endDetached(session->servicePid(settings), QStringLiteral("dconf-service"));
    }
}

bool ScreenReaderSession::otherOrcaRuns()
{
    const auto processes = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &pid : processes) {
        if (runningProgram(pid.toLongLong()) == QLatin1String("orca") && uidOf(pid) == qint64(getuid()))
            return true;
    }
    return false;
}

QString ScreenReaderSession::start()
{
    if (!scratch_.isValid())
        return QStringLiteral("no folder for the session: %1").arg(scratch_.errorString());
    startedAt_ = QDateTime::currentDateTime();
    if (const QString problem = waitForAccessibilityBus(); !problem.isEmpty())
        return problem;

    monitor_.start(QStringLiteral("dbus-monitor"), {QStringLiteral("--address"), address_,
                                                     QStringLiteral("--profile")});
    // The monitor is in place once the bus has taken its name away.
    const QDeadlineTimer monitorDeadline(BusWithinMs);
    while (!monitored_.contains("NameLost") && !monitorDeadline.hasExpired()) {
        if (monitor_.state() == QProcess::NotRunning)
            return QStringLiteral("dbus-monitor ended: %1").arg(monitor_.errorString());
        monitor_.waitForReadyRead(100);
        monitored_ += monitor_.readAllStandardOutput();
    }
    if (!monitored_.contains("NameLost"))
        return QStringLiteral("dbus-monitor did not start watching the accessibility bus");

    orca_.setStandardOutputFile(QDir(folder_).filePath(QStringLiteral("orca-output.txt")));
    orca_.setStandardErrorFile(QDir(folder_).filePath(QStringLiteral("orca-errors.txt")));
    if (orcaLog_.path().isEmpty())
        return QStringLiteral("no terminal for Orca's debug log");
    orca_.start(QStringLiteral("orca"), {QStringLiteral("--debug-file"), orcaLog_.path()});
    if (!orca_.waitForStarted())
        return QStringLiteral("Orca did not start: %1").arg(orca_.errorString());
    return waitForOrcaToListen();
}

QString ScreenReaderSession::waitForAccessibilityBus()
{
    const QString launcher = busLauncher();
    if (launcher.isEmpty())
        return QStringLiteral("at-spi-bus-launcher is missing: scripts/install-deps.sh --tests installs it");
    QDBusConnection session = QDBusConnection::sessionBus();
    if (!session.isConnected())
        return QStringLiteral("no D-Bus session: run the test under dbus-run-session, as ctest does");
    if (session.interface()->isServiceRegistered(A11yBusService))
        return QStringLiteral("this D-Bus session has an accessibility bus already: the test needs a "
                              "session of its own, as ctest gives it with dbus-run-session");
    launched_ = true;
    busLauncher_.setStandardOutputFile(QProcess::nullDevice());
    busLauncher_.setStandardErrorFile(QDir(folder_).filePath(QStringLiteral("bus-launcher-errors.txt")));
    busLauncher_.start(launcher, {QStringLiteral("--launch-immediately")});
    const QDeadlineTimer deadline(BusWithinMs);
    while (!session.interface()->isServiceRegistered(A11yBusService)) {
        if (busLauncher_.state() == QProcess::NotRunning || deadline.hasExpired())
            return QStringLiteral("at-spi-bus-launcher did not start the accessibility bus");
        QTest::qWait(50);
    }
    const QDBusReply<QString> address = session.call(QDBusMessage::createMethodCall(
        A11yBusService, QStringLiteral("/org/a11y/bus"), A11yBusService, QStringLiteral("GetAddress")));
    if (!address.isValid())
        return QStringLiteral("no address of the accessibility bus: %1").arg(address.error().message());
    address_ = address.value();
    bus_ = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address_, A11yConnectionName));
    if (!bus_->isConnected())
        return QStringLiteral("cannot reach the accessibility bus at %1").arg(address_);
    return {};
}

// Orca registers the events it follows with the registry, the windows'
// events last of all, and says it is on (in its own language) once it has
// set itself up: Orca 48 heeds no event before, Orca 51 registers them
// after, Orca 43 starts following them next.
QString ScreenReaderSession::waitForOrcaToListen()
{
    const QDeadlineTimer deadline(OrcaListensWithinMs);
    const QDBusMessage ask = QDBusMessage::createMethodCall(
        RegistryService, QStringLiteral("/org/a11y/atspi/registry"), RegistryService,
        QStringLiteral("GetRegisteredEvents"));
    while (true) {
        if (orca_.state() == QProcess::NotRunning)
            return QStringLiteral("Orca ended before it listened; see %1").arg(folder_);
        if (deadline.hasExpired())
            return QStringLiteral("Orca did not listen within %1 s").arg(OrcaListensWithinMs / 1000);
        const QDBusMessage reply = bus_->call(ask);
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
            const QDBusArgument events = reply.arguments().constFirst().value<QDBusArgument>();
            bool windowsFollowed = false;
            events.beginArray();
            while (!events.atEnd()) {
                QString listener;
                QString event;
                events.beginStructure();
                events >> listener >> event;
                events.endStructure();
                windowsFollowed |= event.startsWith(QLatin1String("window:destroy"), Qt::CaseInsensitive);
            }
            events.endArray();
            if (windowsFollowed)
                break;
        }
        QTest::qWait(200);
    }
    registryPid_ = bus_->interface()->servicePid(RegistryService);
    if (!waitForSpeech(startedAt_, QRegularExpression(QStringLiteral(".")), int(deadline.remainingTime())))
        return QStringLiteral("Orca listened but did not say it was on within %1 s").arg(OrcaListensWithinMs / 1000);
    return {};
}

QString ScreenReaderSession::busNameOf(qint64 pid, int timeoutMs) const
{
    const QDeadlineTimer deadline(timeoutMs);
    do {
        const QStringList names = bus_->interface()->registeredServiceNames();
        for (const QString &name : names) {
            if (name.startsWith(QLatin1Char(':')) && bus_->interface()->servicePid(name) == pid)
                return name;
        }
        QTest::qWait(100);
    } while (!deadline.hasExpired());
    return {};
}

QString ScreenReaderSession::accessibleName(const QString &busName, const QString &path) const
{
    QDBusMessage get = QDBusMessage::createMethodCall(
        busName, path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QStringLiteral("org.a11y.atspi.Accessible") << QStringLiteral("Name");
    const QDBusReply<QDBusVariant> name = bus_->call(get);
    return name.isValid() ? name.value().variant().toString() : QString();
}

std::unique_ptr<GameProcess> ScreenReaderSession::startGame(const QStringList &settings, QString &busName,
                                                            QString &problem) const
{
    QProcessEnvironment environment = environment_;
    for (const QString &setting : settings)
        environment.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    auto game = std::make_unique<GameProcess>(GameProcess::builtGame(), QStringLiteral(QUORVELS_ASSETS_DIR),
                                              environment);
    if (!game->start()) {
        problem = QStringLiteral("the game's window did not appear");
        return nullptr;
    }
    busName = busNameOf(game->processId(), 20000);
    if (busName.isEmpty()) {
        problem = QStringLiteral("the game did not join the accessibility bus");
        return nullptr;
    }
    return game;
}

QStringList ScreenReaderSession::accessibleNames(const QString &busName) const
{
    QStringList names;
    QStringList paths{QStringLiteral("/org/a11y/atspi/accessible/root")};
    // An object's children are (bus name, path) pairs; the game's own lie
    // on its own bus name. The walk stops at a few hundred objects.
    while (!paths.isEmpty() && names.size() < 500) {
        const QString path = paths.takeFirst();
        names << accessibleName(busName, path);
        const QDBusMessage children = bus_->call(QDBusMessage::createMethodCall(
            busName, path, QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetChildren")));
        if (children.type() != QDBusMessage::ReplyMessage || children.arguments().isEmpty())
            continue;
        const QDBusArgument list = children.arguments().constFirst().value<QDBusArgument>();
        list.beginArray();
        while (!list.atEnd()) {
            QString childBus;
            QDBusObjectPath childPath;
            list.beginStructure();
            list >> childBus >> childPath;
            list.endStructure();
            if (childBus == busName)
                paths << childPath.path();
        }
        list.endArray();
    }
    return names;
}

QList<BusSignal> ScreenReaderSession::busSignals()
{
    monitored_ += monitor_.readAllStandardOutput();
    QList<BusSignal> found;
    for (const QByteArray &line : monitored_.split('\n')) {
        // type, time, serial, sender, destination, path, interface, member
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() < 8 || fields[0] != "sig")
            continue;
        found.append({QDateTime::fromMSecsSinceEpoch(qint64(fields[1].toDouble() * 1000)),
                      QString::fromLatin1(fields[3]), QString::fromLatin1(fields[5]),
                      QString::fromLatin1(fields[6]), QString::fromLatin1(fields[7])});
    }
    return found;
}

QList<Utterance> ScreenReaderSession::endOrcaAndReadSpeech(QString &problem)
{
    if (orca_.state() == QProcess::NotRunning)
        problem = QStringLiteral("Orca ended on its own, with exit code %1").arg(orca_.exitCode());
    end(orca_);
    // Its log is read whole all the same: see TerminalLog.
    if (orca_.exitStatus() == QProcess::CrashExit)
        qInfo("Orca was killed on its way out");
    return spokenIn(orcaLog_.finish());
}

QList<Utterance> ScreenReaderSession::speechSoFar()
{
    return spokenIn(orcaLog_.writtenSoFar());
}

bool ScreenReaderSession::waitForSpeech(const QDateTime &since, const QRegularExpression &wanted, int timeoutMs)
{
    return QTest::qWaitFor([&] {
        const QList<Utterance> heard = speechSoFar();
        return std::any_of(heard.cbegin(), heard.cend(), [&](const Utterance &utterance) {
            return utterance.at >= since && wanted.match(utterance.text).hasMatch();
        });
    }, timeoutMs);
}

QList<Utterance> ScreenReaderSession::spokenIn(const QByteArray &log) const
{
    // "12:34:56.789012 - SPEECH OUTPUT: 'text'" and Orca's notes on the voice,
    // a list of them for flat review's lines, which Orca 51 continues on the
    // lines below for a voice of the text's own language.
    static const QRegularExpression spoken(QStringLiteral(
        R"(^(\d\d):(\d\d):(\d\d)\.(\d{6}) - SPEECH OUTPUT: '(.*)'(?: voice=\w+)?\s*(?:\[?\{.*)?$)"));
    QList<Utterance> heard;
    for (const QByteArray &line : log.split('\n')) {
        const QRegularExpressionMatch match = spoken.match(QString::fromUtf8(line));
        if (!match.hasMatch())
            continue;
        const QTime time(match.captured(1).toInt(), match.captured(2).toInt(),
                         match.captured(3).toInt(), match.captured(4).toInt() / 1000);
        QDateTime at(startedAt_.date(), time);
        if (at < startedAt_.addSecs(-60)) // past midnight
            at = at.addDays(1);
        heard.append({at, match.captured(5)});
    }
    return heard;
}

void ScreenReaderSession::end(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(EndWithinMs)) {
        process.kill();
        process.waitForFinished();
    }
}

// A process that is not a child of the test: ended only while it still runs
// the program it was started as.
void ScreenReaderSession::endDetached(qint64 pid, const QString &program)
{
    if (runningProgram(pid) != program.left(15))
        return;
    ::kill(pid_t(pid), SIGTERM);
    const QDeadlineTimer deadline(DetachedEndWithinMs);
    while (!runningProgram(pid).isEmpty() && !deadline.hasExpired())
        QTest::qWait(50);
    if (!runningProgram(pid).isEmpty())
        ::kill(pid_t(pid), SIGKILL);
}
