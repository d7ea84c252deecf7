#include "Form1.h"

#include "Announcement.h"
#include "AssetFiles.h"
#include "Form2.h"
#include "GameFonts.h"
#include "PictureBox.h"
#include "SoundPlayer.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>

#include <random>

namespace {

// The light blue of the panel behind the controls.
const QColor PanelBlue(0x79, 0xAF, 0xF5);

template<typename Button>
Button *onPanel(Button *button, const char *name, const QRect &box, const QFont &font)
{
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(box);
    button->setFont(font);
    QPalette palette = button->palette();
    palette.setColor(QPalette::Window, PanelBlue);
    button->setPalette(palette);
    button->setBackgroundRole(QPalette::Window);
    button->setAutoFillBackground(true);
    return button;
}

} // namespace

Form1::Form1(std::unique_ptr<SoundPlayer> sound, FatalErrorReporter &fatal)
    : FixedWindow(QStringLiteral("The Quorvels Slot Machine"), QStringLiteral(":/art/window-icon.png"),
                  QStringLiteral(":/art/main-background.png"), {499, 380}),
      pictures_(fatal),
      Image1(makePicture("Image1", PictureBox::Kind::Picture, QStringLiteral(":/art/reel-start.png"), {31, 48})),
      Image2(makePicture("Image2", PictureBox::Kind::Picture, QStringLiteral(":/art/reel-start.png"), {99, 48})),
      Image3(makePicture("Image3", PictureBox::Kind::Picture, QStringLiteral(":/art/reel-start.png"), {168, 48})),
      Label1(makeLabel("Label1", {}, {24, 137, 217, 25}, GameFonts::sansSerif(12, true))),
      Label7(makeLabel("Label7", QStringLiteral("You Have"), {37, 160, 193, 17},
                       GameFonts::sansSerif(9.75))),
      Label2(makeLabel("Label2", QStringLiteral("100"), {32, 168, 201, 33}, GameFonts::black(18))),
      Label3(makeLabel("Label3", QStringLiteral("Credits"), {37, 192, 193, 17},
                       GameFonts::sansSerif(9.75))),
      Label4(makeLabel("Label4", QStringLiteral("JACKPOT"), {32, 208, 201, 33},
                       GameFonts::black(14.25))),
      Label5(makeLabel("Label5", QStringLiteral("50"), {32, 224, 201, 25}, GameFonts::black(15.75))),
      Label6(makeLabel("Label6", QStringLiteral("Credits"), {37, 248, 193, 17},
                       GameFonts::sansSerif(9.75))),
      Label8(makeLabel("Label8", QStringLiteral("Place Your Bets:"), {32, 264, 105, 17},
                       GameFonts::sansSerif(9.75))),
      Option1(onPanel(new QRadioButton(QStringLiteral("1"), this), "Option1", {136, 264, 41, 17},
                      GameFonts::sansSerif(8.25))),
      Option2(onPanel(new QRadioButton(QStringLiteral("2"), this), "Option2", {168, 264, 33, 17},
                      GameFonts::sansSerif(8.25))),
      Option3(onPanel(new QRadioButton(QStringLiteral("3"), this), "Option3", {200, 264, 33, 17},
                      GameFonts::sansSerif(8.25))),
      Image4(makePicture("Image4", PictureBox::Kind::Button, QStringLiteral(":/art/pull-start.png"), {32, 280})),
      // Made after the PULL! picture, so it covers that picture's bottom edge.
      Check1(onPanel(new QCheckBox(QStringLiteral("Sounds"), this), "Check1", {41, 327, 89, 17},
                     GameFonts::sansSerif(9.75))),
      Image5(makePicture("Image5", PictureBox::Kind::Button, QStringLiteral(":/art/about-icon.png"), {464, 344})),
      // Spoken with the message line, so it stands where that line does.
      announcement_(new Announcement(this)),
      MediaPlayer1(std::move(sound)),
      message_(*Label1),
      credits_(*Label2, QStringLiteral("Credits")),
      jackpot_(*Label5, QStringLiteral("Jackpot")),
      reels_({Image1, Image2, Image3}, pictures_),
      settings_({Option1, Option2, Option3}, *Check1),
      random_(std::random_device{}()),
      // The timers are made before the spin control that is handed them;
      // they call on it only when they tick.
      Timer1(*this, "Timer1", 50, [this] { spin_.Timer1_Timer(); }),
      Timer2(*this, "Timer2", 1500, [this] { spin_.Timer2_Timer(); }),
      Timer3(*this, "Timer3", 1, [this] { spin_.Timer3_Timer(); }),
      spin_(SpinWiring{state_, reels_, message_, credits_, jackpot_, *announcement_, settings_,
                       *MediaPlayer1, Timer1, Timer2, Timer3, clock_, random_})
{
    Check1->setChecked(true);
    setTabOrder(Option1, Option2);
    setTabOrder(Option2, Option3);
    setTabOrder(Option3, Check1);
    setTabOrder(Check1, Image4);
    setTabOrder(Image4, Image5);

    announcement_->setObjectName(QStringLiteral("Announcement"));
    announcement_->setGeometry(Label1->geometry());
    Option1->setAccessibleName(QStringLiteral("Bet 1"));
    Option2->setAccessibleName(QStringLiteral("Bet 2"));
    Option3->setAccessibleName(QStringLiteral("Bet 3"));
    Image4->setAccessibleName(QStringLiteral("Pull"));
    Image4->setAccessibleDescription(QStringLiteral("Spins the reels for the chosen bet"));
    Image5->setAccessibleName(QStringLiteral("About The Quorvels Slot Machine"));

    connect(Image4, &PictureBox::pressed, this, &Form1::Image4_MouseDown);
    connect(Image4, &PictureBox::released, this, &Form1::Image4_MouseUp);
    connect(Image4, &PictureBox::clicked, this, [this] { spin_.Image4_Click(); });
    connect(Image5, &PictureBox::clicked, this, &Form1::Image5_Click);

    // Enter is the window's own key, whichever control has the focus.
    installEventFilter(this);
    for (QWidget *control : findChildren<QWidget *>()) {
        if (control->focusPolicy() != Qt::NoFocus)
            control->installEventFilter(this);
    }

    Form_Load();
    spin_.windowOpened();
}

