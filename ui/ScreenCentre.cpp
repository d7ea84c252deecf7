#include "ScreenCentre.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

void centreOnScreen(QWidget &window)
{
    // The window's own area goes in the middle; its frame, known only once
    // the window system has drawn it, goes round that.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window.setGeometry(QStyle::alignedRect(window.layoutDirection(), Qt::AlignCenter,
                                               window.size(), screen->availableGeometry()));
}
