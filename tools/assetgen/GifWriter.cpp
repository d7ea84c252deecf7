// SPDX-License-Identifier: GPL-3.0-or-later

#include "GifWriter.h"

#include <gif_lib.h>

#include <memory>

namespace {

struct GifCloser {
    void operator()(GifFileType *gif) const
    {
        int error = 0;
        EGifCloseFile(gif, &error);
    }
};

struct ColourMapFreer {
    void operator()(ColorMapObject *map) const { GifFreeMapObject(map); }
};

// A GIF colour table holds a power of two entries, 2 at least.
int tableSizeFor(int colours)
{
    int size = 2;
    while (size < colours)
        size *= 2;
    return size;
}

QString describe(int error)
{
    return QString::fromUtf8(GifErrorString(error));
}

} // namespace

QString GifWriter::write(const QImage &indexed, const QString &fileName)
{
    if (indexed.format() != QImage::Format_Indexed8 || indexed.colorCount() > 256)
        return QStringLiteral("not a palette picture of at most 256 colours");

    const QList<QRgb> colours = indexed.colorTable();
    const int tableSize = tableSizeFor(int(colours.size()));
    std::unique_ptr<ColorMapObject, ColourMapFreer> colourMap(GifMakeMapObject(tableSize, nullptr));
    if (!colourMap)
        return QStringLiteral("out of memory");
    for (int entry = 0; entry < tableSize; ++entry) {
        const QRgb rgb = entry < colours.size() ? colours[entry] : qRgb(0, 0, 0);
        colourMap->Colors[entry] = GifColorType{GifByteType(qRed(rgb)), GifByteType(qGreen(rgb)), GifByteType(qBlue(rgb))};
    }

    int error = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(EGifOpenFileName(fileName.toLocal8Bit().constData(), false, &error));
    if (!gif)
        return describe(error);
    EGifSetGifVersion(gif.get(), true);
    if (EGifPutScreenDesc(gif.get(), indexed.width(), indexed.height(), 8, 0, colourMap.get()) == GIF_ERROR
        || EGifPutImageDesc(gif.get(), 0, 0, indexed.width(), indexed.height(), false, nullptr) == GIF_ERROR)
        return describe(gif->Error);
    for (int y = 0; y < indexed.height(); ++y) {
        // giflib takes the row as writable although it only reads it.
        QByteArray row(reinterpret_cast<const char *>(indexed.constScanLine(y)), indexed.width());
        if (EGifPutLine(gif.get(), reinterpret_cast<GifPixelType *>(row.data()), indexed.width()) == GIF_ERROR)
            return describe(gif->Error);
    }
    GifFileType *finished = gif.release();
    if (EGifCloseFile(finished, &error) == GIF_ERROR)
        return describe(error);
    return {};
}
