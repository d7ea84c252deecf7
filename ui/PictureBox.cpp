#include "PictureBox.h"

#include "PictureBoxAccessible.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

// The keys that press a button that has the focus.
bool isPressKey(const QKeyEvent *event)
{
    const int key = event->key();
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

PictureBox::PictureBox(Kind kind, QWidget *parent)
    : QLabel(parent), kind_(kind)
{
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(PictureBoxAccessible::create);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);
    // Only the keyboard moves the focus to a button; a click leaves it where it was.
    setFocusPolicy(kind == Kind::Button ? Qt::TabFocus : Qt::NoFocus);
}

void PictureBox::setPicture(const QPixmap &picture)
{
    setPixmap(picture);
    resize(picture.deviceIndependentSize().toSize());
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

// A held key repeats its press and release; the button stays down until
// the key comes up for good.
void PictureBox::keyPressEvent(QKeyEvent *event)
{
    if (kind_ != Kind::Button || !isPressKey(event))
        return QLabel::keyPressEvent(event);
    if (!event->isAutoRepeat())
        pushDown();
}

void PictureBox::keyReleaseEvent(QKeyEvent *event)
{
    if (kind_ != Kind::Button || !isPressKey(event))
        return QLabel::keyReleaseEvent(event);
    if (!event->isAutoRepeat())
        letUp(true);
}
