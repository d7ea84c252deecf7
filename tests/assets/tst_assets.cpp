// SPDX-License-Identifier: GPL-3.0-or-later

#include "AssetFiles.h"
#include "SymbolCode.h"
#include "WavFile.h"
#include "WindowLayout.h"

#include <QColor>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

#include <cmath>
#include <cstdlib>

namespace {

const QString sourceDir = QStringLiteral(QUORVELS_SOURCE_DIR);
// Per channel, out of 255. Measured: a sharper picture shrunk differs from
// the ordinary one by under 1 (under 3.4 for the About icon, whose 16
// colours are chosen for each size apart), while a picture of another
// creature differs by over 30, and the right picture two pixels out of
// place by over 5.
constexpr double MeanDifferenceOfOneDrawing = 4.5;
const QString appIcon = QStringLiteral("ui/icons/hicolor/%1/apps/org.quorvels.SlotMachine.%2");

constexpr SymbolCode creatures[]{SymbolCode::Gruno, SymbolCode::Dovo, SymbolCode::Pela,
                                 SymbolCode::Vorla, SymbolCode::Tuppet, SymbolCode::Ogglesby};
// Every picture comes for ordinary screens and for screens of twice the
// density.
constexpr int ratios[]{1, 2};

// The name of a picture drawn for the ratio.
QString atRatio(const QString &name, int ratio)
{
    return QString::fromStdString(AssetFiles::pictureNameAt(name.toStdString(), ratio));
}

QString runTimeFile(std::string_view name, int ratio = 1)
{
    return atRatio(QStringLiteral("assets/") + QString::fromLatin1(name), ratio);
}

QString art(const char *name, int ratio = 1)
{
    return atRatio(QStringLiteral("ui/art/") + QLatin1String(name), ratio);
}

// The picture's pixels; an "@2x" file is not taken for half its size.
QImage load(const QString &relativePath)
{
    QImage picture(sourceDir + QLatin1Char('/') + relativePath);
    picture.setDevicePixelRatio(1);
    return picture;
}

int colourCount(const QImage &image)
{
    QSet<QRgb> colours;
    const QImage straight = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < straight.height(); ++y)
        for (int x = 0; x < straight.width(); ++x)
            colours.insert(straight.pixel(x, y));
    return int(colours.size());
}

// WCAG relative luminance of an sRGB colour.
double luminance(QRgb rgb)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}

double decibels(double sampleMagnitude)
{
    return 20 * std::log10(std::max(sampleMagnitude, 1.0) / 32768.0);
}

} // namespace

class AssetsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void picturesDecodeAtTheirSize_data();
    void picturesDecodeAtTheirSize();
    void creaturesAndPullFacesDiffer_data();
    void creaturesAndPullFacesDiffer();
    void firstFacesMatchTheFilesThatFollow_data();
    void firstFacesMatchTheFilesThatFollow();
    void sharperPicturesShowTheSameThing_data();
    void sharperPicturesShowTheSameThing();
    void controlsSitOnThePanelColour_data();
    void controlsSitOnThePanelColour();
    void blackTextReadsOnTheArtBehindIt_data();
    void blackTextReadsOnTheArtBehindIt();
    void scalableIconIsAnSvgDocument();
    void brandColoursAreTheArtsOwn();
    void soundsArePlayableAndEndQuietly_data();
    void soundsArePlayableAndEndQuietly();
};

void AssetsTest::picturesDecodeAtTheirSize_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("maxColours");

    const QSize reel(70, 90);
    const QSize pull(200, 50);
    const int anyCount = 1 << 24;
    for (const int ratio : ratios) {
        const auto row = [](const QString &file, const char *format, QSize size, int maxColours) {
            QTest::newRow(qPrintable(file)) << file << QByteArray(format) << size << maxColours;
        };
        for (const SymbolCode creature : creatures)
            row(runTimeFile(AssetFiles::pictureOf(creature), ratio), "gif", reel * ratio, 256);
        row(runTimeFile(AssetFiles::PullPressed, ratio), "gif", pull * ratio, 256);
        row(runTimeFile(AssetFiles::PullReleased, ratio), "gif", pull * ratio, 256);

        row(art("main-background.png", ratio), "png", QSize(500, 380) * ratio, anyCount);
        row(art("reel-start.png", ratio), "png", reel * ratio, 256);
        row(art("pull-start.png", ratio), "png", pull * ratio, 256);
        row(art("about-icon.png", ratio), "png", QSize(32, 32) * ratio, 16);
        row(art("window-icon.png", ratio), "png", QSize(32, 32) * ratio, 256);
        row(art("about-background.png", ratio), "png", QSize(300, 200) * ratio, anyCount);
    }
    for (const int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString file = appIcon.arg(QStringLiteral("%1x%1").arg(side), QStringLiteral("png"));
        QTest::newRow(qPrintable(file)) << file << QByteArray("png") << QSize(side, side) << anyCount;
    }
}

