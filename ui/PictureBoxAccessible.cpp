// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureBoxAccessible.h"

#include "PictureBox.h"

PictureBoxAccessible::PictureBoxAccessible(PictureBox *box)
    : QAccessibleWidget(box, box->kind() == PictureBox::Kind::Button ? QAccessible::Button
                                                                    : QAccessible::Graphic)
{
}

QAccessibleInterface *PictureBoxAccessible::create(const QString &, QObject *object)
{
    if (auto *box = qobject_cast<PictureBox *>(object))
        return new PictureBoxAccessible(box);
    return nullptr;
}

PictureBox *PictureBoxAccessible::box() const
{
    return static_cast<PictureBox *>(widget());
}

QStringList PictureBoxAccessible::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (box()->kind() == PictureBox::Kind::Button)
        names.prepend(pressAction());
    return names;
}

void PictureBoxAccessible::doAction(const QString &actionName)
{
    if (actionName == pressAction() && box()->kind() == PictureBox::Kind::Button)
        box()->press();
    else
        QAccessibleWidget::doAction(actionName);
}
