// SPDX-License-Identifier: GPL-3.0-or-later

#include "AssetFiles.h"
#include "AssetFolder.h"
#include "Damage.h"
#include "EventLog.h"
#include "MachineWindow.h"
#include "PictureButton.h"
#include "PictureLoader.h"
#include "ProcessMemory.h"
#include "RecordingFatalErrors.h"
#include "RecordingSoundPlayer.h"
#include "ReelPictures.h"
#include "ShowPicture.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTest>

#include <memory>

// Every picture the game reads, damaged in every way we know of, shown
// through the control that needs it: the player must get one clear message
// that names the file and its folder, the control must keep the picture it
// had, and nothing may try to hold a huge picture in memory.
class DamagedPicturesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void damagedPictureIsReportedAndNothingChanges_data();
    void damagedPictureIsReportedAndNothingChanges();
    void pictureCutShortAnywhereIsRefused();
    void fileReplacedBetweenFramesShowsAtTheNext_data();
    void fileReplacedBetweenFramesShowsAtTheNext();

private:
    struct Shown {
        QImage before;
        QImage after;
        QRect geometryBefore;
        QRect geometryAfter;
        ProcessMemory memoryBefore;
        ProcessMemory memoryAfter;
    };
    void showOnAReel(const QString &file, Shown &shown);
    void showOnPull(const QString &file, Shown &shown);

    std::unique_ptr<AssetFolder> folder_;
    RecordingFatalErrors fatal_;
};

namespace {

// Decoding one 70 x 90 picture takes a few hundred kibibytes at most; a
// reader that set out to hold a claimed 8192 x 8192 picture would map 256 MiB.
constexpr qint64 MemoryGrowthLimitKb = 32 * 1024;

// What a reel or PULL! shows.
template<typename Picture>
QImage imageOf(const Picture &shown)
{
    return shown.pixmap().toImage();
}

// The creature whose picture the file is.
SymbolCode creatureIn(const QString &file)
{
    for (int code = 1; code <= 6; ++code) {
        const auto creature = static_cast<SymbolCode>(code);
        if (file == QLatin1String(AssetFiles::pictureOf(creature).data()))
            return creature;
    }
    return SymbolCode::None;
}

} // namespace

void DamagedPicturesTest::init()
{
    folder_ = std::make_unique<AssetFolder>();
    QVERIFY(folder_->copyAssets({QStringLiteral("*.gif")}));
    QVERIFY(QDir::setCurrent(folder_->path()));
    fatal_.messages.clear();
}

void DamagedPicturesTest::cleanup()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        delete window;
    QVERIFY(QDir::setCurrent(QDir::tempPath()));
    folder_.reset();
}

void DamagedPicturesTest::damagedPictureIsReportedAndNothingChanges_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<Damage>("damage");
    const Damage damages[]{Damage::Missing, Damage::Empty, Damage::CutInHalf,
                           Damage::RandomBytes, Damage::OtherFormat, Damage::EnormousSize,
                           Damage::LargeSize, Damage::ModestSize, Damage::LargeScreen,
                           Damage::TrailingBytes};
    for (const std::string_view name : AssetFiles::All) {
        const QString file = QString::fromLatin1(name);
        if (!file.endsWith(QLatin1String(".gif")))
            continue;
        for (const Damage damage : damages)
            QTest::addRow("%s %s", qPrintable(file), qPrintable(describe(damage))) << file << damage;
    }
}

void DamagedPicturesTest::damagedPictureIsReportedAndNothingChanges()
{
    QFETCH(QString, file);
    QFETCH(Damage, damage);
    QVERIFY(damageFile(file, damage));

    const bool pullFace = file == QLatin1String(AssetFiles::PullPressed.data())
        || file == QLatin1String(AssetFiles::PullReleased.data());
    Shown shown;
    if (pullFace)
        showOnPull(file, shown);
    else
        showOnAReel(file, shown);
    if (QTest::currentTestFailed())
        return;

    QCOMPARE(fatal_.messages.size(), 1);
    const QString &message = fatal_.messages.front();
    QVERIFY2(message.contains(QLatin1Char('"') + file + QLatin1Char('"')), qPrintable(message));
    QVERIFY2(message.contains(QDir::toNativeSeparators(folder_->path())), qPrintable(message));

    QCOMPARE(shown.after, shown.before);
    QCOMPARE(shown.geometryAfter, shown.geometryBefore);

    const qint64 mappedGrowth = shown.memoryAfter.peakMappedKb - shown.memoryBefore.peakMappedKb;
    const qint64 residentGrowth =
        shown.memoryAfter.peakResidentKb - shown.memoryBefore.peakResidentKb;
    QVERIFY(shown.memoryBefore.peakMappedKb > 0);
    QVERIFY2(mappedGrowth < MemoryGrowthLimitKb,
             qPrintable(QStringLiteral("mapped %1 KiB more").arg(mappedGrowth)));
    QVERIFY2(residentGrowth < MemoryGrowthLimitKb,
             qPrintable(QStringLiteral("held %1 KiB more").arg(residentGrowth)));
}