Form1::~Form1() = default;

void Form1::Form_Load()
{
    state_.initialize();
    Option1->setChecked(true);
}

void Form1::Image4_MouseDown()
{
    showPullFace(AssetFiles::PullPressed);
}

void Form1::Image4_MouseUp()
{
    showPullFace(AssetFiles::PullReleased);
}

void Form1::showPullFace(std::string_view fileName)
{
    if (const auto picture = pictures_.load(fileName, Image4->devicePixelRatioF()))
        Image4->setPicture(*picture);
}

void Form1::Image5_Click()
{
    // One About window at most; a second click brings it to the front. It
    // has no owner, so it stays open when this window closes.
    if (!about_)
        about_ = new Form2;
    about_->show();
    about_->raise();
    about_->activateWindow();
}

// Enter pulls wherever the focus is, as PULL! is the window's one action,
// and on the About icon it opens the About window. The window takes the key
// before any control sees it: some desktops' themes have Enter press the
// focused radio button or check box, which would change the bet or the
// sound instead. Space and the arrow keys stay with the focused control.
bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return FixedWindow::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return FixedWindow::eventFilter(watched, event);
    // A held key repeats; the button stays down until it comes up for good.
    if (!key->isAutoRepeat()) {
        PictureBox *button = watched == Image5 ? Image5 : Image4;
        if (event->type() == QEvent::KeyPress)
            button->pushDown();
        else
            button->letUp(true);
    }
    return true;
}

void Form1::paintEvent(QPaintEvent *event)
{
    FixedWindow::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawLine(40, 160, 224, 160);
    painter.drawLine(40, 208, 224, 208);
}

void Form1::closeEvent(QCloseEvent *event)
{
    Timer1.disarm();
    Timer2.disarm();
    Timer3.disarm();
    event->accept();
}

QLabel *Form1::makeLabel(const char *name, const QString &text, const QRect &box, const QFont &font)
{
    auto *label = new QLabel(text, this);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(box);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(false);
    return label;
}

PictureBox *Form1::makePicture(const char *name, PictureBox::Kind kind, const QString &resource,
                               const QPoint &topLeft)
{
    auto *picture = new PictureBox(kind, this);
    picture->setObjectName(QString::fromLatin1(name));
    picture->move(topLeft);
    picture->setPicture(WindowArt(resource).at(devicePixelRatioF()));
    return picture;
}
