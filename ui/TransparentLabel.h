// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

// A line of text over the window's art, with nothing of its own behind the
// text. Where a repaint misses the text's ink (a reel turning beneath the
// message line repaints the line's top row 20 times a second), there is
// nothing to draw, so the text is not laid out and drawn again for it.
class TransparentLabel final : public QLabel {
    Q_OBJECT

public:
    TransparentLabel(const QString &text, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QRect inkRect();
    // Wrapped or broken text, which QLabel draws itself.
    bool drawnWhole() const;
    int drawingFlags() const;

    // The text, box and layout flags the ink was last measured for.
    bool measured_ = false;
    QString measuredText_;
    QRect measuredBox_;
    int measuredFlags_ = 0;
    QRect ink_;
    // How far the text is moved down (or up) to keep its ink in the box.
    int shift_ = 0;
};
