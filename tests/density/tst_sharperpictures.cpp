// SPDX-License-Identifier: GPL-3.0-or-later

#include "AssetFiles.h"
#include "AssetFolder.h"
#include "Damage.h"
#include "PictureLoader.h"
#include "ProcessMemory.h"
#include "RecordingFatalErrors.h"
#include "ReelPictures.h"
#include "WindowArt.h"
#include "WindowLayout.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>

#include <memory>

// The pictures for screens of twice the density, read the way the windows
// read them: "dovo@2x.gif" beside "dovo.gif" in the folder the game runs
// in, and the "@2x" art built into the windows. A sharper picture that
// cannot be read must never stop the game: the ordinary one takes its place
// and the player is warned once.
class SharperPicturesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void denseScreensShowTheSharperPicture_data();
    void denseScreensShowTheSharperPicture();
    void reelsShowTheSharperPictureAtTheirOwnSize();
    void damagedSharperPictureFallsBackWithOneWarning_data();
    void damagedSharperPictureFallsBackWithOneWarning();
    void sharperPictureOfAnotherSizeFallsBack();
    void sharperPictureCutShortAnywhereFallsBack();
    void ordinaryPictureIsRequiredOnDenseScreensToo();
    void windowArtComesInBothDensities_data();
    void windowArtComesInBothDensities();
    void windowIconsOfferBothDensities_data();
    void windowIconsOfferBothDensities();

private:
    std::unique_ptr<AssetFolder> folder_;
    RecordingFatalErrors fatal_;
};

namespace {

// Decoding a 140 x 180 picture takes well under a mebibyte; a reader that
// set out to hold a claimed 8192 x 8192 picture would map 256 MiB.
constexpr qint64 MemoryGrowthLimitKb = 32 * 1024;

QString fileNameOf(std::string_view file)
{
    return QString::fromLatin1(file);
}

QString sharperNameOf(const QString &file)
{
    return QString::fromStdString(AssetFiles::pictureNameAt(file.toStdString(), 2));
}

// Pictures compared as a screen shows them: premultiplied, as a pixmap
// holds a picture with transparency.
QImage pixelsOf(const QPixmap &picture)
{
    return picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage pixelsOf(const QString &file)
{
    return QImage(file).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The one warning a sharper picture that cannot be read may cause.
QRegularExpression warningAbout(const QString &sharperName)
{
    return QRegularExpression(QStringLiteral("^The picture \"%1\" for screens of twice the density could not be "
                                             "loaded from the folder %2: .*The game shows the ordinary picture")
                                  .arg(QRegularExpression::escape(sharperName),
                                       QRegularExpression::escape(QDir::toNativeSeparators(QDir::currentPath()))));
}

const QStringList gifPictures = [] {
    QStringList names;
    for (const std::string_view name : AssetFiles::All)
        if (name.ends_with(".gif"))
            names << fileNameOf(name);
    return names;
}();

} // namespace

void SharperPicturesTest::init()
{
    folder_ = std::make_unique<AssetFolder>();
    QVERIFY(folder_->copyAssets({QStringLiteral("*.gif")}));
    QVERIFY(QDir::setCurrent(folder_->path()));
    fatal_.messages.clear();
    // Every warning about a sharper picture must be one a test expects.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("@2x")));
}

void SharperPicturesTest::cleanup()
{
    QVERIFY(QDir::setCurrent(QDir::tempPath()));
    folder_.reset();
}

void SharperPicturesTest::denseScreensShowTheSharperPicture_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<qreal>("devicePixelRatio");
    QTest::addColumn<bool>("sharper");
    for (const QString &file : gifPictures)
        QTest::addRow("%s at 2", qPrintable(file)) << file << 2.0 << true;
    // Qt's rule: any ratio above 1 takes the sharper picture.
    QTest::newRow("dovo.gif at 1.25") << QStringLiteral("dovo.gif") << 1.25 << true;
    QTest::newRow("dovo.gif at 1") << QStringLiteral("dovo.gif") << 1.0 << false;
}

void SharperPicturesTest::denseScreensShowTheSharperPicture()
{
    QFETCH(QString, file);
    QFETCH(qreal, devicePixelRatio);
    QFETCH(bool, sharper);

    const PictureLoader loader(fatal_);
    const std::optional<QPixmap> picture = loader.load(file.toStdString(), devicePixelRatio);
    QVERIFY(picture);
    QVERIFY(fatal_.messages.isEmpty());
    const QImage ordinary = pixelsOf(file);
    QCOMPARE(picture->deviceIndependentSize(), QSizeF(ordinary.size()));
    QCOMPARE(picture->devicePixelRatio(), sharper ? 2.0 : 1.0);
    QCOMPARE(pixelsOf(*picture), sharper ? pixelsOf(sharperNameOf(file)) : ordinary);
}

// A reel keeps its place and size in the window whichever picture it shows.
void SharperPicturesTest::reelsShowTheSharperPictureAtTheirOwnSize()
{
    std::array<std::unique_ptr<QLabel>, 3> boxes;
    for (auto &box : boxes)
        box = std::make_unique<QLabel>();
    const PictureLoader loader(fatal_);
    ReelPictures reels({boxes[0].get(), boxes[1].get(), boxes[2].get()}, loader);
    QLabel &middle = *boxes[1];
    middle.move(WindowLayout::ReelBoxes[1].topLeft());
    QCOMPARE(middle.devicePixelRatioF(), 2.0); // the test runs at QT_SCALE_FACTOR=2

    reels.showStopped(2, SymbolCode::Dovo);
    QCOMPARE(middle.geometry(), WindowLayout::ReelBoxes[1]);
    QCOMPARE(middle.pixmap().devicePixelRatio(), 2.0);
    QCOMPARE(pixelsOf(middle.pixmap()), pixelsOf(QStringLiteral("dovo@2x.gif")));
}

void SharperPicturesTest::damagedSharperPictureFallsBackWithOneWarning_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<Damage>("damage");
    const Damage damages[]{Damage::Missing, Damage::Empty, Damage::CutInHalf, Damage::RandomBytes,
                           Damage::OtherFormat, Damage::EnormousSize, Damage::LargeSize};
    for (const QString &file : {fileNameOf(AssetFiles::Vorla), fileNameOf(AssetFiles::PullPressed)})
        for (const Damage damage : damages)
            QTest::addRow("%s %s", qPrintable(sharperNameOf(file)), qPrintable(describe(damage))) << file << damage;
}

