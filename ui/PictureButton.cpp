// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureButton.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

// The focus ring's width, in the window's own pixels: whole device pixels
// on screens of one and of twice the density.
constexpr int FocusRingWidth = 2;

} // namespace

PictureButton::PictureButton(QWidget *parent)
    : QAbstractButton(parent)
{
    // Only the keyboard moves the focus to it; a click leaves it where it was.
    setFocusPolicy(Qt::TabFocus);
}

void PictureButton::setPixmap(const QPixmap &pixmap)
{
    pixmap_ = pixmap;
    if (const QSize size = pixmap.deviceIndependentSize().toSize(); size != this->size())
        resize(size);
    update();
}

void PictureButton::followKey(const QKeyEvent &key)
{
    QKeyEvent space(key.type(), Qt::Key_Space, key.modifiers(), QStringLiteral(" "), key.isAutoRepeat());
    if (key.type() == QEvent::KeyPress)
        keyPressEvent(&space);
    else
        keyReleaseEvent(&space);
}

// The ring lies over the picture's outer edge, so the button keeps its size
// and place, and it looks as it always did without the focus.
void PictureButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, pixmap_);
    if (!hasFocus())
        return;
    // Four bands rather than a stroked outline: whole pixels at any density.
    const QColor ring = palette().color(QPalette::Highlight);
    const int w = width();
    const int h = height();
    painter.fillRect(0, 0, w, FocusRingWidth, ring);
    painter.fillRect(0, h - FocusRingWidth, w, FocusRingWidth, ring);
    painter.fillRect(0, FocusRingWidth, FocusRingWidth, h - 2 * FocusRingWidth, ring);
    painter.fillRect(w - FocusRingWidth, FocusRingWidth, FocusRingWidth, h - 2 * FocusRingWidth, ring);
}

// Any mouse button presses the button down and lets it up, as the faces of
// PULL! show; only the left one clicks, as on every Qt button.
void PictureButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        return QAbstractButton::mousePressEvent(event);
    event->accept();
    if (!isDown()) {
        setDown(true);
        Q_EMIT pressed();
    }
}

void PictureButton::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasDown = isDown();
    if (event->button() == Qt::LeftButton) {
        QAbstractButton::mouseReleaseEvent(event);
        // Let go off the button with no move in between, Qt's button comes
        // up without a word of it; a move off it would have said so.
        if (wasDown && !isDown() && !hitButton(event->position().toPoint()))
            Q_EMIT released();
        return;
    }
    event->accept();
    if (wasDown && !(event->buttons() & Qt::LeftButton)) {
        setDown(false);
        Q_EMIT released();
    }
}
