// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameFonts.h"
#include "TransparentLabel.h"

#include <QPicture>
#include <QTest>

// The window's lines of text skip repaints that miss their glyphs; a
// repaint that touches a glyph must still draw it.
class TransparentLabelTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyRowAndColumnRepaintsAsTheWholeLabel_data();
    void everyRowAndColumnRepaintsAsTheWholeLabel();
    void aRepaintBesideTheGlyphsDrawsNothing();
};

namespace {

// The label as the window sets its lines up.
void setUp(TransparentLabel &label, const QFont &font, QSize size)
{
    label.setFont(font);
    label.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label.resize(size);
}

// The label drawn in the part of it a repaint covers, in place; Qt's own
// strip repaints the same way.
QImage rendered(TransparentLabel &label, const QRect &strip)
{
    QImage image(label.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    label.render(&image, strip.topLeft(), strip, QWidget::DrawChildren);
    return image;
}

} // namespace

void TransparentLabelTest::everyRowAndColumnRepaintsAsTheWholeLabel_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("size");

    // The message line, whose top row the reels repaint, with capitals,
    // descenders and punctuation; the displays in their heavy face.
    const QSize messageLine(217, 25);
    QTest::newRow("spinning") << GameFonts::sansSerif(12, true) << QStringLiteral("Spinning") << messageLine;
    QTest::newRow("jackpot win") << GameFonts::sansSerif(12, true) << QStringLiteral("Triple Grunos! Jackpot!")
                                 << messageLine;
    QTest::newRow("pelas") << GameFonts::sansSerif(12, true) << QStringLiteral("Triple Pelas! ") << messageLine;
    QTest::newRow("loss") << GameFonts::sansSerif(12, true) << QStringLiteral("You lose!") << messageLine;
    QTest::newRow("credits") << GameFonts::black(18) << QStringLiteral("1098") << QSize(201, 33);
    QTest::newRow("caption") << GameFonts::sansSerif(9.75) << QStringLiteral("Place Your Bets:") << QSize(105, 17);
}

void TransparentLabelTest::everyRowAndColumnRepaintsAsTheWholeLabel()
{
    QFETCH(QFont, font);
    QFETCH(QString, text);
    QFETCH(QSize, size);
    TransparentLabel label(text, nullptr);
    setUp(label, font, size);
    const QImage whole = rendered(label, label.rect());
    QImage blank(size, QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::transparent);
    QVERIFY(whole != blank);

    for (int y = 0; y < size.height(); ++y) {
        const QImage row = rendered(label, QRect(0, y, size.width(), 1));
        QVERIFY2(row.copy(0, y, size.width(), 1) == whole.copy(0, y, size.width(), 1),
                 qPrintable(QStringLiteral("row %1 differs").arg(y)));
    }
    for (int x = 0; x < size.width(); ++x) {
        const QImage column = rendered(label, QRect(x, 0, 1, size.height()));
        QVERIFY2(column.copy(x, 0, 1, size.height()) == whole.copy(x, 0, 1, size.height()),
                 qPrintable(QStringLiteral("column %1 differs").arg(x)));
    }
}

// What the reels cost while they turn: the message line's top row, above
// the capitals of "Spinning", is repainted without laying the text out, as
// if the line were empty.
void TransparentLabelTest::aRepaintBesideTheGlyphsDrawsNothing()
{
    const auto recorded = [](const QString &text, int row) {
        TransparentLabel label(text, nullptr);
        setUp(label, GameFonts::sansSerif(12, true), {217, 25});
        QPicture picture;
        label.render(&picture, {}, QRect(0, row, 217, 1), QWidget::DrawChildren);
        return int(picture.size());
    };
    const int nothing = recorded(QString(), 0);

    QCOMPARE(recorded(QStringLiteral("Spinning"), 0), nothing);
    QVERIFY(recorded(QStringLiteral("Spinning"), 10) > nothing);
}

QTEST_MAIN(TransparentLabelTest)
#include "tst_transparentlabel.moc"
