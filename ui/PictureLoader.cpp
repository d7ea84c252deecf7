// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureLoader.h"

#include "AssetFiles.h"
#include "FatalErrorReporter.h"
#include "GifBlocks.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QImageReader>
#include <QLoggingCategory>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// QT_LOGGING_RULES="quorvels.pictures.warning=false" silences them.
Q_LOGGING_CATEGORY(pictureCategory, "quorvels.pictures")

// The most a picture may take decoded, and so the most its file may hold
// (a GIF's pixels are smaller packed than decoded). The largest picture
// the game has, the main window's background at twice the density, takes
// 3 MiB. Qt's own limit, 128 MiB under Qt 6.4 and 256 MiB under 6.8, would
// let a damaged GIF that claims 8192 x 8192 pixels take 256 MiB.
constexpr int MostMebibytes = 8;
constexpr qsizetype MostBytes = qsizetype(MostMebibytes) << 20;

// Fills `bytes` with the whole of a file, or says why it cannot; a file
// longer than any picture is not read at all. The reels read three
// pictures 20 times a second, so this is the plain open, size, read and
// close, into a buffer that is used again, without a QFile's objects and
// buffers around them.
bool readWhole(const char *name, QByteArray &bytes, QString &problem)
{
    const int file = ::open(name, O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        problem = qt_error_string(errno);
        return false;
    }
    struct stat status {};
    if (::fstat(file, &status) != 0) {
        problem = qt_error_string(errno);
    } else if (status.st_size > MostBytes) {
        problem = qt_error_string(EFBIG);
    } else {
        // A byte more than the file holds, so that one read that stops at
        // the size it had is its end, and a file that grew meanwhile is
        // seen to be longer and read on to its end, or to the most a
        // picture may hold.
        const qsizetype sizeSeen = qsizetype(status.st_size);
        bytes.resize(sizeSeen + 1);
        qsizetype filled = 0;
        for (;;) {
            if (filled == bytes.size()) {
                if (filled > MostBytes) {
                    problem = qt_error_string(EFBIG);
                    break;
                }
                bytes.resize(std::min(2 * bytes.size(), MostBytes + 1));
            }
            const ssize_t got = ::read(file, bytes.data() + filled, std::size_t(bytes.size() - filled));
            if (got > 0) {
                filled += got;
                if (filled == sizeSeen)
                    break;
            } else if (got == 0) {
                break;
            } else if (errno != EINTR) {
                problem = qt_error_string(errno);
                break;
            }
        }
        bytes.truncate(filled);
    }
    ::close(file);
    return problem.isEmpty();
}

QString folder()
{
    return QDir::toNativeSeparators(QDir::currentPath());
}

} // namespace

PictureLoader::PictureLoader(FatalErrorReporter &fatal)
    : fatal_(fatal)
{
    // Qt's readers hold one limit for the whole program, and refuse before
    // they decode: nothing the game reads is larger.
    QImageReader::setAllocationLimit(MostMebibytes);
}

std::optional<QPixmap> PictureLoader::load(std::string_view fileName, qreal devicePixelRatio) const
{
    const Reading ordinary = read(std::string(fileName), 1);
    if (ordinary.picture.isNull()) {
        //: The fatal error's message box: %1 is a picture's file name, %2 the folder, %3 why it failed.
        fatal_.reportFatal(QCoreApplication::translate("PictureLoader",
                                                       "The picture \"%1\" could not be loaded from the folder %2: %3.\n"
                                                       "The game cannot go on without it and will close.")
                               .arg(QString::fromUtf8(fileName), folder(), ordinary.problem));
        return std::nullopt;
    }
    if (const int density = AssetFiles::pictureDensityFor(devicePixelRatio); density > 1) {
        const std::string sharperName = AssetFiles::pictureNameAt(fileName, density);
        const Reading sharper = read(sharperName, density, ordinary.picture.size() * density);
        if (!sharper.picture.isNull())
            return sharper.picture;
        warnOnce(QString::fromStdString(sharperName), sharper.problem);
    }
    return ordinary.picture;
}

PictureLoader::Reading PictureLoader::read(const std::string &name, int ratio, QSize requiredSize) const
{
    QString problem;
    if (!readWhole(name.c_str(), readBuffer_, problem))
        return {{}, problem};
    const QByteArray &bytes = readBuffer_;
    const auto wrongSize = [&](QSize size) {
        //: Why a picture could not be loaded, within the fatal error's message.
        return QCoreApplication::translate("PictureLoader", "it is %1 x %2 pixels instead of %3 x %4")
            .arg(size.width())
            .arg(size.height())
            .arg(requiredSize.width())
            .arg(requiredSize.height());
    };

    if (const auto known = decoded_.find(name); known != decoded_.end() && known->second.bytes == bytes) {
        if (requiredSize.isValid() && known->second.picture.size() != requiredSize)
            return {{}, wrongSize(known->second.picture.size())};
        return {known->second.picture, {}};
    }

    decoded_.erase(name);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // Qt would show the part of a cut-short picture that is there.
    if (!gifIsWhole(buffer) || !buffer.seek(0)) {
        //: Why a picture could not be loaded, within the fatal error's message.
        const QString cutShort = QCoreApplication::translate("PictureLoader", "it is not a whole GIF picture");
        return {{}, cutShort};
    }
    // A picture that only claims to be a GIF is as broken as a missing one,
    // so the reader is told the format instead of guessing it from the bytes.
    QImageReader reader(&buffer, "gif");
    reader.setAutoDetectImageFormat(false);
    if (requiredSize.isValid() && reader.size() != requiredSize)
        return {{}, wrongSize(reader.size())};
    const QImage image = reader.read();
    if (image.isNull())
        return {{}, reader.errorString()};
    QPixmap picture = QPixmap::fromImage(image);
    picture.setDevicePixelRatio(ratio);
    // A copy of its own, so the next read fills the buffer in place.
    decoded_.insert_or_assign(name, Decoded{QByteArray(bytes.constData(), bytes.size()), picture});
    return {picture, {}};
}

void PictureLoader::warnOnce(const QString &sharperName, const QString &problem) const
{
    if (warned_.contains(sharperName))
        return;
    warned_.insert(sharperName);
    qCWarning(pictureCategory,
              "The picture \"%s\" for screens of twice the density could not be loaded from the folder %s: %s. "
              "The game shows the ordinary picture in its place.",
              qPrintable(sharperName), qPrintable(folder()), qPrintable(problem));
}
