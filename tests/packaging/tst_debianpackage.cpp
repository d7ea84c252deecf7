#include "DesktopEntry.h"
#include "GameProcess.h"
#include "ProgramRun.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include <unistd.h>

// The Debian package as a player gets it: built with CPack, installed with
// apt-get, started the way the desktop's menu starts it and pulled once on
// the test X server. The package is removed again afterwards, and the test
// is skipped where it could not leave the machine as it found it.
class DebianPackageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void packageDeclaresWhatTheGameNeeds_data();
    void packageDeclaresWhatTheGameNeeds();
    void installedGameStartsFromItsMenuEntryAndPulls();

private:
    QTemporaryDir scratch_;
    QString package_;
    bool installed_ = false;
    std::unique_ptr<GameProcess> game_;
};

namespace {

const QString PackageName = QStringLiteral("quorvels");
const QString EntryName = QStringLiteral("/applications/org.quorvels.SlotMachine.desktop");

// Away from the middle of the screen, where other games under test open.
const QPoint WindowPlace(16, 16);

ProgramRun aptGet(const QStringList &arguments, const QString &workingDirectory = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DEBIAN_FRONTEND"), QStringLiteral("noninteractive"));
    // Waits for the package database while another apt or dpkg holds it.
    const QStringList options{"-y", "-o", "DPkg::Lock::Timeout=180"};
    return ProgramRun::of(QStringLiteral("apt-get"), options + arguments, workingDirectory,
                          environment);
}

ProgramRun xdotool(const QStringList &arguments)
{
    return ProgramRun::of(QStringLiteral("xdotool"), arguments);
}

} // namespace

void DebianPackageTest::initTestCase()
{
    if (geteuid() != 0)
        QSKIP("This test installs the package with apt-get and removes it again: it needs root.");
    const ProgramRun status = ProgramRun::of(QStringLiteral("dpkg-query"),
        {"--show", "--showformat=${db:Status-Status}", PackageName});
    if (!status.output.isEmpty() && status.output != QLatin1String("not-installed"))
        QSKIP("A quorvels package is installed on this machine already, and this test would "
              "replace and remove it. Remove it with `apt-get remove quorvels` to run this test.");

    // apt-get reads the package as its unprivileged _apt user.
    QVERIFY(scratch_.isValid());
    QVERIFY(QFile::setPermissions(scratch_.path(), QFile::ReadOwner | QFile::WriteOwner
                                                       | QFile::ExeOwner | QFile::ReadOther
                                                       | QFile::ExeOther));
    const QString buildDir = QStringLiteral(QUORVELS_BUILD_DIR);
    const ProgramRun cpack = ProgramRun::of(QStringLiteral(QUORVELS_CPACK),
        {"-G", "DEB", "-B", scratch_.path(), "--config", buildDir + "/CPackConfig.cmake"},
        buildDir);
    QVERIFY2(cpack.succeeded(), qPrintable(cpack.report()));
    const QStringList built =
        QDir(scratch_.path()).entryList({PackageName + QStringLiteral("_*.deb")}, QDir::Files);
    QCOMPARE(built.size(), 1);
    package_ = scratch_.filePath(built.first());
}

void DebianPackageTest::cleanup()
{
    game_.reset();
    if (installed_) {
        const ProgramRun removal = aptGet({"remove", "--purge", PackageName});
        installed_ = !removal.succeeded();
        QVERIFY2(!installed_, qPrintable(removal.report()));
    }
}

// Found by dpkg-shlibdeps from the libraries the program links, except the
// fonts, which are named by hand.
void DebianPackageTest::packageDeclaresWhatTheGameNeeds_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("needed");
    QTest::newRow("Qt Widgets") << "Depends" << "libqt6widgets6";
    QTest::newRow("Qt Gui, with the GIF reader and the X platform") << "Depends" << "libqt6gui6";
    QTest::newRow("ALSA") << "Depends" << "libasound2";
    QTest::newRow("libsndfile") << "Depends" << "libsndfile1";
    QTest::newRow("the fonts the windows were drawn with") << "Recommends" << "fonts-liberation2";
    QTest::newRow("listed among the games") << "Section" << "games";
}

void DebianPackageTest::packageDeclaresWhatTheGameNeeds()
{
    QFETCH(QString, field);
    QFETCH(QString, needed);
    const QStringList declared =
        ProgramRun::of(QStringLiteral("dpkg-deb"), {"--field", package_, field})
            .output.trimmed()
            .split(QLatin1Char(','));
    const bool found = std::any_of(declared.cbegin(), declared.cend(), [&](const QString &entry) {
        return entry.trimmed().section(QLatin1Char(' '), 0, 0) == needed;
    });
    QVERIFY2(found, qPrintable(field + QStringLiteral(": ") + declared.join(QLatin1Char(','))));
}

void DebianPackageTest::installedGameStartsFromItsMenuEntryAndPulls()
{
    installed_ = true;
    const ProgramRun install =
        aptGet({"install", "--no-install-recommends", package_}, scratch_.path());
    QVERIFY2(install.succeeded(), qPrintable(install.report()));

    // The menu entry the package installed, read and run as a desktop runs it.
    const QStringList files =
        ProgramRun::of(QStringLiteral("dpkg-query"), {"--listfiles", PackageName})
            .output.split(QLatin1Char('\n'));
    const auto entryFile = std::find_if(files.cbegin(), files.cend(), [](const QString &file) {
        return file.endsWith(EntryName);
    });
    QVERIFY2(entryFile != files.cend(), qPrintable(files.join(QLatin1Char('\n'))));
    const DesktopEntry entry = DesktopEntry::read(*entryFile);
    const QStringList command = entry.command();
    QVERIFY(!command.isEmpty());
    game_ = std::make_unique<GameProcess>(command, entry.value(QStringLiteral("Path")));
    QVERIFY2(game_->start(), "the installed game's window did not appear");
    xdotool({"windowmove", game_->window(), QString::number(WindowPlace.x()),
             QString::number(WindowPlace.y())});
    QTest::qWait(300); // the quiet start settles

    // While they spin, the reels keep changing, with pictures read from the
    // installed asset folder; after the stop they stand still.
    const GameProcess::SpinSeen seen = game_->pullAndWatch();
    QVERIFY2(seen.changes >= 2, qPrintable(QString::number(seen.changes)));
    QVERIFY(seen.stillAfterwards);
}

QTEST_GUILESS_MAIN(DebianPackageTest)
#include "tst_debianpackage.moc"
