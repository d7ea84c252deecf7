#include "PictureBox.h"

#include "PictureBoxAccessible.h"

#include <QAccessible>
#include <QMouseEvent>

PictureBox::PictureBox(Kind kind, QWidget *parent)
    : QLabel(parent), kind_(kind)
{
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(PictureBoxAccessible::create);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);
    setFocusPolicy(Qt::NoFocus);
}

void PictureBox::setPicture(const QPixmap &picture)
{
    setPixmap(picture);
    resize(picture.deviceIndependentSize().toSize());
}

void PictureBox::press()
{
    Q_EMIT pressed();
    Q_EMIT released();
    Q_EMIT clicked();
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    Q_EMIT pressed();
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    Q_EMIT released();
    // An ordinary click: the left button, let go over the picture.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}
