// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramRun.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdlib>

// The committed pictures and sounds are what the asset generator makes:
// it runs into a scratch folder and every file it writes is compared with
// the one in the source tree, the main window's background in each language
// (ui/art/de/...) among them. Pictures drawn with transparency come out a
// few levels apart on some pixels from one processor to another, so those
// are compared pixel by pixel within a small tolerance; everything else
// byte for byte.
class RegeneratedAssetsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void generatorMakesExactlyTheCommittedFiles_data();
    void generatorMakesExactlyTheCommittedFiles();
    void regeneratedFilesMatchTheCommittedOnes_data();
    void regeneratedFilesMatchTheCommittedOnes();
    void longerWordsShrinkInsideTheirRoom_data();
    void longerWordsShrinkInsideTheirRoom();

private:
    QTemporaryDir scratch_;
    QTemporaryDir pseudoScratch_;
};

namespace {

const QDir sourceTree(QStringLiteral(QUORVELS_SOURCE_DIR));
// The folders the generator writes, and nothing else writes.
const QStringList generatedFolders{QStringLiteral("assets"), QStringLiteral("ui/art"), QStringLiteral("ui/icons")};

// Up to this many levels on any channel, on up to this share of the pixels.
constexpr int ToleratedLevels = 3;
constexpr double ToleratedShare = 0.1;

// Every file under a folder, by its path from the folder, in order.
QStringList filesUnder(const QDir &root, const QString &folder)
{
    QStringList files;
    QDirIterator walk(root.filePath(folder), QDir::Files, QDirIterator::Subdirectories);
    while (walk.hasNext())
        files << root.relativeFilePath(walk.next());
    files.sort();
    return files;
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Premultiplied, as the pictures are drawn: the colour of a pixel that is
// all but transparent hardly counts.
QImage drawnPixels(const QString &path)
{
    QImage picture(path);
    picture.setDevicePixelRatio(1);
    return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

bool hasTransparency(const QImage &picture)
{
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) != 255)
                return true;
    return false;
}

int largestChannelDifference(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)),
                     std::abs(qAlpha(a) - qAlpha(b))});
}

} // namespace

void RegeneratedAssetsTest::initTestCase()
{
    QVERIFY(scratch_.isValid());
    // As the assets target runs it: the translations of this build, and the
    // languages the game ships.
    const QStringList languages = QStringLiteral(QUORVELS_LANGUAGES).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QVERIFY(!languages.isEmpty());
    const ProgramRun run = ProgramRun::of(QStringLiteral(QUORVELS_ASSETGEN),
                                          QStringList{scratch_.path(), QStringLiteral(QUORVELS_QM_DIR)} + languages);
    QVERIFY2(run.succeeded(), qPrintable(run.report()));

    QVERIFY(pseudoScratch_.isValid());
    const ProgramRun pseudo = ProgramRun::of(QStringLiteral(QUORVELS_ASSETGEN),
                                             {pseudoScratch_.path(), QStringLiteral(QUORVELS_PSEUDO_QM_DIR),
                                              QStringLiteral("pseudo")});
    QVERIFY2(pseudo.succeeded(), qPrintable(pseudo.report()));
}

void RegeneratedAssetsTest::generatorMakesExactlyTheCommittedFiles_data()
{
    QTest::addColumn<QString>("folder");
    for (const QString &folder : generatedFolders)
        QTest::newRow(qPrintable(folder)) << folder;
}

// Catches a picture the generator no longer makes left in the tree, and a
// new one never committed.
void RegeneratedAssetsTest::generatorMakesExactlyTheCommittedFiles()
{
    QFETCH(QString, folder);
    QCOMPARE(filesUnder(QDir(scratch_.path()), folder), filesUnder(sourceTree, folder));
}

void RegeneratedAssetsTest::regeneratedFilesMatchTheCommittedOnes_data()
{
    QTest::addColumn<QString>("file");
    for (const QString &folder : generatedFolders)
        for (const QString &file : filesUnder(QDir(scratch_.path()), folder))
            QTest::newRow(qPrintable(file)) << file;
}

void RegeneratedAssetsTest::regeneratedFilesMatchTheCommittedOnes()
{
    QFETCH(QString, file);
    const QString made = QDir(scratch_.path()).filePath(file);
    const QString committed = sourceTree.filePath(file);
    const QByteArray madeBytes = contentsOf(made);
    QVERIFY(!madeBytes.isEmpty());
    if (madeBytes == contentsOf(committed))
        return;

    const QImage madePicture = drawnPixels(made);
    const QImage committedPicture = drawnPixels(committed);
    QVERIFY2(file.endsWith(QLatin1String(".png")) && hasTransparency(madePicture),
             "differs from the committed file, and only pictures with transparency may");
    QCOMPARE(madePicture.size(), committedPicture.size());
    int differing = 0;
    int largest = 0;
    for (int y = 0; y < madePicture.height(); ++y)
        for (int x = 0; x < madePicture.width(); ++x) {
            const int difference = largestChannelDifference(madePicture.pixel(x, y), committedPicture.pixel(x, y));
            differing += difference > 0;
            largest = std::max(largest, difference);
        }
    const int pixels = madePicture.width() * madePicture.height();
    QVERIFY2(largest <= ToleratedLevels && differing <= ToleratedShare * pixels,
             qPrintable(QStringLiteral("%1 of %2 pixels differ, by up to %3 levels").arg(differing).arg(pixels).arg(largest)));
}

void RegeneratedAssetsTest::longerWordsShrinkInsideTheirRoom_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("ratio");
    QTest::newRow("ordinary") << QStringLiteral("main-background.png") << 1;
    QTest::newRow("twice the density") << QStringLiteral("main-background@2x.png") << 2;
}

// The pseudo-language's words are a third longer than English, too long for
// the pay table's heading and JACKPOT! at their English sizes. Drawn
// smaller, they change only the heading's lines and the column of amounts;
// a word that spilled over would change the tiles, the card's rim or the
// sky beside it.
void RegeneratedAssetsTest::longerWordsShrinkInsideTheirRoom()
{
    QFETCH(QString, name);
    QFETCH(int, ratio);
    const QImage english = drawnPixels(sourceTree.filePath(QStringLiteral("ui/art/") + name));
    const QImage pseudo = drawnPixels(QDir(pseudoScratch_.path()).filePath(QStringLiteral("ui/art/pseudo/") + name));
    QCOMPARE(pseudo.size(), english.size());
    // In the window's pixels: the heading's lines between the card's
    // rounded corners, and the amounts right of the tiles.
    const QRect heading(276, 104, 200, 34);
    const QRect amounts(347, 138, 135, 198);
    int changedInside = 0;
    QStringList changedOutside;
    for (int y = 0; y < english.height(); ++y)
        for (int x = 0; x < english.width(); ++x) {
            if (english.pixel(x, y) == pseudo.pixel(x, y))
                continue;
            const QPoint point(x / ratio, y / ratio);
            if (heading.contains(point) || amounts.contains(point))
                ++changedInside;
            else if (changedOutside.size() < 10)
                changedOutside << QStringLiteral("(%1, %2)").arg(x).arg(y);
        }
    QVERIFY2(changedInside > 0, "the words are drawn in English");
    QVERIFY2(changedOutside.isEmpty(), qPrintable(QStringLiteral("changed outside the words' room at ")
                                                  + changedOutside.join(QLatin1String(", "))));
}

QTEST_GUILESS_MAIN(RegeneratedAssetsTest)
#include "tst_regeneratedassets.moc"
