#include "PictureLoader.h"

#include "AssetFiles.h"
#include "FatalErrorReporter.h"
#include "GifBlocks.h"

#include <QDir>
#include <QFile>
#include <QImageReader>

namespace {

struct Reading {
    QImage picture;
    QString problem;
};

// Reads a whole GIF picture, or says why it cannot. A picture that must have
// a known size is refused unread when it claims another.
Reading readGif(const QString &name, QSize requiredSize = {})
{
    QFile file(name);
    // A picture that only claims to be a GIF is as broken as a missing one,
    // so the reader is told the format instead of guessing it from the bytes.
    QImageReader reader(&file, "gif");
    reader.setAutoDetectImageFormat(false);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, file.errorString()};
    // Qt would show the part of a cut-short picture that is there.
    if (!gifIsWhole(file) || !file.seek(0))
        return {{}, QStringLiteral("it is not a whole GIF picture")};
    if (requiredSize.isValid() && reader.size() != requiredSize)
        return {{}, QStringLiteral("it is %1 x %2 pixels instead of %3 x %4")
                        .arg(reader.size().width())
                        .arg(reader.size().height())
                        .arg(requiredSize.width())
                        .arg(requiredSize.height())};
    QImage picture = reader.read();
    if (picture.isNull())
        return {{}, reader.errorString()};
    return {picture, {}};
}

QString folder()
{
    return QDir::toNativeSeparators(QDir::currentPath());
}

} // namespace

PictureLoader::PictureLoader(FatalErrorReporter &fatal)
    : fatal_(fatal)
{
}

std::optional<QPixmap> PictureLoader::load(std::string_view fileName, qreal devicePixelRatio) const
{
    const QString name = QString::fromUtf8(fileName);
    const Reading ordinary = readGif(name);
    if (ordinary.picture.isNull()) {
        fatal_.reportFatal(QStringLiteral("The picture \"%1\" could not be loaded from the folder %2: %3.\n"
                                          "The game cannot go on without it and will close.")
                               .arg(name, folder(), ordinary.problem));
        return std::nullopt;
    }
    if (AssetFiles::wantsDoubleDensity(devicePixelRatio)) {
        const QString sharperName = QString::fromStdString(AssetFiles::doubleDensityName(fileName));
        Reading sharper = readGif(sharperName, ordinary.picture.size() * 2);
        if (!sharper.picture.isNull()) {
            sharper.picture.setDevicePixelRatio(2);
            return QPixmap::fromImage(sharper.picture);
        }
        warnOnce(sharperName, sharper.problem);
    }
    return QPixmap::fromImage(ordinary.picture);
}

void PictureLoader::warnOnce(const QString &sharperName, const QString &problem) const
{
    if (warned_.contains(sharperName))
        return;
    warned_.insert(sharperName);
    qWarning("The picture \"%s\" for screens of twice the density could not be loaded from the folder %s: %s. "
             "The game shows the ordinary picture in its place.",
             qPrintable(sharperName), qPrintable(folder()), qPrintable(problem));
}
