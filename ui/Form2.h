#pragma once

#include "FixedWindow.h"

class QPlainTextEdit;
class QPushButton;

// The About window: who made the game and the odds it advertises.
class Form2 : public FixedWindow {
    Q_OBJECT

public:
    Form2();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Command1_Click();

    QPlainTextEdit *Text1;
    QPushButton *Command1;
};