void AssetsTest::picturesDecodeAtTheirSize()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);
    QFETCH(int, maxColours);

    const QString path = sourceDir + QLatin1Char('/') + file;
    QFile raw(path);
    QVERIFY2(raw.open(QIODevice::ReadOnly), qPrintable(path + QStringLiteral(": ") + raw.errorString()));
    if (format == "gif")
        QCOMPARE(raw.read(6), QByteArray("GIF89a"));
    raw.close();

    QImageReader reader(path);
    QCOMPARE(reader.format(), format);
    QImage image = reader.read();
    image.setDevicePixelRatio(1);
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), size);
    QVERIFY2(colourCount(image) <= maxColours, qPrintable(QString::number(colourCount(image))));
}

void AssetsTest::creaturesAndPullFacesDiffer_data()
{
    QTest::addColumn<int>("ratio");
    for (const int ratio : ratios)
        QTest::addRow("at %d", ratio) << ratio;
}

// Catches one creature written over another's file, or both PULL! faces
// drawn the same.
void AssetsTest::creaturesAndPullFacesDiffer()
{
    QFETCH(int, ratio);
    QList<QImage> pictures;
    for (const SymbolCode creature : creatures)
        pictures.append(load(runTimeFile(AssetFiles::pictureOf(creature), ratio)).convertToFormat(QImage::Format_RGB32));
    for (qsizetype a = 0; a < pictures.size(); ++a)
        for (qsizetype b = a + 1; b < pictures.size(); ++b)
            QVERIFY2(pictures[a] != pictures[b], qPrintable(QStringLiteral("pictures %1 and %2 are the same").arg(a).arg(b)));

    const QImage pressed = load(runTimeFile(AssetFiles::PullPressed, ratio)).convertToFormat(QImage::Format_RGB32);
    const QImage released = load(runTimeFile(AssetFiles::PullReleased, ratio)).convertToFormat(QImage::Format_RGB32);
    QVERIFY(pressed != released);
}

void AssetsTest::firstFacesMatchTheFilesThatFollow_data()
{
    creaturesAndPullFacesDiffer_data();
}

// The built-in first faces are the same pictures the game later loads, so
// nothing jumps when the first spin stops on Gruno or the button is released.
void AssetsTest::firstFacesMatchTheFilesThatFollow()
{
    QFETCH(int, ratio);
    QCOMPARE(load(art("reel-start.png", ratio)).convertToFormat(QImage::Format_RGB32),
             load(runTimeFile(AssetFiles::Gruno, ratio)).convertToFormat(QImage::Format_RGB32));
    QCOMPARE(load(art("pull-start.png", ratio)).convertToFormat(QImage::Format_RGB32),
             load(runTimeFile(AssetFiles::PullReleased, ratio)).convertToFormat(QImage::Format_RGB32));
}

void AssetsTest::sharperPicturesShowTheSameThing_data()
{
    QTest::addColumn<QString>("file");
    for (const SymbolCode creature : creatures)
        QTest::newRow(AssetFiles::pictureOf(creature).data()) << runTimeFile(AssetFiles::pictureOf(creature));
    QTest::newRow("pressed PULL!") << runTimeFile(AssetFiles::PullPressed);
    QTest::newRow("released PULL!") << runTimeFile(AssetFiles::PullReleased);
    for (const char *name : {"main-background.png", "about-background.png", "about-icon.png", "window-icon.png"})
        QTest::newRow(name) << art(name);
}

