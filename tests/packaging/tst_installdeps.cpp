// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramRun.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include <unistd.h>

// What scripts/install-deps.sh installs on four made-up Debian machines: a
// fresh one, one that plays through PulseAudio, a GNOME desktop's, whose
// pipewire-audio cannot stand beside PulseAudio, and a fresh one of a release
// that lacks some test packages. The machines are package databases made from
// this machine's, and apt preferences that take away what their release
// lacks; apt-get only simulates against them
// (tests/packaging/simulated-apt), and the script runs without the rights
// to change anything, so nothing here can touch the real machine.
class InstallDepsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void installsWhatIsMissingAndRemovesNothing_data();
    void installsWhatIsMissingAndRemovesNothing();

private:
    QString makeMachine(const QString &name, const QString &status,
                        const QStringList &lacking = {}) const;

    QTemporaryDir scratch_;
    QHash<QString, QString> machines_;
};

namespace {

const QString Script = QStringLiteral(QUORVELS_INSTALL_DEPS);
const QString SimulatedApt = QStringLiteral(QUORVELS_SIMULATED_APT);
const QStringList SoundServers{"pulseaudio",     "pipewire",      "pipewire-pulse",
                               "pipewire-audio", "pipewire-alsa", "wireplumber"};
const QStringList PipeWire{"pipewire", "pipewire-pulse", "pipewire-audio", "pipewire-alsa",
                           "wireplumber"};
// What would make PipeWire the sound server. Its daemon alone comes with
// GNOME Shell, for screen sharing, and plays nothing without a session manager.
const QStringList PipeWireSound{"pipewire-pulse", "pipewire-audio", "pipewire-alsa", "wireplumber"};
// The unprivileged user the script runs as, where the test has root.
const QString Nobody = QStringLiteral("65534");
// What the made-up newer release lacks: its fuzzing packages, as a release
// that renamed them would.
const QStringList Renamed{"clang", "libclang-rt-dev"};

QString readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The packages an apt-get simulation says it installs ("Inst") or removes
// ("Remv").
QStringList simulated(const QString &output, const QString &action)
{
    static const QRegularExpression line(QStringLiteral("^(Inst|Remv) ([^ :]+)"),
                                         QRegularExpression::MultilineOption);
    QStringList packages;
    for (auto match = line.globalMatch(output); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        if (found.captured(1) == action)
            packages << found.captured(2);
    }
    return packages;
}

ProgramRun simulate(const QString &status, const QStringList &arguments)
{
    return ProgramRun::of(QStringLiteral("apt-get"),
                          QStringList{"-s", "-o", "Dir::State::status=" + status} + arguments);
}

// A package database with the records of some packages left out.
QString withoutPackages(const QString &status, const QStringList &packages)
{
    const QSet<QString> leftOut(packages.cbegin(), packages.cend());
    QStringList kept;
    for (const QString &record : status.split(QStringLiteral("\n\n"), Qt::SkipEmptyParts)) {
        const QString name = record.section(QLatin1Char('\n'), 0, 0).section(QLatin1Char(' '), 1);
        if (!leftOut.contains(name))
            kept << record.trimmed();
    }
    return kept.join(QStringLiteral("\n\n")) + QStringLiteral("\n\n");
}

// The package lists' records of some packages as a package database has
// them: installed, and without the fields that only the lists carry.
QString installedRecords(const QStringList &packages)
{
    if (packages.isEmpty())
        return {};
    static const QRegularExpression listOnly(
        QStringLiteral("^(Filename|Size|MD5sum|SHA1|SHA256|SHA512|Description-md5|Tag):.*\\n"
                       "( .*\\n)*"),
        QRegularExpression::MultilineOption);
    static const QRegularExpression name(QStringLiteral("^(Package: .*\\n)"),
                                         QRegularExpression::MultilineOption);
    QString records = ProgramRun::of(QStringLiteral("apt-cache"),
                                     QStringList{"show", "--no-all-versions"} + packages)
                          .output;
    records.remove(listOnly);
    records.replace(name, QStringLiteral("\\1Status: install ok installed\n"));
    return records;
}

// Whether one line of a program's complaints names every one of some packages.
bool oneLineNamesAll(const QString &errors, const QStringList &packages)
{
    const QStringList lines = errors.split(QLatin1Char('\n'));
    return std::any_of(lines.cbegin(), lines.cend(), [&](const QString &line) {
        return std::all_of(packages.cbegin(), packages.cend(), [&](const QString &package) {
            return line.contains(QRegularExpression(QStringLiteral("(^|\\s)%1(\\s|;|$)").arg(package)));
        });
    });
}

// A package database as it would be after a simulated apt-get run.
QString afterSimulation(const QString &status, const QString &simulation)
{
    const QStringList installed = simulated(simulation, QStringLiteral("Inst"));
    return withoutPackages(status, simulated(simulation, QStringLiteral("Remv")) + installed)
           + installedRecords(installed);
}

} // namespace

