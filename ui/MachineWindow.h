// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DesktopMotionPreference.h"
#include "FixedWindow.h"
#include "LabelTextLine.h"
#include "LocalTimeOfDayClock.h"
#include "MachineState.h"
#include "PictureButton.h"
#include "PictureLoader.h"
#include "QtTimer.h"
#include "ReelPictures.h"
#include "SpinControl.h"
#include "WindowPullSettings.h"
#include "Xoshiro256Random.h"

#include <QPointer>

#include <array>
#include <memory>

class AboutWindow;
class Announcement;
class QCheckBox;
class QLabel;
class QRadioButton;
class SoundPlayer;

// The slot machine's window. It owns the machine, its timers and its sound
// player for as long as it is open.
class MachineWindow : public FixedWindow {
    Q_OBJECT

public:
    MachineWindow(std::unique_ptr<SoundPlayer> sound, FatalErrorReporter &fatal);
    ~MachineWindow() override;

    const MachineState &machine() const { return state_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showPressedFace();
    void showReleasedFace();
    void openAbout();

    QLabel *makeLabel(const char *name, const QString &text, const QRect &box, const QFont &font);
    QLabel *makeReel(const char *name, const QPoint &topLeft);
    PictureButton *makeButton(const char *name, const QString &resource, const QPoint &topLeft);
    QRadioButton *makeBetChoice(int bet, const QRect &box);
    void showPullFace(std::string_view fileName);

    MachineState state_;
    PictureLoader pictures_;

    // The controls, in the order they stand from the back to the front.
    std::array<QLabel *, 3> reelBoxes_;
    QLabel *messageLabel_;
    QLabel *youHaveCaption_;
    QLabel *creditsLabel_;
    QLabel *creditsCaption_;
    QLabel *jackpotCaption_;
    QLabel *jackpotLabel_;
    QLabel *jackpotCreditsCaption_;
    QLabel *betCaption_;
    std::array<QRadioButton *, 3> betChoices_;
    PictureButton *pullButton_;
    QCheckBox *soundsBox_;
    PictureButton *aboutButton_;
    Announcement *announcement_;

    std::unique_ptr<SoundPlayer> sound_;
    LabelTextLine message_;
    LabelTextLine credits_;
    LabelTextLine jackpot_;
    ReelPictures reels_;
    WindowPullSettings settings_;
    DesktopMotionPreference motion_;
    LocalTimeOfDayClock clock_;
    Xoshiro256Random random_;
    QtTimer animationTimer_;
    QtTimer stopTimer_;
    QtTimer stopperTimer_;
    SpinControl spin_;
    QPointer<AboutWindow> aboutWindow_;
    bool soundPreloaded_ = false;
};
