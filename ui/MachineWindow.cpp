// SPDX-License-Identifier: GPL-3.0-or-later

#include "MachineWindow.h"

#include "Announcement.h"
#include "AboutWindow.h"
#include "AssetFiles.h"
#include "GameFonts.h"
#include "PanelStyle.h"
#include "PictureButton.h"
#include "ShowPicture.h"
#include "SoundPlayer.h"
#include "TransparentLabel.h"
#include "WindowLayout.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QTimer>

#include <initializer_list>
#include <random>
#include <string>

namespace {

// What the reels show before the first pull.
const QString ReelStart = QStringLiteral(":/art/reel-start.png");

template<typename Button>
Button *onPanel(Button *button, const std::string &name, const QRect &box, const QFont &font)
{
    button->setObjectName(QString::fromStdString(name));
    button->setGeometry(box);
    button->setFont(font);
    button->setBackgroundRole(QPalette::Window);
    button->setAutoFillBackground(true);
    return button;
}

// The panel is the window's own art, light whatever the desktop's colours:
// the texts, rules and bet buttons on it keep dark ink and white boxes, where
// a dark scheme's light text would fade into the blue. The focus keeps the
// desktop's highlight colour.
QPalette panelPalette(const QPalette &desktop)
{
    QPalette palette(Qt::white, QColor(WindowLayout::PanelBlue));
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
            palette.setColor(group, role, desktop.color(group, role));
    }
    return palette;
}

} // namespace

MachineWindow::MachineWindow(std::unique_ptr<SoundPlayer> sound, FatalErrorReporter &fatal)
    : FixedWindow(QStringLiteral("The Quorvels Slot Machine"), QStringLiteral(":/art/window-icon.png"),
                  QStringLiteral(":/art/main-background.png"), WindowLayout::Window.size()),
      pictures_(fatal),
      reelBoxes_{makeReel("reel1", WindowLayout::ReelBoxes[0].topLeft()),
                 makeReel("reel2", WindowLayout::ReelBoxes[1].topLeft()),
                 makeReel("reel3", WindowLayout::ReelBoxes[2].topLeft())},
      messageLabel_(makeLabel("message", {}, WindowLayout::Message, GameFonts::sansSerif(12, true))),
      //: A caption over the credits, 193 px wide, 9.75 pt.
      youHaveCaption_(makeLabel("youHaveCaption", tr("You Have"), WindowLayout::YouHaveCaption,
                                GameFonts::sansSerif(9.75))),
      creditsLabel_(makeLabel("credits", QStringLiteral("100"), WindowLayout::CreditsDisplay,
                              GameFonts::black(18))),
      //: The caption under the player's credits and under the jackpot's amount, 193 px wide, 9.75 pt.
      creditsCaption_(makeLabel("creditsCaption", tr("Credits"), WindowLayout::CreditsCaption,
                                GameFonts::sansSerif(9.75))),
      //: The caption over the jackpot's amount, in capitals, 201 px wide, heavy 14.25 pt.
      jackpotCaption_(makeLabel("jackpotCaption", tr("JACKPOT"), WindowLayout::JackpotCaption,
                                GameFonts::black(14.25))),
      jackpotLabel_(makeLabel("jackpot", QStringLiteral("50"), WindowLayout::JackpotDisplay,
                              GameFonts::black(15.75))),
      jackpotCreditsCaption_(makeLabel("jackpotCreditsCaption", tr("Credits"),
                                       WindowLayout::JackpotCreditsCaption, GameFonts::sansSerif(9.75))),
      //: Left of the three bet buttons 1, 2 and 3: only 105 px wide, 9.75 pt; choose a short word.
      betCaption_(makeLabel("betCaption", tr("Place Your Bets:"), WindowLayout::BetCaption,
                            GameFonts::sansSerif(9.75))),
      betChoices_{makeBetChoice(1, WindowLayout::BetChoices[0]), makeBetChoice(2, WindowLayout::BetChoices[1]),
                  makeBetChoice(3, WindowLayout::BetChoices[2])},
      pullButton_(makeButton("pullButton", QStringLiteral(":/art/pull-start.png"),
                             WindowLayout::Pull.topLeft())),
      // Made after PULL!, so it covers that picture's bottom edge.
      //: The check box that switches the sounds on and off: 89 px wide with its box, 9.75 pt.
      soundsBox_(onPanel(new QCheckBox(tr("Sounds"), this), "soundsBox", WindowLayout::Sounds,
                         GameFonts::sansSerif(9.75))),
      aboutButton_(makeButton("aboutButton", QStringLiteral(":/art/about-icon.png"),
                              WindowLayout::AboutIcon.topLeft())),
      // Spoken with the message line, so it stands where that line does.
      announcement_(new Announcement(this)),
      sound_(std::move(sound)),
      message_(*messageLabel_),
      //: What a screen reader says of the credits display; %1 is the number.
      credits_(*creditsLabel_, tr("Credits: %1")),
      //: What a screen reader says of the jackpot display; %1 is the number.
      jackpot_(*jackpotLabel_, tr("Jackpot: %1")),
      reels_(reelBoxes_, pictures_),
      settings_({betChoices_[0], betChoices_[1], betChoices_[2]}, *soundsBox_),
      random_(std::random_device{}()),
      // The timers are made before the spin control that is handed them;
      // they call on it only when they tick.
      animationTimer_(*this, "animationTimer", 50, [this] { spin_.animationTick(); }),
      stopTimer_(*this, "stopTimer", 1500, [this] { spin_.stopTick(); }),
      stopperTimer_(*this, "stopperTimer", 1, [this] { spin_.stopperTick(); }),
      spin_(SpinWiring{state_, reels_, message_, credits_, jackpot_, *announcement_, settings_, motion_,
                       *sound_, animationTimer_, stopTimer_, stopperTimer_, clock_, random_})
{
    setPalette(panelPalette(palette()));
    auto *style = new PanelStyle;
    style->setParent(this);
    for (QAbstractButton *control :
         std::initializer_list<QAbstractButton *>{betChoices_[0], betChoices_[1], betChoices_[2], soundsBox_})
        control->setStyle(style);
    // Every game starts from the machine's first state, with bet 1 chosen
    // and the sounds on.
    betChoices_[0]->setChecked(true);
    soundsBox_->setChecked(true);
    setTabOrder(betChoices_[0], betChoices_[1]);
    setTabOrder(betChoices_[1], betChoices_[2]);
    setTabOrder(betChoices_[2], soundsBox_);
    setTabOrder(soundsBox_, pullButton_);
    setTabOrder(pullButton_, aboutButton_);

    // At the top of its box the credits' stand-in face comes within a pixel
    // of "You Have", and at fractional scales the two texts' smoothed edges
    // meet; two pixels lower the credits stand halfway between the captions.
    creditsLabel_->setContentsMargins(0, 2, 0, 0);

    announcement_->setObjectName(QStringLiteral("announcement"));
    announcement_->setGeometry(messageLabel_->geometry());
    //: What a screen reader calls the PULL! button.
    pullButton_->setAccessibleName(tr("Pull"));
    //: What a screen reader says the PULL! button does.
    pullButton_->setAccessibleDescription(tr("Spins the reels for the chosen bet"));
    //: What a screen reader calls the icon that opens the About window.
    aboutButton_->setAccessibleName(tr("About The Quorvels Slot Machine"));

    connect(pullButton_, &PictureButton::pressed, this, &MachineWindow::showPressedFace);
    connect(pullButton_, &PictureButton::released, this, &MachineWindow::showReleasedFace);
    connect(pullButton_, &PictureButton::clicked, this, [this] { spin_.pull(); });
    connect(aboutButton_, &PictureButton::clicked, this, &MachineWindow::openAbout);

    // Enter is the window's own key, whichever control has the focus.
    installEventFilter(this);
    for (QWidget *control : findChildren<QWidget *>()) {
        if (control->focusPolicy() != Qt::NoFocus)
            control->installEventFilter(this);
    }

    spin_.windowOpened();
}

