#pragma once

#include "FixedWindow.h"
#include "LabelTextLine.h"
#include "LocalTimeOfDayClock.h"
#include "MachineState.h"
#include "PictureBox.h"
#include "PictureLoader.h"
#include "QtTimer.h"
#include "ReelPictures.h"
#include "SpinControl.h"
#include "WindowPullSettings.h"
#include "Xoshiro256Random.h"

#include <QPointer>

#include <memory>

class Announcement;
class Form2;
class QCheckBox;
class QLabel;
class QRadioButton;
class SoundPlayer;

// The slot machine's window. It owns the machine, its timers and its sound
// player for as long as it is open.
class Form1 : public FixedWindow {
    Q_OBJECT

public:
    Form1(std::unique_ptr<SoundPlayer> sound, FatalErrorReporter &fatal);
    ~Form1() override;

    const MachineState &machine() const { return state_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load();
    void Image4_MouseDown();
    void Image4_MouseUp();
    void Image5_Click();

    QLabel *makeLabel(const char *name, const QString &text, const QRect &box, const QFont &font);
    PictureBox *makePicture(const char *name, PictureBox::Kind kind, const QString &resource,
                            const QPoint &topLeft);
    void showPullFace(std::string_view fileName);

    MachineState state_;
    PictureLoader pictures_;

    PictureBox *Image1;
    PictureBox *Image2;
    PictureBox *Image3;
    QLabel *Label1;
    QLabel *Label7;
    QLabel *Label2;
    QLabel *Label3;
    QLabel *Label4;
    QLabel *Label5;
    QLabel *Label6;
    QLabel *Label8;
    QRadioButton *Option1;
    QRadioButton *Option2;
    QRadioButton *Option3;
    PictureBox *Image4;
    QCheckBox *Check1;
    PictureBox *Image5;
    Announcement *announcement_;

    std::unique_ptr<SoundPlayer> MediaPlayer1;
    LabelTextLine message_;
    LabelTextLine credits_;
    LabelTextLine jackpot_;
    ReelPictures reels_;
    WindowPullSettings settings_;
    LocalTimeOfDayClock clock_;
    Xoshiro256Random random_;
    QtTimer Timer1;
    QtTimer Timer2;
    QtTimer Timer3;
    SpinControl spin_;
    QPointer<Form2> about_;
};
