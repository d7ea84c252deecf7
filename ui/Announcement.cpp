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
    // Screen readers speak a notification as it comes into view, so each
    // text comes into view afresh.
    hide();
    setAccessibleName(text);
    show();
}