QString InstallDepsTest::makeMachine(const QString &name, const QString &status,
                                     const QStringList &lacking) const
{
    const QString admin = scratch_.filePath(name);
    QDir(admin).mkpath(QStringLiteral("updates"));
    QDir(admin).mkpath(QStringLiteral("info"));
    // A package pinned below zero has no candidate, as one the release lacks.
    QString preferences;
    for (const QString &package : lacking)
        preferences += QStringLiteral("Package: %1\nPin: version *\nPin-Priority: -1\n\n").arg(package);
    for (const auto &[file, text] : {std::pair{QStringLiteral("/status"), status},
                                     std::pair{QStringLiteral("/preferences"), preferences}}) {
        QFile out(admin + file);
        if (!out.open(QIODevice::WriteOnly) || out.write(text.toUtf8()) < 0)
            return {};
    }
    return admin;
}

void InstallDepsTest::initTestCase()
{
    QVERIFY(scratch_.isValid());
    // Readable by the unprivileged user, who has no other rights there.
    QVERIFY(QFile::setPermissions(scratch_.path(), QFile::ReadOwner | QFile::WriteOwner
                                                       | QFile::ExeOwner | QFile::ReadOther
                                                       | QFile::ExeOther));
    // The script and the simulating apt-get as the unprivileged user finds
    // them, wherever the source is.
    QVERIFY(QDir(scratch_.path()).mkdir(QStringLiteral("simulated-apt")));
    for (const QString &program : QStringList{"apt-get", "apt-cache", "dpkg-query", "sudo"})
        QVERIFY(QFile::copy(SimulatedApt + QLatin1Char('/') + program,
                            scratch_.filePath(QStringLiteral("simulated-apt/") + program)));
    QVERIFY(QFile::copy(Script, scratch_.filePath(QStringLiteral("install-deps.sh"))));
    const QString real = QStringLiteral("/var/lib/dpkg/status");

    // Fresh: none of the packages the script knows, no sound server, and
    // nothing that depends on them.
    const ProgramRun tests = ProgramRun::of(Script, {"--tests", "--list"});
    QVERIFY2(tests.succeeded(), qPrintable(tests.report()));
    const ProgramRun removal = simulate(real, QStringList{"remove"} + SoundServers
                                                  + tests.output.split(QLatin1Char('\n'),
                                                                       Qt::SkipEmptyParts));
    QVERIFY2(removal.succeeded(), qPrintable(removal.report()));
    const QString fresh = afterSimulation(readFile(real), removal.output);
    machines_.insert("fresh", makeMachine("fresh", fresh));
    machines_.insert("newer", makeMachine("newer", fresh, Renamed));

    // The fresh machine after `apt-get install` of a sound server.
    const QString freshStatus = machines_.value("fresh") + QStringLiteral("/status");
    for (const QString &server : {QStringLiteral("pulseaudio"), QStringLiteral("pipewire-audio")}) {
        const ProgramRun install =
            simulate(freshStatus, {"install", "--no-install-recommends", server});
        QVERIFY2(install.succeeded(), qPrintable(install.report()));
        QVERIFY2(simulated(install.output, "Inst").contains(server), qPrintable(install.report()));
        machines_.insert(server, makeMachine(server, afterSimulation(fresh, install.output)));
    }
    for (const QString &admin : std::as_const(machines_))
        QVERIFY(!admin.isEmpty());
}