// A sharper picture, shrunk to the ordinary size, is the ordinary picture
// but for the finer edges: catches a picture drawn for the wrong file, or
// out of place.
void AssetsTest::sharperPicturesShowTheSameThing()
{
    QFETCH(QString, file);
    const QImage ordinary = load(file).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage shrunk = load(atRatio(file, 2))
                              .convertToFormat(QImage::Format_ARGB32_Premultiplied)
                              .scaled(ordinary.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double total = 0;
    for (int y = 0; y < ordinary.height(); ++y)
        for (int x = 0; x < ordinary.width(); ++x) {
            const QRgb a = ordinary.pixel(x, y);
            const QRgb b = shrunk.pixel(x, y);
            total += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b))
                + std::abs(qAlpha(a) - qAlpha(b));
        }
    const double mean = total / (4.0 * ordinary.width() * ordinary.height());
    QVERIFY2(mean < MeanDifferenceOfOneDrawing, qPrintable(QStringLiteral("differs by %1 on average").arg(mean)));
}
void AssetsTest::controlsSitOnThePanelColour_data()
{
    QTest::addColumn<QRect>("control");
    QTest::addColumn<int>("ratio");
    for (const int ratio : ratios) {
        for (int bet = 1; bet <= 3; ++bet)
            QTest::addRow("bet %d at %d", bet, ratio) << WindowLayout::BetChoices[std::size_t(bet - 1)] << ratio;
        QTest::addRow("Sounds at %d", ratio) << WindowLayout::Sounds << ratio;
    }
}

// The bet buttons and the "Sounds" box are filled with the panel's blue; any
// other colour behind them on the background shows as a box round each
// control.
void AssetsTest::controlsSitOnThePanelColour()
{
    QFETCH(QRect, control);
    QFETCH(int, ratio);
    const QImage background = load(art("main-background.png", ratio));
    control = QRect(control.topLeft() * ratio, control.size() * ratio);
    for (int y = control.top(); y <= control.bottom(); ++y)
        for (int x = control.left(); x <= control.right(); ++x)
            if (background.pixel(x, y) != WindowLayout::PanelBlue)
                QFAIL(qPrintable(QStringLiteral("(%1, %2) is #%3").arg(x).arg(y).arg(background.pixel(x, y) & 0xffffff, 6, 16, QLatin1Char('0'))));
}

void AssetsTest::blackTextReadsOnTheArtBehindIt_data()
{
    QTest::addColumn<QString>("background");
    QTest::addColumn<QRect>("label");
    for (const int ratio : ratios) {
        const QString main = art("main-background.png", ratio);
        const auto row = [&main, ratio](const char *name, const QRect &label) {
            QTest::addRow("%s at %d", name, ratio) << main << QRect(label.topLeft() * ratio, label.size() * ratio);
        };
        row("message line", WindowLayout::Message);
        row("You Have", WindowLayout::YouHaveCaption);
        row("credits", WindowLayout::CreditsDisplay);
        row("Credits under them", WindowLayout::CreditsCaption);
        row("JACKPOT", WindowLayout::JackpotCaption);
        row("jackpot", WindowLayout::JackpotDisplay);
        row("Credits under it", WindowLayout::JackpotCreditsCaption);
        row("Place Your Bets:", WindowLayout::BetCaption);
    }
}

// The labels are transparent and drawn in black: everything behind the
// middle of each, where the letters fall, must be light enough to give
// black text a contrast of at least 7:1.
void AssetsTest::blackTextReadsOnTheArtBehindIt()
{
    QFETCH(QString, background);
    QFETCH(QRect, label);
    const QImage art = load(background);
    const int margin = label.height() / 5;
    const QRect letters = label.adjusted(0, margin, 0, -margin);
    for (int y = letters.top(); y <= letters.bottom(); ++y)
        for (int x = letters.left(); x <= letters.right(); ++x) {
            const double contrast = (luminance(art.pixel(x, y)) + 0.05) / 0.05;
            if (contrast < 7)
                QFAIL(qPrintable(QStringLiteral("contrast %1 at (%2, %3)").arg(contrast).arg(x).arg(y)));
        }
}

