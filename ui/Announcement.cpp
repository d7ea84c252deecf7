// SPDX-License-Identifier: GPL-3.0-or-later

#include "Announcement.h"

#include <QAccessibleWidget>

namespace {

QAccessibleInterface *notificationFor(const QString &, QObject *object)
{
    if (auto *announcement = qobject_cast<Announcement *>(object))
        return new QAccessibleWidget(announcement, QAccessible::Notification);
    return nullptr;
}

} // namespace

Announcement::Announcement(QWidget *parent)
    : QWidget(parent)
{
    // Qt keeps one of each factory, however often it is installed.
    QAccessible::installFactory(notificationFor);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void Announcement::setText(const QString &text)
{
    // Orca 43 speaks a notification as it comes into view, so there each
    // text comes into view afresh; Orca 51 says only "notification" of
    // that, and Orca 48 and 51 speak an announcement, which Qt 6.8 brought,
    // word for word. The accessibility tree holds the last text either way.
    hide();
    setAccessibleName(text);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(this, text);
    QAccessible::updateAccessibility(&announcement);
#else
    show();
#endif
}
