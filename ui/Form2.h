#pragma once

#include "WindowArt.h"

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

// The About window: who made the game and the odds it advertises.
class Form2 : public QWidget {
    Q_OBJECT

public:
    Form2();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void Command1_Click();

    WindowArt background_;
    QPlainTextEdit *Text1;
    QPushButton *Command1;
};
