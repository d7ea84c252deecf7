#include "AssetFiles.h"
#include "DesktopEntry.h"
#include "ProgramRun.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// `cmake --install` into a fresh prefix: every file the game and a desktop
// need lands where the desktop entry says, and nothing else comes along.
class InstallLayoutTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void installsTheGameAndNothingElse();
    void desktopEntryStartsTheProgramInItsAssetFolder();
    void softwareCentresAndMenusFindTheEntryAndIcons();

private:
    QString installed(const QString &relativePath) const;

    QTemporaryDir prefix_;
};

namespace {

const QString AppId = QStringLiteral("org.quorvels.SlotMachine");
const QString Program = QStringLiteral(QUORVELS_INSTALL_BINDIR "/quorvels");
const QString DataDir = QStringLiteral(QUORVELS_INSTALL_DATADIR);
const QString AssetDir = DataDir + QStringLiteral("/quorvels");
const QString EntryFile = DataDir + QStringLiteral("/applications/%1.desktop").arg(AppId);
const QString MetainfoFile = DataDir + QStringLiteral("/metainfo/%1.metainfo.xml").arg(AppId);
const QString IconFile = DataDir + QStringLiteral("/icons/hicolor/%1/apps/%2.%3");
const QStringList IconSizes{"16x16", "22x22", "24x24", "32x32",
                            "48x48", "64x64", "128x128", "256x256"};

QString assetName(std::string_view asset)
{
    return QString::fromLatin1(asset.data(), static_cast<qsizetype>(asset.size()));
}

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
// libraries or tools that should not ship with the game.
void InstallLayoutTest::installsTheGameAndNothingElse()
{
    QStringList expected{Program, EntryFile, MetainfoFile,
                         IconFile.arg(QStringLiteral("scalable"), AppId, QStringLiteral("svg"))};
    for (const QString &size : IconSizes)
        expected << IconFile.arg(size, AppId, QStringLiteral("png"));
    for (const std::string_view asset : AssetFiles::All) {
        expected << AssetDir + QLatin1Char('/') + assetName(asset);
        // Each picture has one drawn for screens of twice the density.
        if (asset.ends_with(".gif"))
            expected << AssetDir + QLatin1Char('/') + QString::fromStdString(AssetFiles::doubleDensityName(asset));
    }

    QStringList found;
    QDirIterator files(prefix_.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        found << QDir(prefix_.path()).relativeFilePath(files.next());

    expected.sort();
    found.sort();
    QCOMPARE(found, expected);
}

void InstallLayoutTest::desktopEntryStartsTheProgramInItsAssetFolder()
{
    const DesktopEntry entry = DesktopEntry::read(installed(EntryFile));
    QCOMPARE(entry.command(), QStringList{installed(Program)});
    QVERIFY(QFileInfo(installed(Program)).isExecutable());

    const QString assets = entry.value(QStringLiteral("Path"));
    QCOMPARE(assets, installed(AssetDir));
    for (const std::string_view asset : AssetFiles::All) {
        const QString file = QDir(assets).filePath(assetName(asset));
        QVERIFY2(QFileInfo(file).isReadable(), qPrintable(file));
    }
}

// appstreamcli reads the installed tree as software centres do: the
// metainfo, and the desktop entry its launchable names. Menus find the
// icons through the entry's Icon= name.
void InstallLayoutTest::softwareCentresAndMenusFindTheEntryAndIcons()
{
    const ProgramRun tree = ProgramRun::of(QStringLiteral("appstreamcli"),
        {"validate-tree", "--no-net", "--strict", prefix_.path()});
    QVERIFY2(tree.succeeded(), qPrintable(tree.report()));
    QCOMPARE(DesktopEntry::read(installed(EntryFile)).value(QStringLiteral("Icon")), AppId);
}

QTEST_GUILESS_MAIN(InstallLayoutTest)
#include "tst_installlayout.moc"