MachineWindow::~MachineWindow() = default;

void MachineWindow::showPressedFace()
{
    showPullFace(AssetFiles::PullPressed);
}

void MachineWindow::showReleasedFace()
{
    showPullFace(AssetFiles::PullReleased);
}

void MachineWindow::showPullFace(std::string_view fileName)
{
    if (const auto picture = pictures_.load(fileName, pullButton_->devicePixelRatioF()))
        pullButton_->setPixmap(*picture);
}

void MachineWindow::openAbout()
{
    // One About window at most; a second click brings it to the front. It
    // has no owner, so it stays open when this window closes.
    if (!aboutWindow_)
        aboutWindow_ = new AboutWindow;
    aboutWindow_->show();
    aboutWindow_->raise();
    aboutWindow_->activateWindow();
}

// Enter pulls wherever the focus is, as PULL! is the window's one action,
// and on the About icon it opens the About window. The window takes the key
// before any control sees it: some desktops' themes have Enter press the
// focused radio button or check box, which would change the bet or the
// sound instead. Space and the arrow keys stay with the focused control.
bool MachineWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return FixedWindow::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return FixedWindow::eventFilter(watched, event);
    (watched == aboutButton_ ? aboutButton_ : pullButton_)->followKey(*key);
    return true;
}

void MachineWindow::paintEvent(QPaintEvent *event)
{
    FixedWindow::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    for (const QLine &rule : WindowLayout::Rules)
        painter.drawLine(rule);
    // Once the first frame is out, the player loads what its first sound
    // would otherwise wait for, on its own thread.
    if (!soundPreloaded_) {
        soundPreloaded_ = true;
        QTimer::singleShot(0, this, [this] { sound_->preload(); });
    }
}

QLabel *MachineWindow::makeLabel(const char *name, const QString &text, const QRect &box, const QFont &font)
{
    auto *label = new TransparentLabel(text, this);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(box);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(false);
    return label;
}

QLabel *MachineWindow::makeReel(const char *name, const QPoint &topLeft)
{
    auto *reel = new QLabel(this);
    reel->setObjectName(QString::fromLatin1(name));
    reel->move(topLeft);
    showPicture(*reel, WindowArt(ReelStart).at(devicePixelRatioF()));
    return reel;
}

PictureButton *MachineWindow::makeButton(const char *name, const QString &resource, const QPoint &topLeft)
{
    auto *button = new PictureButton(this);
    button->setObjectName(QString::fromLatin1(name));
    button->move(topLeft);
    button->setPixmap(WindowArt(resource).at(devicePixelRatioF()));
    return button;
}

QRadioButton *MachineWindow::makeBetChoice(int bet, const QRect &box)
{
    auto *choice = onPanel(new QRadioButton(QString::number(bet), this), "bet" + std::to_string(bet), box,
                           GameFonts::sansSerif(8.25));
    //: What a screen reader calls a bet button; %1 is 1, 2 or 3.
    choice->setAccessibleName(tr("Bet %1").arg(bet));
    return choice;
}