void AssetsTest::scalableIconIsAnSvgDocument()
{
    QFile file(sourceDir + QLatin1Char('/') + appIcon.arg(QStringLiteral("scalable"), QStringLiteral("svg")));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
    QXmlStreamReader xml(&file);
    QVERIFY(xml.readNextStartElement());
    QCOMPARE(xml.name(), QLatin1String("svg"));
    const QStringList viewBox = xml.attributes().value(QLatin1String("viewBox")).toString().split(QLatin1Char(' '));
    QCOMPARE(viewBox.size(), 4);
    QVERIFY(viewBox[2].toDouble() > 0 && viewBox[2] == viewBox[3]);
    while (!xml.atEnd())
        xml.readNext();
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
}

// Software centres show the game's card on its brand colours: for a light
// scheme the panel's blue, for a dark one the night sky where the backdrop
// begins, as the main window's background has them.
void AssetsTest::brandColoursAreTheArtsOwn()
{
    QFile metainfo(sourceDir + QStringLiteral("/packaging/org.quorvels.SlotMachine.metainfo.xml"));
    QVERIFY(metainfo.open(QIODevice::ReadOnly));
    QHash<QString, QColor> brand;
    QXmlStreamReader xml(&metainfo);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("color")
            && xml.attributes().value(QLatin1String("type")) == QLatin1String("primary")) {
            const QString scheme = xml.attributes().value(QLatin1String("scheme_preference")).toString();
            brand.insert(scheme, QColor(xml.readElementText()));
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(brand.size(), 2);

    QCOMPARE(brand.value(QStringLiteral("light")).rgb(), WindowLayout::PanelBlue);
    // The sky runs from the top-left corner down to the bottom-right one.
    const QImage background = load(art("main-background.png"));
    QCOMPARE(brand.value(QStringLiteral("dark")).name(), QColor(background.pixel(0, 0)).name());
}

void AssetsTest::soundsArePlayableAndEndQuietly_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("shortest");
    QTest::addColumn<double>("longest");
    QTest::newRow("spin") << runTimeFile(AssetFiles::SpinSound) << 1.3 << 1.5;
    QTest::newRow("win") << runTimeFile(AssetFiles::WinSound) << 0.9 << 1.2;
    QTest::newRow("bummer") << runTimeFile(AssetFiles::LoseSound) << 0.9 << 1.2;
}

void AssetsTest::soundsArePlayableAndEndQuietly()
{
    QFETCH(QString, file);
    QFETCH(double, shortest);
    QFETCH(double, longest);

    const WavFile wav(sourceDir + QLatin1Char('/') + file);
    QVERIFY2(wav.problem().isEmpty(), qPrintable(wav.problem()));
    QCOMPARE(wav.audioFormat(), 1);
    QCOMPARE(wav.channels(), 1);
    QCOMPARE(wav.sampleRate(), 44100);
    QCOMPARE(wav.bitsPerSample(), 16);
    QVERIFY2(wav.seconds() >= shortest && wav.seconds() <= longest, qPrintable(QString::number(wav.seconds())));

    const std::vector<std::int16_t> &samples = wav.samples();
    const auto peakOf = [&samples](std::size_t from, std::size_t to) {
        int peak = 0;
        for (std::size_t i = from; i < to; ++i)
            peak = std::max(peak, std::abs(int(samples[i])));
        return decibels(peak);
    };
    const std::size_t halfMillisecond = 22;
    const std::size_t quietEnd = 44100 * 18 / 100; // 180 ms

    const double peak = peakOf(0, samples.size());
    QVERIFY2(peak <= -1.0, qPrintable(QStringLiteral("peak %1 dBFS").arg(peak)));
    QVERIFY2(peak >= -6.0, qPrintable(QStringLiteral("only %1 dBFS at its loudest").arg(peak)));
    // Starting or stopping at full level clicks; the fades make both ends quiet.
    const double start = peakOf(0, halfMillisecond);
    QVERIFY2(start <= -30.0, qPrintable(QStringLiteral("starts at %1 dBFS").arg(start)));
    const double end = peakOf(samples.size() - quietEnd, samples.size());
    QVERIFY2(end <= -60.0, qPrintable(QStringLiteral("last 180 ms reach %1 dBFS").arg(end)));
}

QTEST_GUILESS_MAIN(AssetsTest)
#include "tst_assets.moc"
