// SPDX-License-Identifier: GPL-3.0-or-later

#include "TransparentLabel.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

namespace {

// Antialiasing and hinting may touch a pixel beyond the outlines' bounds.
constexpr int InkMargin = 1;

} // namespace

TransparentLabel::TransparentLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
}

void TransparentLabel::paintEvent(QPaintEvent *event)
{
    const QRect ink = inkRect();
    if (!event->region().intersects(ink))
        return;
    if (drawnWhole())
        return QLabel::paintEvent(event);
    // As QLabel draws a line of plain text, the way its letters run, only
    // shifted where a script's ink would reach out of the box.
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    const int direction = text().isRightToLeft() ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight;
    style()->drawItemText(&painter, contentsRect().translated(0, shift_), drawingFlags() | direction, option.palette,
                          isEnabled(), text(), foregroundRole());
}

void TransparentLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        measured_ = false;
    QLabel::changeEvent(event);
}

bool TransparentLabel::drawnWhole() const
{
    return wordWrap() || text().contains(QLatin1Char('\n'));
}

int TransparentLabel::drawingFlags() const
{
    return int(QStyle::visualAlignment(layoutDirection(), alignment())) | (wordWrap() ? int(Qt::TextWordWrap) : 0);
}

// Where the text's glyphs fall, measured again only when the text, the box,
// the way it is laid out or the font changes. A label that wraps or breaks
// its text is drawn whole.
QRect TransparentLabel::inkRect()
{
    const QRect box = contentsRect();
    const int flags = drawingFlags();
    if (measured_ && measuredText_ == text() && measuredBox_ == box && measuredFlags_ == flags)
        return ink_;
    measured_ = true;
    measuredText_ = text();
    measuredBox_ = box;
    measuredFlags_ = flags;
    shift_ = 0;
    if (drawnWhole()) {
        ink_ = rect();
        return ink_;
    }
    // The glyphs reach less far than their line, above all upwards, where
    // the reels end.
    const QFontMetrics metrics = fontMetrics();
    const QRect line = metrics.boundingRect(box, flags, measuredText_);
    const QRect glyphs = metrics.tightBoundingRect(measuredText_).translated(line.left(), line.top() + metrics.ascent());
    // A script drawn taller than the Latin line it sits on (Devanagari's
    // vowel signs, a CJK face's) keeps its ink inside the box: moved down
    // from the top edge, or up from the bottom one, where the box has room.
    if (glyphs.top() < rect().top())
        shift_ = std::min(rect().top() - glyphs.top(), rect().bottom() - glyphs.bottom());
    else if (glyphs.bottom() > rect().bottom())
        shift_ = std::max(rect().bottom() - glyphs.bottom(), rect().top() - glyphs.top());
    ink_ = glyphs.translated(0, shift_).adjusted(-InkMargin, -InkMargin, InkMargin, InkMargin);
    return ink_;
}
