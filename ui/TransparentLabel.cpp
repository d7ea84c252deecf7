// SPDX-License-Identifier: GPL-3.0-or-later

#include "TransparentLabel.h"

#include <QPaintEvent>
#include <QStyle>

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
    if (event->region().intersects(inkRect()))
        QLabel::paintEvent(event);
}

void TransparentLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        measured_ = false;
    QLabel::changeEvent(event);
}

// Where the text's glyphs fall, measured again only when the text, the box,
// the way it is laid out or the font changes. A label that wraps or breaks
// its text is drawn whole.
QRect TransparentLabel::inkRect()
{
    const QRect box = contentsRect();
    const int flags = int(QStyle::visualAlignment(layoutDirection(), alignment()))
        | (wordWrap() ? int(Qt::TextWordWrap) : 0);
    if (measured_ && measuredText_ == text() && measuredBox_ == box && measuredFlags_ == flags)
        return ink_;
    measured_ = true;
    measuredText_ = text();
    measuredBox_ = box;
    measuredFlags_ = flags;
    if (wordWrap() || measuredText_.contains(QLatin1Char('\n'))) {
        ink_ = rect();
        return ink_;
    }
    // The glyphs reach less far than their line, above all upwards, where
    // the reels end.
    const QFontMetrics metrics = fontMetrics();
    const QRect line = metrics.boundingRect(box, flags, measuredText_);
    ink_ = metrics.tightBoundingRect(measuredText_)
               .translated(line.left(), line.top() + metrics.ascent())
               .adjusted(-InkMargin, -InkMargin, InkMargin, InkMargin);
    return ink_;
}
