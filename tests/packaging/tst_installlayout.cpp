// SPDX-License-Identifier: GPL-3.0-or-later

#include "AssetFiles.h"
#include "DesktopEntry.h"
#include "DesktopTranslations.h"
#include "GameProcess.h"
#include "ProgramRun.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// `cmake --install` into a fresh prefix: every file the game and a desktop
// need lands where the desktop entry says, nothing else comes along, and
// the installed `quorvels` command plays from any folder.
class InstallLayoutTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void installsTheGameAndNothingElse();
    void desktopEntryStartsTheInstalledCommand();
    void softwareCentresAndMenusFindTheEntryAndIcons();
    void entryAndMetainfoSpeakEveryShippedLanguage_data();
    void entryAndMetainfoSpeakEveryShippedLanguage();
    void installedCommandPlaysFromAnyFolder();

private:
    QString installed(const QString &relativePath) const;

    QTemporaryDir prefix_;
};

namespace {

const QString AppId = QStringLiteral("org.quorvels.SlotMachine");
const QString Command = QStringLiteral(QUORVELS_INSTALL_BINDIR "/quorvels");
const QString Program = QStringLiteral(QUORVELS_INSTALL_LIBEXECDIR "/quorvels/quorvels");
const QString DataDir = QStringLiteral(QUORVELS_INSTALL_DATADIR);
const QString AssetDir = DataDir + QStringLiteral("/quorvels");
const QString EntryFile = DataDir + QStringLiteral("/applications/%1.desktop").arg(AppId);
const QString MetainfoFile = DataDir + QStringLiteral("/metainfo/%1.metainfo.xml").arg(AppId);
const QString IconFile = DataDir + QStringLiteral("/icons/hicolor/%1/apps/%2.%3");
const QStringList IconSizes{"16x16", "22x22", "24x24", "32x32",
                            "48x48", "64x64", "128x128", "256x256"};
const QString ManualPage = QStringLiteral(QUORVELS_INSTALL_MANDIR "/man6/quorvels.6.gz");
const QString DocDir = QStringLiteral(QUORVELS_INSTALL_DATAROOTDIR "/doc/quorvels");

} // namespace

QString InstallLayoutTest::installed(const QString &relativePath) const
{
    return prefix_.filePath(relativePath);
}

void InstallLayoutTest::initTestCase()
{
    QVERIFY(prefix_.isValid());
    const ProgramRun install = ProgramRun::of(QStringLiteral(QUORVELS_CMAKE),
        {"--install", QStringLiteral(QUORVELS_BUILD_DIR), "--prefix", prefix_.path()});
    QVERIFY2(install.succeeded(), qPrintable(install.report()));
}

// Catches a file left out of the install rules as well as build products,
// libraries or tools that should not ship with the game. Every picture and
// sound in the asset folder goes along, the ones the game requires among them.
void InstallLayoutTest::installsTheGameAndNothingElse()
{
    QStringList expected{Command, Program, EntryFile, MetainfoFile, ManualPage,
                         DocDir + QStringLiteral("/copyright"),
                         DocDir + QStringLiteral("/changelog.gz"),
                         IconFile.arg(QStringLiteral("scalable"), AppId, QStringLiteral("svg"))};
    for (const QString &size : IconSizes)
        expected << IconFile.arg(size, AppId, QStringLiteral("png"));
    const QStringList assets =
        QDir(QStringLiteral(QUORVELS_ASSETS_DIR)).entryList({"*.gif", "*.wav"}, QDir::Files);
    for (const std::string_view asset : AssetFiles::All)
        QVERIFY(assets.contains(QString::fromUtf8(asset)));
    for (const QString &asset : assets)
        expected << AssetDir + QLatin1Char('/') + asset;

    QStringList found;
    QDirIterator files(prefix_.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        found << QDir(prefix_.path()).relativeFilePath(files.next());

    expected.sort();
    found.sort();
    QCOMPARE(found, expected);
}

void InstallLayoutTest::desktopEntryStartsTheInstalledCommand()
{
    const DesktopEntry entry = DesktopEntry::read(installed(EntryFile));
    QCOMPARE(entry.command(), QStringList{installed(Command)});
    QVERIFY(QFileInfo(installed(Command)).isExecutable());
}

// appstreamcli reads the installed tree as software centres do: the
// metainfo, and the desktop entry its launchable names (strictly, bar what
// AppStreamValidation.cmake accepts). Menus read the entry, every
// language's keys with it, and find the icons through its Icon= name.
void InstallLayoutTest::softwareCentresAndMenusFindTheEntryAndIcons()
{
    const ProgramRun tree = ProgramRun::of(QStringLiteral(QUORVELS_CMAKE),
        {"-DCHECK=validate-tree", "-DTARGET=" + prefix_.path(), "-P", QUORVELS_APPSTREAM_VALIDATION});
    QVERIFY2(tree.succeeded(), qPrintable(tree.report()));
    const ProgramRun entry =
        ProgramRun::of(QStringLiteral("desktop-file-validate"), {installed(EntryFile)});
    QVERIFY2(entry.succeeded() && entry.output.isEmpty(), qPrintable(entry.report()));
    QCOMPARE(DesktopEntry::read(installed(EntryFile)).value(QStringLiteral("Icon")), AppId);
}

// Catches a language left out of the build, a catalogue whose texts no
// longer match the English ones (msgfmt then leaves them out), and an
// install of the untranslated files.
void InstallLayoutTest::entryAndMetainfoSpeakEveryShippedLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : DesktopTranslations::languages())
        QTest::newRow(qPrintable(language)) << language;
}

void InstallLayoutTest::entryAndMetainfoSpeakEveryShippedLanguage()
{
    QFETCH(QString, language);
    const QStringList untranslated =
        DesktopTranslations::untranslatedInEntry(installed(EntryFile), language)
        + DesktopTranslations::untranslatedInMetainfo(installed(MetainfoFile), language);
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QStringLiteral(", "))));
}

// Typed in a terminal in some other folder, the command still finds the
// pictures: the game would end at the first pull with a picture it could not
// load if it were started in the folder it was typed in.
void InstallLayoutTest::installedCommandPlaysFromAnyFolder()
{
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    GameProcess game({installed(Command)}, elsewhere.path());
    QVERIFY2(game.start(), qPrintable(game.errorOutput()));

    const GameProcess::SpinSeen seen = game.pullAndWatch();
    QVERIFY2(seen.changes >= 2, qPrintable(game.errorOutput()));
    QVERIFY(seen.stillAfterwards);
    QVERIFY2(game.isRunning(), qPrintable(game.errorOutput()));
}

QTEST_GUILESS_MAIN(InstallLayoutTest)
#include "tst_installlayout.moc"