// Qt's reader shows whatever part of a picture is there, so every possible
// cut is tried, not only the one in the middle.
void DamagedPicturesTest::pictureCutShortAnywhereIsRefused()
{
    const QString file = QString::fromLatin1(AssetFiles::Gruno);
    QFile original(file);
    QVERIFY(original.open(QIODevice::ReadOnly));
    const QByteArray whole = original.readAll();
    original.close();
    PictureLoader loader(fatal_);
    QVERIFY(loader.load(AssetFiles::Gruno, 1));
    QVERIFY(fatal_.messages.isEmpty());

    for (qsizetype length = 0; length < whole.size(); ++length) {
        QVERIFY(original.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(original.write(whole.left(length)), length);
        original.close();
        QVERIFY2(!loader.load(AssetFiles::Gruno, 1),
                 qPrintable(QStringLiteral("the first %1 of %2 bytes made a picture")
                                .arg(length).arg(whole.size())));
    }
    QCOMPARE(fatal_.messages.size(), whole.size());
}

void DamagedPicturesTest::fileReplacedBetweenFramesShowsAtTheNext_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("ordinary screen") << 1.0;
    QTest::newRow("twice the density") << 2.0;
}

// The game keeps what it decoded only while the file's bytes stay the same:
// a new picture under the name shows at the next frame, and a damaged one is
// as fatal there as at the first.
void DamagedPicturesTest::fileReplacedBetweenFramesShowsAtTheNext()
{
    QFETCH(qreal, ratio);
    const auto fileFor = [ratio](std::string_view name) {
        return QString::fromStdString(AssetFiles::pictureNameAt(name, AssetFiles::pictureDensityFor(ratio)));
    };
    PictureLoader loader(fatal_);
    const auto frame = [&] { return loader.load(AssetFiles::Gruno, ratio); };

    const auto gruno = frame();
    QVERIFY(gruno);
    QCOMPARE(frame()->toImage(), gruno->toImage());

    const QString file = fileFor(AssetFiles::Gruno);
    QVERIFY(QFile::remove(file));
    QVERIFY(QFile::copy(fileFor(AssetFiles::Vorla), file));
    const auto replaced = frame();
    QVERIFY(replaced);
    QCOMPARE(replaced->toImage(), QImage(fileFor(AssetFiles::Vorla)).convertToFormat(replaced->toImage().format()));
    QCOMPARE(replaced->devicePixelRatio(), ratio);

    QVERIFY(damageFile(file, Damage::CutInHalf));
    const auto damaged = frame();
    if (ratio > 1) {
        // The sharper picture gives way to the ordinary one, which is whole.
        QVERIFY(damaged);
        QCOMPARE(damaged->devicePixelRatio(), 1.0);
        QVERIFY(fatal_.messages.isEmpty());
    } else {
        QVERIFY(!damaged);
        QCOMPARE(fatal_.messages.size(), 1);
        QVERIFY(fatal_.messages.front().contains(QStringLiteral("\"gruno.gif\"")));
    }
}

// The middle reel, as the stop would show the picture.
void DamagedPicturesTest::showOnAReel(const QString &file, Shown &shown)
{
    std::array<std::unique_ptr<QLabel>, 3> boxes;
    for (auto &box : boxes) {
        box = std::make_unique<QLabel>();
        showPicture(*box, QPixmap(QStringLiteral(":/art/reel-start.png")));
    }
    PictureLoader loader(fatal_);
    ReelPictures reels({boxes[0].get(), boxes[1].get(), boxes[2].get()}, loader);
    QLabel &middle = *boxes[1];
    const QString nameBefore = middle.accessibleName();

    shown.before = imageOf(middle);
    shown.geometryBefore = middle.geometry();
    shown.memoryBefore = ProcessMemory::now();
    reels.showStopped(2, creatureIn(file));
    shown.memoryAfter = ProcessMemory::now();
    shown.after = imageOf(middle);
    shown.geometryAfter = middle.geometry();
    // A screen reader must not hear of a creature that is not there.
    QCOMPARE(middle.accessibleName(), nameBefore);
}

// The PULL! button of a real window: pressed for one face, pressed and
// released for the other.
void DamagedPicturesTest::showOnPull(const QString &file, Shown &shown)
{
    EventLog sounds;
    auto *window = new MachineWindow(std::make_unique<RecordingSoundPlayer>(sounds), fatal_);
    window->show();
    auto *pull = window->findChild<PictureButton *>(QStringLiteral("pullButton"));
    const bool onRelease = file == QLatin1String(AssetFiles::PullReleased.data());

    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(pull);
    if (onRelease)
        QTest::mousePress(pull, Qt::LeftButton);
    QVERIFY(fatal_.messages.isEmpty());

    shown.before = imageOf(*pull);
    shown.geometryBefore = pull->geometry();
    shown.memoryBefore = ProcessMemory::now();
    if (onRelease)
        QTest::mouseRelease(pull, Qt::LeftButton);
    else
        QTest::mousePress(pull, Qt::LeftButton);
    shown.memoryAfter = ProcessMemory::now();
    shown.after = imageOf(*pull);
    shown.geometryAfter = pull->geometry();
}

QTEST_MAIN(DamagedPicturesTest)
#include "tst_damagedpictures.moc"