void SharperPicturesTest::damagedSharperPictureFallsBackWithOneWarning()
{
    QFETCH(QString, file);
    QFETCH(Damage, damage);
    const QString sharperName = sharperNameOf(file);
    QVERIFY(damageFile(sharperName, damage));
    const QImage ordinary = pixelsOf(file);
    const PictureLoader loader(fatal_);

    // Ordinary screens never look at the sharper picture.
    const std::optional<QPixmap> onOrdinaryScreen = loader.load(file.toStdString(), 1);
    QVERIFY(onOrdinaryScreen);
    QCOMPARE(pixelsOf(*onOrdinaryScreen), ordinary);

    // A dense screen shows the ordinary picture, however often it is asked
    // for (a spin asks twenty times a second), with one warning in all.
    QTest::ignoreMessage(QtWarningMsg, warningAbout(sharperName));
    const ProcessMemory before = ProcessMemory::now();
    for (int load = 0; load < 3; ++load) {
        const std::optional<QPixmap> onDenseScreen = loader.load(file.toStdString(), 2);
        QVERIFY(onDenseScreen);
        QCOMPARE(onDenseScreen->devicePixelRatio(), 1.0);
        QCOMPARE(pixelsOf(*onDenseScreen), ordinary);
    }
    const ProcessMemory after = ProcessMemory::now();
    QVERIFY(fatal_.messages.isEmpty());
    QVERIFY2(after.peakMappedKb - before.peakMappedKb < MemoryGrowthLimitKb,
             qPrintable(QStringLiteral("mapped %1 KiB more").arg(after.peakMappedKb - before.peakMappedKb)));
}

// A whole picture of another size would change the window's layout.
void SharperPicturesTest::sharperPictureOfAnotherSizeFallsBack()
{
    const QString file = fileNameOf(AssetFiles::Pela);
    const QString sharperName = sharperNameOf(file);
    QVERIFY(QFile::remove(sharperName));
    QVERIFY(QFile::copy(file, sharperName));
    const PictureLoader loader(fatal_);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("\"pela@2x\\.gif\".*: it is 70 x 90 pixels "
                                                                         "instead of 140 x 180\\.")));
    const std::optional<QPixmap> shown = loader.load(AssetFiles::Pela, 2);
    QVERIFY(shown);
    QCOMPARE(shown->devicePixelRatio(), 1.0);
    QCOMPARE(pixelsOf(*shown), pixelsOf(file));
    QVERIFY(fatal_.messages.isEmpty());
}

