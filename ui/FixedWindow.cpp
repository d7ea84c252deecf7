// SPDX-License-Identifier: GPL-3.0-or-later

#include "FixedWindow.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QTimer>

FixedWindow::FixedWindow(const QString &title, const QString &iconArt, const QString &backgroundArt,
                         QSize size)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                           | Qt::MSWindowsFixedSizeDialogHint),
      background_(backgroundArt)
{
    setWindowTitle(title);
    // The windows are pictures of a machine, their art and controls laid
    // out to match: a right-to-left language does not mirror them.
    setLayoutDirection(Qt::LeftToRight);
    setWindowIcon(WindowArt(iconArt).icon());
    setFixedSize(size);
    setAttribute(Qt::WA_DeleteOnClose);
    // The window's own area goes in the middle of the screen's free area;
    // its frame, known only once the window system has drawn it, goes round
    // that.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, size, screen->availableGeometry()));
}

// A rectangle at a time: under a clip of one rectangle Qt copies the
// background's lines straight across, where through the whole region at
// once (the window less its opaque pictures) it would blend it span by span,
// spread over worker threads it starts for the purpose.
void FixedWindow::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QPixmap &background = background_.at(devicePixelRatioF());
    for (const QRect &piece : event->region()) {
        painter.setClipRect(piece);
        painter.drawPixmap(0, 0, background);
    }
}

void FixedWindow::stopTimers()
{
    for (QTimer *timer : findChildren<QTimer *>())
        timer->stop();
}

void FixedWindow::closeEvent(QCloseEvent *event)
{
    stopTimers();
    event->accept();
}

void FixedWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // A fixed window has nothing to show on the whole screen, yet a desktop
    // may maximize it all the same: GNOME does when asked from the title
    // bar Qt draws for Wayland windows, which always offers maximize, and
    // moves the window into the corner. Once the desktop has said so, the
    // window asks to be restored to its place.
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMaximized)) {
        QMetaObject::invokeMethod(this, [this] { setWindowState(windowState() & ~Qt::WindowMaximized); },
                                  Qt::QueuedConnection);
    }
}
