// SPDX-License-Identifier: GPL-3.0-or-later

#include "DesktopEntry.h"
#include "DesktopTranslations.h"
#include "GameProcess.h"
#include "ProgramRun.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include <unistd.h>

// The Debian package as a player gets it: installed with apt-get, started
// from the menu and from a terminal in the player's own folder, and pulled
// once on the test X server. The package is removed again afterwards, and
// the test is skipped where it could not leave the machine as it found it.
class DebianPackageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void packageDependsOnWhatTheGameLinks_data();
    void packageDependsOnWhatTheGameLinks();
    void packageDeclaresWhatTheGameNeeds_data();
    void packageDeclaresWhatTheGameNeeds();
    void packagedEntryAndMetainfoSpeakEveryShippedLanguage_data();
    void packagedEntryAndMetainfoSpeakEveryShippedLanguage();
    void installedGameStartsAndPulls_data();
    void installedGameStartsAndPulls();

private:
    QTemporaryDir scratch_;
    QString package_;
    QTemporaryDir home_;
    bool installed_ = false;
};

namespace {

const QString PackageName = QStringLiteral("quorvels");
const QString EntryName = QStringLiteral("/applications/org.quorvels.SlotMachine.desktop");
const QString MetainfoName = QStringLiteral("/metainfo/org.quorvels.SlotMachine.metainfo.xml");
// Debian's PATH for a player's login shell.
const QString PlayersPath =
    QStringLiteral("/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games");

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

// The package's file whose path ends with name; empty if it has none.
QString installedFile(const QString &name)
{
    const QStringList files =
        ProgramRun::of(QStringLiteral("dpkg-query"), {"--listfiles", PackageName})
            .output.split(QLatin1Char('\n'));
    const auto found = std::find_if(files.cbegin(), files.cend(), [&](const QString &file) {
        return file.endsWith(name);
    });
    return found == files.cend() ? QString() : *found;
}

// The package names a field of the package declares, versions left out.
QStringList declaredIn(const QString &package, const QString &field)
{
    // Each alternative of "a (>= 1), b | c" on its own.
    static const QRegularExpression between(QStringLiteral("[,|]"));
    QStringList names;
    const QString value = ProgramRun::of(QStringLiteral("dpkg-deb"), {"--field", package, field}).output;
    for (const QString &entry : value.split(between, Qt::SkipEmptyParts))
        names << entry.trimmed().section(QLatin1Char(' '), 0, 0);
    return names;
}

// The package of this release that holds a library of the machine's own
// architecture, as dpkg knows it: Debian 13 renamed many for its 64-bit
// time (libasound2t64 holds the libasound.so.2 of Debian 12's libasound2).
QString packageHolding(const QString &library)
{
    const QString architecture = ProgramRun::of(QStringLiteral("dpkg"), {"--print-architecture"}).output.trimmed();
    const QStringList lines = ProgramRun::of(QStringLiteral("dpkg-query"), {"--search", QStringLiteral("*/") + library})
                                  .output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        // "libasound2t64:amd64: /usr/lib/x86_64-linux-gnu/libasound.so.2", the
        // architecture left out where a package has only one.
        const QString package = line.section(QStringLiteral(": "), 0, 0);
        const QString packageArchitecture = package.section(QLatin1Char(':'), 1);
        if (packageArchitecture.isEmpty() || packageArchitecture == architecture)
            return package.section(QLatin1Char(':'), 0, 0);
    }
    return {};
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

    const QDir packages(QStringLiteral(QUORVELS_PACKAGE_DIR));
    const QStringList built = packages.entryList({PackageName + QStringLiteral("_*.deb")});
    QCOMPARE(built.size(), 1);
    // apt-get reads the package as its unprivileged _apt user, who may not
    // reach into the build folder.
    QVERIFY(scratch_.isValid());
    QVERIFY(QFile::setPermissions(scratch_.path(), QFile::ReadOwner | QFile::WriteOwner
                                                       | QFile::ExeOwner | QFile::ReadOther
                                                       | QFile::ExeOther));
    package_ = scratch_.filePath(built.first());
    QVERIFY(QFile::copy(packages.filePath(built.first()), package_));

    installed_ = true;
    const ProgramRun install =
        aptGet({"install", "--no-install-recommends", package_}, scratch_.path());
    QVERIFY2(install.succeeded(), qPrintable(install.report()));
    QVERIFY(home_.isValid());
}

void DebianPackageTest::cleanupTestCase()
{
    if (!installed_)
        return;
    const ProgramRun removal = aptGet({"remove", "--purge", PackageName});
    QVERIFY2(removal.succeeded(), qPrintable(removal.report()));
}

// dpkg-shlibdeps finds them from the libraries the program links: each
// under the name of the package this release holds it in.
void DebianPackageTest::packageDependsOnWhatTheGameLinks_data()
{
    QTest::addColumn<QString>("library");
    QTest::newRow("Qt Widgets") << "libQt6Widgets.so.6";
    QTest::newRow("Qt Gui, with the GIF reader and the X platform") << "libQt6Gui.so.6";
    QTest::newRow("ALSA") << "libasound.so.2";
    QTest::newRow("libsndfile") << "libsndfile.so.1";
}