// Qt's reader shows whatever part of a picture is there, so every possible
// cut of a sharper picture is tried.
void SharperPicturesTest::sharperPictureCutShortAnywhereFallsBack()
{
    const QString sharperName = sharperNameOf(fileNameOf(AssetFiles::Gruno));
    const qint64 wholeSize = QFileInfo(sharperName).size();
    const QImage ordinary = pixelsOf(fileNameOf(AssetFiles::Gruno));
    const PictureLoader loader(fatal_);
    QTest::ignoreMessage(QtWarningMsg, warningAbout(sharperName));

    // Shortened a byte at a time from the end, which is quicker for the
    // file system than writing each cut anew.
    for (qint64 length = wholeSize - 1; length >= 0; --length) {
        QVERIFY(QFile::resize(sharperName, length));
        const std::optional<QPixmap> shown = loader.load(AssetFiles::Gruno, 2);
        QVERIFY(shown);
        if (shown->devicePixelRatio() != 1.0 || pixelsOf(*shown) != ordinary)
            QFAIL(qPrintable(QStringLiteral("the first %1 of %2 bytes made a picture").arg(length).arg(wholeSize)));
    }
    QVERIFY(fatal_.messages.isEmpty());
}

// The game must run the same on every screen: a folder that works on a dense
// screen works on an ordinary one.
void SharperPicturesTest::ordinaryPictureIsRequiredOnDenseScreensToo()
{
    QVERIFY(QFile::remove(fileNameOf(AssetFiles::Tuppet)));
    const PictureLoader loader(fatal_);
    QVERIFY(!loader.load(AssetFiles::Tuppet, 2));
    QCOMPARE(fatal_.messages.size(), 1);
    QVERIFY2(fatal_.messages.front().startsWith(QStringLiteral("The picture \"tuppet.gif\" could not be loaded")),
             qPrintable(fatal_.messages.front()));
}

void SharperPicturesTest::windowArtComesInBothDensities_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("main background") << QStringLiteral("main-background") << QSize(500, 380);
    QTest::newRow("About background") << QStringLiteral("about-background") << QSize(300, 200);
    QTest::newRow("first reel face") << QStringLiteral("reel-start") << QSize(70, 90);
    QTest::newRow("first PULL! face") << QStringLiteral("pull-start") << QSize(200, 50);
    QTest::newRow("About icon") << QStringLiteral("about-icon") << QSize(32, 32);
}

void SharperPicturesTest::windowArtComesInBothDensities()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const QString ordinary = QStringLiteral(":/art/%1.png").arg(name);
    const QString sharper = QStringLiteral(":/art/%1@2x.png").arg(name);
    QCOMPARE(QImage(sharper).size(), size * 2);

    WindowArt art(ordinary);
    // Asked for again as the window moves between screens of either density.
    for (const auto &[ratio, file] : {std::pair{1.0, ordinary}, {2.0, sharper}, {1.25, sharper}, {1.0, ordinary}}) {
        const QPixmap &picture = art.at(ratio);
        QCOMPARE(picture.deviceIndependentSize(), QSizeF(size));
        QCOMPARE(pixelsOf(picture), pixelsOf(file));
    }
}

void SharperPicturesTest::windowIconsOfferBothDensities_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("main window") << QStringLiteral("window-icon");
    QTest::newRow("About window") << QStringLiteral("about-icon");
}

void SharperPicturesTest::windowIconsOfferBothDensities()
{
    QFETCH(QString, name);
    const QIcon icon = WindowArt(QStringLiteral(":/art/%1.png").arg(name)).icon();
    const QSize size(32, 32);
    QCOMPARE(pixelsOf(icon.pixmap(size, 1.0)), pixelsOf(QStringLiteral(":/art/%1.png").arg(name)));
    QCOMPARE(pixelsOf(icon.pixmap(size, 2.0)), pixelsOf(QStringLiteral(":/art/%1@2x.png").arg(name)));
}

QTEST_MAIN(SharperPicturesTest)
#include "tst_sharperpictures.moc"
