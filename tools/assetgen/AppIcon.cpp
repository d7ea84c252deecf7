// SPDX-License-Identifier: GPL-3.0-or-later

#include "AppIcon.h"

#include "ArtStyle.h"
#include "Canvas.h"
#include "CreatureArt.h"

#include <QBuffer>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <stdexcept>

namespace AppIcon {

namespace {

constexpr int svgSide = 256;
constexpr int supersampling = 8;
// The part of Gruno's reel frame that holds him, sparkles and all.
const QRectF grunoBounds(3, 6, 64, 80);

void paint(QPainter &painter, qreal side)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal margin = side / 16;
    const QRectF tile(margin, margin, side - 2 * margin, side - 2 * margin);
    QLinearGradient sky(tile.topLeft(), tile.bottomLeft());
    sky.setColorAt(0, QColor(0xa6, 0xd0, 0xff));
    sky.setColorAt(1, QColor::fromRgba(ArtStyle::panelRim));
    painter.setPen(QPen(QColor::fromRgba(ArtStyle::ink), std::max(1.0, side / 40)));
    painter.setBrush(sky);
    painter.drawRoundedRect(tile, side * 0.2, side * 0.2);

    const qreal scale = side * 0.92 / grunoBounds.height();
    painter.save();
    painter.translate(side / 2, side * 0.5);
    painter.scale(scale, scale);
    painter.translate(-grunoBounds.center());
    CreatureArt::paint(painter, SymbolCode::Gruno);
    painter.restore();
}

// An outline as Qt 6.4 and 6.8 write it: Qt 6.11 ends one that the
// painter closed with "Z", where they end it at its first point with none.
QString outlineInSteadyForm(const QString &outline)
{
    static const QRegularExpression closing(QStringLiteral(R"(\s*Z\s*)"));
    return QString(outline).replace(closing, QStringLiteral(" ")).trimmed();
}

// Qt's SVG writer lays out its tags a little differently from one release
// to the next (Qt 6.8 writes one space fewer in the root element's), so
// its document is written out again by the XML writer: the same elements,
// attributes and text, in the same form on every release. Names are
// written as they stand, so that no namespace gains a prefix.
QByteArray inSteadyForm(const QByteArray &document)
{
    QXmlStreamReader reader(document);
    QByteArray steady;
    QXmlStreamWriter writer(&steady);
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartDocument:
            writer.writeStartDocument(reader.documentVersion().toString(), reader.isStandaloneDocument());
            writer.writeCharacters(QStringLiteral("\n"));
            break;
        case QXmlStreamReader::StartElement:
            writer.writeStartElement(reader.qualifiedName().toString());
            for (const QXmlStreamNamespaceDeclaration &declaration : reader.namespaceDeclarations()) {
                const QString prefix = declaration.prefix().toString();
                writer.writeAttribute(prefix.isEmpty() ? QStringLiteral("xmlns") : QStringLiteral("xmlns:") + prefix,
                                      declaration.namespaceUri().toString());
            }
            for (const QXmlStreamAttribute &attribute : reader.attributes()) {
                const QString name = attribute.qualifiedName().toString();
                const QString value = attribute.value().toString();
                writer.writeAttribute(name, name == QLatin1String("d") ? outlineInSteadyForm(value) : value);
            }
            break;
        case QXmlStreamReader::EndElement:
            writer.writeEndElement();
            break;
        case QXmlStreamReader::Characters:
            writer.writeCharacters(reader.text().toString());
            break;
        case QXmlStreamReader::EndDocument:
            writer.writeCharacters(QStringLiteral("\n"));
            break;
        default:
            writer.writeCurrentToken(reader);
            break;
        }
    }
    if (reader.hasError())
        throw std::runtime_error("the SVG writer's document cannot be read back: " + reader.errorString().toStdString());
    return steady;
}

} // namespace

QImage image(int side)
{
    // Drawn large and shrunk by averaging, so that small icons get fine
    // outlines rather than one-pixel lines that swamp the colours.
    const int drawnSide = side * supersampling;
    QImage picture(drawnSide, drawnSide, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    paint(painter, drawnSide);
    painter.end();
    return straightAlpha(picture.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

QByteArray svg()
{
    QBuffer document;
    QSvgGenerator generator;
    generator.setOutputDevice(&document);
    generator.setSize(QSize(svgSide, svgSide));
    generator.setViewBox(QRect(0, 0, svgSide, svgSide));
    generator.setTitle(QStringLiteral("The Quorvels Slot Machine"));
    generator.setDescription(QStringLiteral("Gruno, the golden jackpot creature, on a blue tile"));
    QPainter painter(&generator);
    paint(painter, svgSide);
    painter.end();
    return inSteadyForm(document.data());
}

} // namespace AppIcon