void DebianPackageTest::packageDependsOnWhatTheGameLinks()
{
    QFETCH(QString, library);
    const QString holder = packageHolding(library);
    QVERIFY2(!holder.isEmpty(), qPrintable(QStringLiteral("no package of this machine holds ") + library));
    const QStringList declared = declaredIn(package_, QStringLiteral("Depends"));
    QVERIFY2(declared.contains(holder),
             qPrintable(QStringLiteral("%1 (%2) is not in Depends: %3").arg(holder, library, declared.join(", "))));
}

// Named by hand.
void DebianPackageTest::packageDeclaresWhatTheGameNeeds_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("needed");
    // The package of this release that holds the face fontconfig gives
    // for a family (Liberation 2 moved between packages in Debian 13).
    const auto holderOf = [](const char *family) {
        const QString face = ProgramRun::of(QStringLiteral("fc-match"), {"--format=%{file}", family}).output;
        return ProgramRun::of(QStringLiteral("dpkg-query"), {"--search", face}).output.section(QLatin1Char(':'), 0, 0);
    };
    QTest::newRow("the fonts the windows were drawn with") << "Recommends" << holderOf("Liberation Sans");
    QTest::newRow("the faces of Chinese, Japanese and Korean") << "Recommends" << holderOf("Noto Sans CJK SC");
    QTest::newRow("the face of Devanagari") << "Recommends" << holderOf("Lohit Devanagari");
    QTest::newRow("the faces of a Japanese desktop") << "Suggests" << holderOf("VL PGothic");
    QTest::newRow("the faces of a Korean desktop") << "Suggests" << holderOf("NanumGothic");
    QTest::newRow("Qt's Wayland platform") << "Recommends" << "qt6-wayland";
    QTest::newRow("Qt's own texts in the player's language")
        << "Recommends" << "qt6-translations-l10n";
    QTest::newRow("listed among the games") << "Section" << "games";
}

void DebianPackageTest::packageDeclaresWhatTheGameNeeds()
{
    QFETCH(QString, field);
    QFETCH(QString, needed);
    const QStringList declared = declaredIn(package_, field);
    QVERIFY2(declared.contains(needed), qPrintable(field + QStringLiteral(": ") + declared.join(", ")));
}

// The package carries the translated entry and metainfo, not the English
// sources they are merged from.
void DebianPackageTest::packagedEntryAndMetainfoSpeakEveryShippedLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : DesktopTranslations::languages())
        QTest::newRow(qPrintable(language)) << language;
}

void DebianPackageTest::packagedEntryAndMetainfoSpeakEveryShippedLanguage()
{
    QFETCH(QString, language);
    const QString entryFile = installedFile(EntryName);
    const QString metainfoFile = installedFile(MetainfoName);
    QVERIFY2(!entryFile.isEmpty(), "the package installs no desktop entry");
    QVERIFY2(!metainfoFile.isEmpty(), "the package installs no metainfo");
    const QStringList untranslated =
        DesktopTranslations::untranslatedInEntry(entryFile, language)
        + DesktopTranslations::untranslatedInMetainfo(metainfoFile, language);
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QStringLiteral(", "))));
}

// The menu runs the entry the package installed; a player types `quorvels`
// in whatever folder the terminal is in. Either way the game must find its
// pictures, or it ends at the first pull.
void DebianPackageTest::installedGameStartsAndPulls_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("from the menu entry") << true;
    QTest::newRow("typed in a terminal in the player's folder") << false;
}

void DebianPackageTest::installedGameStartsAndPulls()
{
    QFETCH(bool, fromMenu);
    QStringList command{"sh", "-c", "exec quorvels"};
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"), PlayersPath);
    if (fromMenu) {
        const QString entryFile = installedFile(EntryName);
        QVERIFY2(!entryFile.isEmpty(), "the package installs no desktop entry");
        command = DesktopEntry::read(entryFile).command();
        QVERIFY(!command.isEmpty());
    }

    GameProcess game(command, home_.path(), environment);
    QVERIFY2(game.start(), qPrintable(game.errorOutput()));
    GameProcess::run(QStringLiteral("xdotool"),
                     {"windowmove", game.window(), QString::number(WindowPlace.x()),
                      QString::number(WindowPlace.y())});

    // While they spin, the reels keep changing, with pictures read from the
    // installed asset folder; after the stop they stand still.
    const GameProcess::SpinSeen seen = game.pullAndWatch();
    QVERIFY2(seen.changes >= 2, qPrintable(game.errorOutput()));
    QVERIFY(seen.stillAfterwards);
    QVERIFY2(game.isRunning(), qPrintable(game.errorOutput()));
}

QTEST_GUILESS_MAIN(DebianPackageTest)
#include "tst_debianpackage.moc"
