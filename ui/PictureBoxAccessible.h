// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

class PictureBox;

// What a screen reader learns of a picture: a reel is a graphic named for
// the creature it shows, PULL! and the About icon are buttons that press.
class PictureBoxAccessible final : public QAccessibleWidget {
public:
    explicit PictureBoxAccessible(PictureBox *box);

    static QAccessibleInterface *create(const QString &className, QObject *object);

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

private:
    PictureBox *box() const;
};
