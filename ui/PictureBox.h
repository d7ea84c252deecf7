// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

class QKeyEvent;

// A picture shown at its own size, keeping its top-left corner, that tells
// when it goes down and comes up again under a mouse button or a key, and
// when that makes a click.
class PictureBox : public QLabel {
    Q_OBJECT

public:
    // A picture the player can click on is a button: Tab reaches it, Space
    // presses it, a ring shows when it has the focus, and assistive tools
    // know it as one.
    enum class Kind { Picture, Button };

    explicit PictureBox(Kind kind, QWidget *parent = nullptr);

    Kind kind() const { return kind_; }
    void setPicture(const QPixmap &picture);

    // A whole press at once, for assistive tools.
    void press();
    // A key that works the button, as Space does on a focused button and
    // Enter on the window: down when it goes down, up with a click when it
    // comes up. A held key repeats its press and release; the button stays
    // down until the key comes up for good.
    void followKey(const QKeyEvent &key);

Q_SIGNALS:
    void pressed();
    void released();
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    // Every press goes this way, whatever makes it: down, then up, with a
    // click when the press counts as one.
    void pushDown();
    void letUp(bool click);

    Kind kind_;
};
