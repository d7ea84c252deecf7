// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractButton>
#include <QPixmap>

class QKeyEvent;

// A button that is a picture, shown at its own size from its top-left
// corner, with a ring in the desktop's highlight colour over the picture's
// edge while it has the focus. Qt's button does the rest: pressed, released
// and clicked from the left mouse button and from Space, a held key's
// repeats left alone, no click from a press let go off the button, and the
// button's role and press action for assistive tools.
class PictureButton final : public QAbstractButton {
    Q_OBJECT

public:
    explicit PictureButton(QWidget *parent);

    QPixmap pixmap() const { return pixmap_; }
    void setPixmap(const QPixmap &pixmap);

    // Works the button with a key the window hands it, as Space works a
    // focused button: down when the key goes down, a click when it comes up.
    void followKey(const QKeyEvent &key);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPixmap pixmap_;
};
