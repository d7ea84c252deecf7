// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureBox.h"

#include "PictureBoxAccessible.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

// The key that presses a button that has the focus; Enter is the window's.
bool isPressKey(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Space;
}

// The focus ring's width, in the window's own pixels: whole device pixels
// on screens of one and of twice the density.
constexpr int FocusRingWidth = 2;

} // namespace

PictureBox::PictureBox(Kind kind, QWidget *parent)
    : QLabel(parent), kind_(kind)
{
    // Qt keeps one of each factory, however often it is installed.
    QAccessible::installFactory(PictureBoxAccessible::create);
    // Only the keyboard moves the focus to a button; a click leaves it where it was.
    setFocusPolicy(kind == Kind::Button ? Qt::TabFocus : Qt::NoFocus);
}

void PictureBox::setPicture(const QPixmap &picture)
{
    // A picture that covers its whole box is drawn without the window's
    // background under it, so a new reel frame repaints that box alone.
    setAttribute(Qt::WA_OpaquePaintEvent, !picture.hasAlphaChannel());
    setPixmap(picture);
    // A resize, even to the same size, has Qt work out again which of the
    // window's parts hide others; the reels change picture 60 times a second.
    if (const QSize size = picture.deviceIndependentSize().toSize(); size != this->size())
        resize(size);
}

void PictureBox::pushDown()
{
    Q_EMIT pressed();
}

void PictureBox::letUp(bool click)
{
    Q_EMIT released();
    if (click)
        Q_EMIT clicked();
}

void PictureBox::press()
{
    pushDown();
    letUp(true);
}

void PictureBox::followKey(const QKeyEvent &key)
{
    if (key.isAutoRepeat())
        return;
    if (key.type() == QEvent::KeyPress)
        pushDown();
    else
        letUp(true);
}

// The ring lies over the picture's outer edge, so the button keeps its size
// and place, and it looks as it always did without the focus.
void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, pixmap());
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

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    pushDown();
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    // An ordinary click: the left button, let go over the picture.
    letUp(event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()));
}

void PictureBox::keyPressEvent(QKeyEvent *event)
{
    if (kind_ != Kind::Button || !isPressKey(event))
        return QLabel::keyPressEvent(event);
    followKey(*event);
}

void PictureBox::keyReleaseEvent(QKeyEvent *event)
{
    if (kind_ != Kind::Button || !isPressKey(event))
        return QLabel::keyReleaseEvent(event);
    followKey(*event);
}