void InstallDepsTest::installsWhatIsMissingAndRemovesNothing_data()
{
    QTest::addColumn<QString>("machine");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("installs");
    QTest::addColumn<QStringList>("leavesOut");
    // What the release lacks, which the script names, installing nothing.
    QTest::addColumn<QStringList>("lacking");

    // Qt to build with, its translation tools and its own translations, and
    // msgfmt with the rules it reads the metainfo by.
    const QStringList toPlay{"qt6-base-dev", "qt6-l10n-tools", "qt6-translations-l10n", "gettext", "appstream"};
    const QStringList testTools{"xvfb", "xdotool", "gnome-shell"};
    QTest::newRow("fresh, to play")
        << "fresh" << QStringList() << toPlay << SoundServers + testTools << QStringList();
    // The odds tool's exact fractions and statistics come with the tests.
    QTest::newRow("fresh, to test")
        << "fresh" << QStringList{"--tests"} << QStringList{"pulseaudio", "xvfb", "libgmp-dev", "libboost-dev"}
        << PipeWireSound << QStringList();
    QTest::newRow("PulseAudio, to play")
        << "pulseaudio" << QStringList() << toPlay << PipeWire + testTools << QStringList();
    QTest::newRow("PulseAudio, to test")
        << "pulseaudio" << QStringList{"--tests"} << testTools << PipeWireSound << QStringList();
    QTest::newRow("GNOME's PipeWire, to play")
        << "pipewire-audio" << QStringList() << toPlay << QStringList{"pulseaudio"} + testTools << QStringList();
    QTest::newRow("GNOME's PipeWire, to test")
        << "pipewire-audio" << QStringList{"--tests"} << testTools << QStringList{"pulseaudio"} << QStringList();
    QTest::newRow("a release without the fuzzing packages, to play")
        << "newer" << QStringList() << toPlay << SoundServers + testTools << QStringList();
    QTest::newRow("a release without the fuzzing packages, to test")
        << "newer" << QStringList{"--tests"} << QStringList() << toPlay + testTools << Renamed;
}

void InstallDepsTest::installsWhatIsMissingAndRemovesNothing()
{
    QFETCH(QString, machine);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, installs);
    QFETCH(QStringList, leavesOut);
    QFETCH(QStringList, lacking);

    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"),
                       scratch_.filePath(QStringLiteral("simulated-apt:/usr/bin:/bin")));
    environment.insert(QStringLiteral("MADE_UP_MACHINE"), machines_.value(machine));
    QStringList command{scratch_.filePath(QStringLiteral("install-deps.sh"))};
    if (geteuid() == 0)
        command = QStringList{"setpriv", "--reuid=" + Nobody, "--regid=" + Nobody,
                              "--clear-groups", "--"} + command;
    const ProgramRun run = ProgramRun::of(command.first(), command.mid(1) + arguments,
                                          scratch_.path(), environment);
    QVERIFY2(run.succeeded() == lacking.isEmpty(), qPrintable(run.report()));
    // All that the release lacks, named in one line before apt-get is asked
    // for anything (whose own complaints name one package a line).
    if (!lacking.isEmpty())
        QVERIFY2(oneLineNamesAll(run.errors, lacking), qPrintable(run.report()));

    const QStringList installed = simulated(run.output, "Inst");
    for (const QString &package : installs)
        QVERIFY2(installed.contains(package), qPrintable(package + QLatin1Char('\n') + run.output));
    for (const QString &package : leavesOut)
        QVERIFY2(!installed.contains(package), qPrintable(package + QLatin1Char('\n') + run.output));
    QVERIFY2(simulated(run.output, "Remv").isEmpty(), qPrintable(run.output));
}

QTEST_GUILESS_MAIN(InstallDepsTest)
#include "tst_installdeps.moc"
