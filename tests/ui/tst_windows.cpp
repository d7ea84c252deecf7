// SPDX-License-Identifier: GPL-3.0-or-later

#include "AboutText.h"
#include "EventLog.h"
#include "MachineWindow.h"
#include "AboutWindow.h"
#include "PictureButton.h"
#include "RecordingFatalErrors.h"
#include "RecordingSoundPlayer.h"
#include "SymbolNames.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

namespace {

// Gives the picture a button shows as a QImage, which compares by its pixels with what assetImage
// loads.
QImage imageOf(const PictureButton *button)
{
    return button->pixmap().toImage();
}

// Reads from the assets folder itself, not from the copies init() makes, so the reference stays
// whole when a test removes or replaces a copy.
QImage assetImage(const QString &name)
{
    return QImage(QStringLiteral(QUORVELS_ASSETS_DIR "/") + name);
}

// Counts the times a widget comes into view.
// What a screen reader is given of the game's announcement line: with Qt
// 6.8 and later the accessible announcements it sends, before that each time
// it comes into view, with its name.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
class HeardAnnouncements final {
public:
    // Qt takes a plain function as its update handler, so the line listened to and the texts heard
    // are static, and only one listener can be in use at a time. The list is cleared here because
    // it outlives the object that filled it.
    explicit HeardAnnouncements(QWidget *line)
    {
        line_ = line;
        texts_.clear();
        QAccessible::setActive(true);
        previous_ = QAccessible::installUpdateHandler(&HeardAnnouncements::record);
    }
    // Puts back the handler that was there before, or Qt would go on calling record() after the
    // listener's time.
    ~HeardAnnouncements() { QAccessible::installUpdateHandler(previous_); }
    // A copy would restore the handler a second time when it was destroyed.
    HeardAnnouncements(const HeardAnnouncements &) = delete;
    HeardAnnouncements &operator=(const HeardAnnouncements &) = delete;

    int count() const { return int(texts_.size()); }
    // With nothing heard the index is -1, for which value() gives an empty string instead of
    // failing.
    QString last() const { return texts_.value(texts_.size() - 1); }

private:
    // The type has to be checked before the cast, since accessibility events of other kinds come
    // through here too. Announcements from objects other than the line are passed over.
    static void record(QAccessibleEvent *event)
    {
        if (event->type() == QAccessible::Announcement && event->object() == line_)
            texts_ << static_cast<QAccessibleAnnouncementEvent *>(event)->message();
    }

    static inline QObject *line_ = nullptr;
    static inline QStringList texts_;
    QAccessible::UpdateHandler previous_ = nullptr;
};
#else
// Stands in for the class above on older Qt with the same count() and last(), so the test that
// uses it needs no version check of its own.
class HeardAnnouncements final : public QObject {
public:
    explicit HeardAnnouncements(QWidget *line)
        : line_(line)
    {
        line->installEventFilter(this);
    }

    int count() const { return shows_; }
    // The name is read when asked for, not when the line was shown, so ask before the next result
    // changes it.
    QString last() const { return QAccessible::queryAccessibleInterface(line_)->text(QAccessible::Name); }

protected:
    // The comparison adds one for a show and zero for other events. Returning false lets the
    // widget handle the event as usual.
    bool eventFilter(QObject *, QEvent *event) override
    {
        shows_ += event->type() == QEvent::Show;
        return false;
    }

private:
    QWidget *line_;
    int shows_ = 0;
};
#endif

// Qt's list holds hidden windows too, so the visibility check leaves out an About window that has
// closed but is not yet deleted. Callers that take front() rely on a window being open.
QList<AboutWindow *> aboutWindows()
{
    QList<AboutWindow *> found;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *about = qobject_cast<AboutWindow *>(window); about && about->isVisible())
            found << about;
    return found;
}

} // namespace

// Tests the main and About windows as a player uses them, finding controls by object name and
// sending them real mouse and key events. Each test and each data row gets a new window in a
// folder of its own from init(), and cleanup() destroys both. What the game plays and reports
// lands in the recorders held here, which outlive the window and can be read after it has gone.
class WindowsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void mainWindowIsFixedAndTitled();
    void neitherWindowStaysMaximized_data();
    void neitherWindowStaysMaximized();
    void controlsStandWhereTheyBelong_data();
    void controlsStandWhereTheyBelong();
    void rulesCrossThePanelOverTheCreditsAndTheJackpot_data();
    void rulesCrossThePanelOverTheCreditsAndTheJackpot();
    void startsReadyForTheFirstPull();
    void soundIsPreloadedOnceTheFirstFrameIsOut();
    void bothWindowsOpenCentredOnTheScreen();
    void tabGoesFromTheBetToSoundsPullAndAbout();
    void pullFacesAreReadAtEveryPressAndRelease();
    void missingPullFaceIsReportedWithItsFolder();
    void aClickOnPullSpinsAndScores();
    void aKeyPullsAsTheMouseDoes_data();
    void aKeyPullsAsTheMouseDoes();
    void aHeldKeyPullsOnceWhenItComesUp_data();
    void aHeldKeyPullsOnceWhenItComesUp();
    void aPressPullsOnlyIfReleasedOverPull_data();
    void aPressPullsOnlyIfReleasedOverPull();
    void closingTheWindowInTheMiddleOfASpinEndsIt();
    void theOtherKeysKeepTheirJobs();
    void buttonsShowAFocusRingOverTheirPicture_data();
    void buttonsShowAFocusRingOverTheirPicture();
    void screenReadersLearnWhatTheMachineShows();
    void eachResultIsAnnouncedOnceWithoutChangingTheWindow();
    void aboutIconOpensOneAboutWindow();
    void aboutWindowShowsCreditsAndOdds();
    void aboutTextFitsWithoutScrollBars();
    void okayClosesTheAboutWindowButEnterAndEscapeDoNot();
    void aboutWindowOutlivesTheMainWindow();

private:
    // This is the current folder while a test runs, so it has to last until cleanup() has moved
    // out of it.
    std::unique_ptr<QTemporaryDir> folder_;
    EventLog sounds_;
    int soundPreloads_ = 0;
    RecordingFatalErrors fatal_;
    // Turns null by itself when the window is deleted, which is how tests see that closing
    // destroyed it.
    QPointer<MachineWindow> window_;
};

void WindowsTest::init()
{
    // The game reads its pictures from the folder it runs in.
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    const QDir assets(QStringLiteral(QUORVELS_ASSETS_DIR));
    // The copies belong to one test, so it may delete or overwrite a picture without harm to the
    // others.
    for (const QString &name : assets.entryList({QStringLiteral("*.gif")}))
        QVERIFY(QFile::copy(assets.filePath(name), folder_->filePath(name)));
    // This has to come before the window is made, since the window loads its pictures from the
    // current folder.
    QVERIFY(QDir::setCurrent(folder_->path()));
    // The recorders are emptied before the new player gets hold of them, so that counts such as
    // one preload or two sounds concern this test alone.
    sounds_ = {};
    soundPreloads_ = 0;
    fatal_.messages.clear();
    // The window has no parent. It is deleted when a test closes it, or else by cleanup().
    window_ = new MachineWindow(std::make_unique<RecordingSoundPlayer>(sounds_, soundPreloads_), fatal_);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
}

void WindowsTest::cleanup()
{
    // The list is a copy, so deleting windows while walking it is fine. It takes in About windows
    // that a test left open, which would otherwise turn up in the next test's aboutWindows().
    for (QWidget *window : QApplication::topLevelWidgets())
        delete window;
    // Step out of the folder before removing it, as some systems refuse to delete the current
    // folder.
    QVERIFY(QDir::setCurrent(QDir::tempPath()));
    folder_.reset();
}

void WindowsTest::mainWindowIsFixedAndTitled()
{
    QCOMPARE(window_->windowTitle(), "The Quorvels Slot Machine");
    QCOMPARE(window_->size(), QSize(499, 380));
    // Equal smallest and largest sizes are what keep the user from resizing the window.
    QCOMPARE(window_->minimumSize(), window_->maximumSize());
    const auto flags = window_->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!window_->windowIcon().isNull());
}

void WindowsTest::neitherWindowStaysMaximized_data()
{
    QTest::addColumn<bool>("about");
    QTest::newRow("main window") << false;
    QTest::newRow("About window") << true;
}

// A desktop may maximize a fixed window on request (GNOME does, from the
// title bar Qt draws on Wayland): the window goes back to its size and place.
void WindowsTest::neitherWindowStaysMaximized()
{
    QFETCH(bool, about);
    QWidget *window = window_;
    if (about) {
        QTest::mouseClick(window_->findChild<PictureButton *>(QStringLiteral("aboutButton")), Qt::LeftButton);
        window = aboutWindows().front();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    // Taken once the window is exposed, so that its final place is what gets compared.
    const QRect before = window->geometry();
    window->setWindowState(Qt::WindowMaximized);
    // The window system may answer later, so the return to the normal state is waited for.
    QTRY_VERIFY(!window->isMaximized());
    QCOMPARE(window->geometry(), before);
}

void WindowsTest::controlsStandWhereTheyBelong_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");

    // Fonts in pixels: 8.25 pt is 11 px at 96 dpi, 9.75 pt 13, 12 pt 16,
    // 14.25 pt 19, 15.75 pt 21 and 18 pt 24.
    const auto row = [](const char *name, QRect box, const char *text, int pixels, bool bold) {
        // The name serves twice, as the row's label and as the object name the test looks up.
        QTest::newRow(name) << QString::fromLatin1(name) << box << QString::fromLatin1(text)
                            << pixels << bold;
    };
    // Rows for pictures leave text and font blank, as the test returns before it reads them. The
    // boxes of the reels overlap a little: reel 1 covers x 31 to 100 and reel 2 begins at 99.
    row("reel1", {31, 48, 70, 90}, "", 0, false);
    row("reel2", {99, 48, 70, 90}, "", 0, false);
    row("reel3", {168, 48, 70, 90}, "", 0, false);
    // The message is empty at the start because nothing has been scored yet.
    row("message", {24, 137, 217, 25}, "", 16, true);
    row("youHaveCaption", {37, 160, 193, 17}, "You Have", 13, false);
    row("credits", {32, 168, 201, 33}, "100", 24, true);
    row("creditsCaption", {37, 192, 193, 17}, "Credits", 13, false);
    row("jackpotCaption", {32, 208, 201, 33}, "JACKPOT", 19, true);
    row("jackpot", {32, 224, 201, 25}, "50", 21, true);
    row("jackpotCreditsCaption", {37, 248, 193, 17}, "Credits", 13, false);
    row("betCaption", {32, 264, 105, 17}, "Place Your Bets:", 13, false);
    row("bet1", {136, 264, 41, 17}, "1", 11, false);
    row("bet2", {168, 264, 33, 17}, "2", 11, false);
    row("bet3", {200, 264, 33, 17}, "3", 11, false);
    row("pullButton", {32, 280, 200, 50}, "", 0, false);
    row("soundsBox", {41, 327, 89, 17}, "Sounds", 13, false);
    row("aboutButton", {464, 344, 32, 32}, "", 0, false);
}

void WindowsTest::controlsStandWhereTheyBelong()
{
    QFETCH(QString, name);
    QFETCH(QRect, box);
    QFETCH(QString, text);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);

    auto *control = window_->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), box);
    // For buttons and reels with a picture, filling the box exactly is the whole check. Only text
    // controls go on to the font and wording below.
    if (auto *button = qobject_cast<PictureButton *>(control)) {
        QCOMPARE(button->pixmap().size(), box.size());
        return;
    }
    if (auto *reel = qobject_cast<QLabel *>(control); reel && !reel->pixmap().isNull()) {
        QCOMPARE(reel->pixmap().size(), box.size());
        return;
    }
    QCOMPARE(control->font().pixelSize(), pixelSize);
    QCOMPARE(control->font().bold(), bold);
    if (auto *label = qobject_cast<QLabel *>(control)) {
        QCOMPARE(label->text(), text);
        // The mask leaves the vertical alignment out of the comparison, so only the centring
        // across the box counts.
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QVERIFY(!label->wordWrap());
        QVERIFY(!label->autoFillBackground());
        // Every text has room in its box.
        QVERIFY(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= box.width());
        // The font may be up to two pixels taller than its box: one 17 pixels high accepts a font
        // height of 19.
        QVERIFY(QFontMetrics(label->font()).height() <= box.height() + 2);
    } else {
        auto *button = qobject_cast<QAbstractButton *>(control);
        QVERIFY(button);
        QCOMPARE(button->text(), text);
        QVERIFY(button->autoFillBackground());
        QCOMPARE(button->palette().color(button->backgroundRole()), QColor(0x79, 0xAF, 0xF5));
    }
}

void WindowsTest::rulesCrossThePanelOverTheCreditsAndTheJackpot_data()
{
    QTest::addColumn<int>("y");
    QTest::newRow("over the credits") << 160;
    QTest::newRow("over the jackpot") << 208;
}

// A rule is a line of the panel's ink from x 40 to 224, and no longer.
void WindowsTest::rulesCrossThePanelOverTheCreditsAndTheJackpot()
{
    QFETCH(int, y);
    QImage shot = window_->grab().toImage();
    shot.setDevicePixelRatio(1);
    const QRgb ink = window_->palette().color(QPalette::WindowText).rgb();
    int inked = 0;
    // Each match adds one, so a single gap in the line lowers the sum.
    for (int x = 40; x <= 224; ++x)
        inked += shot.pixel(x, y) == ink;
    // Both ends belong to the rule, which makes 185 pixels.
    QCOMPARE(inked, 224 - 40 + 1);
    // The pixels just outside show that the rule stops at 40 and 224.
    QVERIFY(shot.pixel(39, y) != ink);
    QVERIFY(shot.pixel(225, y) != ink);
    // Above and below its middle, (40 + 224) / 2 = 132, there must be no ink, so the rule is one
    // pixel thick.
    QVERIFY(shot.pixel(132, y - 1) != ink);
    QVERIFY(shot.pixel(132, y + 1) != ink);
}

void WindowsTest::startsReadyForTheFirstPull()
{
    QCOMPARE(window_->machine().credits, 100);
    QCOMPARE(window_->machine().jackpot, 50);
    // The machine holds no bet yet although the first bet is checked on the panel. In
    // aClickOnPullSpinsAndScores the chosen bet is there after a pull.
    QCOMPARE(window_->machine().bet, 0);
    QVERIFY(window_->findChild<QRadioButton *>(QStringLiteral("bet1"))->isChecked());
    QVERIFY(!window_->findChild<QRadioButton *>(QStringLiteral("bet2"))->isChecked());
    QVERIFY(window_->findChild<QCheckBox *>(QStringLiteral("soundsBox"))->isChecked());
    // The quiet start: nothing scored, nothing heard, past the moment a
    // stop would come, and the timers all switched off.
    QTest::qWait(2000);
    QVERIFY(sounds_.entries.empty());
    QCOMPARE(window_->findChild<QLabel *>(QStringLiteral("message"))->text(), QString());
    QCOMPARE(window_->machine().jackpot, 50);
    for (const QTimer *timer : window_->findChildren<QTimer *>())
        QVERIFY2(!timer->isActive(), qPrintable(timer->objectName()));
}

// The player loads ahead what its first sound needs, but never before the
// window has shown itself, and only once.
void WindowsTest::soundIsPreloadedOnceTheFirstFrameIsOut()
{
    // A second window with recorders of its own, never shown by init(), lets the time before the
    // first frame be watched. The recorders are declared first so that they outlive the window
    // that uses them.
    EventLog sounds;
    int preloads = 0;
    MachineWindow hidden(std::make_unique<RecordingSoundPlayer>(sounds, preloads), fatal_);
    // That something does not happen can only be shown by giving the event loop time to do it.
    QTest::qWait(200);
    QCOMPARE(preloads, 0);
    hidden.show();
    QVERIFY(QTest::qWaitForWindowExposed(&hidden));
    QTRY_COMPARE(preloads, 1);
    // Another paint and another show would each set off a second preload if it were tied to every
    // one of them.
    hidden.repaint();
    hidden.hide();
    hidden.show();
    QVERIFY(QTest::qWaitForWindowExposed(&hidden));
    QTest::qWait(200);
    QCOMPARE(preloads, 1);
    QVERIFY(sounds.entries.empty());
    // The window from init() has a separate count, and it too must have preloaded just once.
    QCOMPARE(soundPreloads_, 1);
}

void WindowsTest::bothWindowsOpenCentredOnTheScreen()
{
    // Odd sizes centre to within half a pixel either way.
    const auto centred = [](const QWidget *window) {
        // QRect::center() rounds down. On a screen 1920 wide the centre is 959, and a window 499
        // wide is centred at 959 with its left edge at 710 and at 960 with it at 711, so a
        // difference of one passes.
        const QPoint off = window->geometry().center()
            - QGuiApplication::primaryScreen()->availableGeometry().center();
        return std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1;
    };
    QVERIFY(centred(window_));

    // The About window too, though the main window stands elsewhere by now.
    window_->move(10, 20);
    QTest::mouseClick(window_->findChild<PictureButton *>(QStringLiteral("aboutButton")), Qt::LeftButton);
    QVERIFY(centred(aboutWindows().front()));
}

void WindowsTest::tabGoesFromTheBetToSoundsPullAndAbout()
{
    // The focus chain is a ring through the window's widgets, including labels that take no focus.
    // The walk therefore filters by focus policy and ends when it comes back to the window.
    QStringList chain;
    QWidget *widget = window_->nextInFocusChain();
    while (widget != window_) {
        // Tab reaches only the chosen bet; the arrow keys move within the group.
        if (widget->focusPolicy() != Qt::NoFocus)
            chain << widget->objectName();
        widget = widget->nextInFocusChain();
    }
    QCOMPARE(chain, (QStringList{"bet1", "bet2", "bet3", "soundsBox", "pullButton", "aboutButton"}));
    // A click on a picture leaves the focus where it was.
    for (const char *name : {"reel1", "pullButton", "aboutButton"})
        QVERIFY(!(window_->findChild<QWidget *>(QString::fromLatin1(name))->focusPolicy() & Qt::ClickFocus));
}

// The faces come from the files beside the game, read afresh each time, and
// whichever mouse button is used.
void WindowsTest::pullFacesAreReadAtEveryPressAndRelease()
{
    auto *pull = window_->findChild<PictureButton *>(QStringLiteral("pullButton"));
    QTest::mousePress(pull, Qt::RightButton);
    QCOMPARE(imageOf(pull), assetImage(QStringLiteral("pulloff.gif")));
    QTest::mouseRelease(pull, Qt::RightButton);
    QCOMPARE(imageOf(pull), assetImage(QStringLiteral("pullon.gif")));
    QVERIFY(sounds_.entries.empty()); // not a click: no pull

    // A different picture under the same name shows at its own size.
    QVERIFY(QFile::remove(QStringLiteral("pullon.gif")));
    QVERIFY(QFile::copy(QStringLiteral("vorla.gif"), QStringLiteral("pullon.gif")));
    QTest::mousePress(pull, Qt::MiddleButton);
    QTest::mouseRelease(pull, Qt::MiddleButton);
    QCOMPARE(imageOf(pull), assetImage(QStringLiteral("vorla.gif")));
    // The button keeps its corner at (32, 280) and takes the new picture's 70 x 90 in place of 200
    // x 50.
    QCOMPARE(pull->geometry(), QRect(32, 280, 70, 90));
    QVERIFY(fatal_.messages.isEmpty());
}

void WindowsTest::missingPullFaceIsReportedWithItsFolder()
{
    auto *pull = window_->findChild<PictureButton *>(QStringLiteral("pullButton"));
    const QImage before = imageOf(pull);
    QVERIFY(QFile::remove(QStringLiteral("pulloff.gif")));
    QTest::mousePress(pull, Qt::LeftButton);
    // One failed load gives one report, naming the file in quotes and the folder in the system's
    // own notation, and the button keeps the face it had.
    QCOMPARE(fatal_.messages.size(), 1);
    QVERIFY(fatal_.messages[0].contains(QStringLiteral("\"pulloff.gif\"")));
    QVERIFY(fatal_.messages[0].contains(QDir::toNativeSeparators(folder_->path())));
    QCOMPARE(imageOf(pull), before);
}

void WindowsTest::aClickOnPullSpinsAndScores()
{
    auto *pull = window_->findChild<PictureButton *>(QStringLiteral("pullButton"));
    auto *message = window_->findChild<QLabel *>(QStringLiteral("message"));
    window_->findChild<QRadioButton *>(QStringLiteral("bet3"))->click();
    QTest::mouseClick(pull, Qt::LeftButton);
    QCOMPARE(message->text(), "Spinning");
    QCOMPARE(window_->machine().bet, 3);
    // The sound is switched on before the spin is played, because the Sounds box is checked.
    QCOMPARE(sounds_.whats(), (std::vector<std::string>{"mute off", "play spin.wav"}));

    // The jackpot starts at 50 and a spin adds 10, so 60 on the display marks the end of the spin.
    // The long limit leaves room for slow machines.
    QTRY_COMPARE_WITH_TIMEOUT(window_->findChild<QLabel *>(QStringLiteral("jackpot"))->text(),
                              QStringLiteral("60"), 10000);
    QVERIFY(message->text() != QStringLiteral("Spinning"));
    QCOMPARE(window_->findChild<QLabel *>(QStringLiteral("credits"))->text(),
             QString::number(window_->machine().credits));
    // Two entries come from the start and the third with the result. It isn't named here because
    // the reels may stop on different results.
    QCOMPARE(sounds_.entries.size(), 3u);
    QVERIFY(fatal_.messages.isEmpty());
}

void WindowsTest::aKeyPullsAsTheMouseDoes_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::newRow("Enter, the bet focused") << "bet1" << int(Qt::Key_Return);
    // Enter pulls from the bet and from Sounds too, while Space is tried on PULL! alone, since on
    // Sounds it flips the box.
    QTest::newRow("keypad Enter, Sounds focused") << "soundsBox" << int(Qt::Key_Enter);
    QTest::newRow("Enter on PULL!") << "pullButton" << int(Qt::Key_Return);
    QTest::newRow("Space on PULL!") << "pullButton" << int(Qt::Key_Space);
}

// The pressed face while the key is down, the pull when it comes up.
void WindowsTest::aKeyPullsAsTheMouseDoes()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    auto *pull = window_->findChild<PictureButton *>(QStringLiteral("pullButton"));
    auto *focused = window_->findChild<QWidget *>(focus);
    focused->setFocus();

    // The key goes to the focused widget, but the face is checked on PULL!, so the window has to
    // pass the key on.
    QTest::keyPress(focused, Qt::Key(key));
    QCOMPARE(imageOf(pull), assetImage(QStringLiteral("pulloff.gif")));
    // Nothing may be heard yet: the press only changes the face, and the release makes the pull.
    QVERIFY(sounds_.entries.empty());
    QTest::keyRelease(focused, Qt::Key(key));
    QCOMPARE(imageOf(pull), assetImage(QStringLiteral("pullon.gif")));
    QCOMPARE(window_->findChild<QLabel *>(QStringLiteral("message"))->text(), "Spinning");
    QCOMPARE(sounds_.whats(), (std::vector<std::string>{"mute off", "play spin.wav"}));
}

void WindowsTest::aHeldKeyPullsOnceWhenItComesUp_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::newRow("Enter on PULL!") << int(Qt::Key_Return) << "\r";
    QTest::newRow("Space on PULL!") << int(Qt::Key_Space) << " ";
}

// A key held down repeats, as a release and a press marked as repeats
// (X11's way): PULL! stays down through them and pulls once, when the key
// comes up for good.
void WindowsTest::aHeldKeyPullsOnceWhenItComesUp()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    auto *pull = window_->findChild<PictureButton *>(QStringLiteral("pullButton"));
    pull->setFocus();
    const QImage pressedFace = assetImage(QStringLiteral("pulloff.gif"));

    QTest::keyPress(pull, Qt::Key(key));
    // Five repeats send ten events, and none of them may lift the face or start a spin.
    for (int repeat = 0; repeat < 5; ++repeat) {
        for (const QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
            // The last argument marks the event as a repeat. These are built by hand because the
            // release that ends the hold, sent by QTest::keyRelease, carries no such mark.
            QKeyEvent repeated(type, key, Qt::NoModifier, text, true);
            QApplication::sendEvent(pull, &repeated);
        }
        QCOMPARE(imageOf(pull), pressedFace);
        QVERIFY(sounds_.entries.empty());
    }
    QTest::keyRelease(pull, Qt::Key(key));
    QCOMPARE(imageOf(pull), assetImage(QStringLiteral("pullon.gif")));
    QCOMPARE(sounds_.whats(), (std::vector<std::string>{"mute off", "play spin.wav"}));
}

void WindowsTest::aPressPullsOnlyIfReleasedOverPull_data()
{
    QTest::addColumn<QPoint>("releasedAt");
    QTest::addColumn<bool>("pulls");
    // PULL! is 200 x 50; "Sounds" covers its bottom left.
    QTest::newRow("on its last pixel") << QPoint(199, 49) << true;
    QTest::newRow("a pixel right of it") << QPoint(200, 25) << false;
    QTest::newRow("a pixel below it") << QPoint(150, 50) << false;
    // PULL! stands at (32, 280), so this is (152, 270) in the window, within the box of bet 1.
    QTest::newRow("above it, on the bet") << QPoint(120, -10) << false;
}

// A player who presses PULL! and thinks better of it slides off before
// letting go: the button comes up and nothing spins.
void WindowsTest::aPressPullsOnlyIfReleasedOverPull()
{
    QFETCH(QPoint, releasedAt);
    QFETCH(bool, pulls);
    auto *pull = window_->findChild<PictureButton *>(QStringLiteral("pullButton"));
    QTest::mousePress(pull, Qt::LeftButton);
    QCOMPARE(imageOf(pull), assetImage(QStringLiteral("pulloff.gif")));
    // The point is relative to PULL!, and the release is delivered to PULL! even when it lies
    // outside, as happens when the mouse is dragged off a held button.
    QTest::mouseRelease(pull, Qt::LeftButton, {}, releasedAt);
    QCOMPARE(imageOf(pull), assetImage(QStringLiteral("pullon.gif")));
    // The running animation is the sign of a spin: active after a pull, idle when the player slid
    // off.
    QCOMPARE(window_->findChild<QTimer *>(QStringLiteral("animationTimer"))->isActive(), pulls);
    QCOMPARE(window_->findChild<QLabel *>(QStringLiteral("message"))->text(),
             pulls ? QStringLiteral("Spinning") : QString());
    if (pulls)
        QCOMPARE(sounds_.whats(), (std::vector<std::string>{"mute off", "play spin.wav"}));
    else
        QVERIFY(sounds_.entries.empty());
}

// The player closes the window while the reels turn: the spin ends there,
// with no result scored or heard, no timer left to tick into a window that
// is gone, and the window and its sound player gone with it.
void WindowsTest::closingTheWindowInTheMiddleOfASpinEndsIt()
{
    QTest::mouseClick(window_->findChild<PictureButton *>(QStringLiteral("pullButton")), Qt::LeftButton);
    QTest::qWait(300); // well into the spin, its stop 1.2 s away
    // Collected before closing, since the window can't be asked for them once it has gone.
    const QList<QTimer *> timers = window_->findChildren<QTimer *>();
    QVERIFY(window_->findChild<QTimer *>(QStringLiteral("animationTimer"))->isActive());
    QVERIFY(window_->close());
    // Closing has to stop the timers at once. The window is deleted only when the event loop runs
    // again, so these pointers still hold here and must not be used after the wait below.
    for (const QTimer *timer : timers)
        QVERIFY2(!timer->isActive(), qPrintable(timer->objectName()));
    QTRY_VERIFY(!window_);
    // Past the moment the result would have come.
    QTest::qWait(2000);
    // Only the sounds of the start are on record, so no result was played after the close.
    QCOMPARE(sounds_.whats(), (std::vector<std::string>{"mute off", "play spin.wav"}));
    QVERIFY(fatal_.messages.isEmpty());
}

void WindowsTest::theOtherKeysKeepTheirJobs()
{
    // The arrow keys choose the bet and Space flips the sound; Enter does not.
    auto *firstBet = window_->findChild<QRadioButton *>(QStringLiteral("bet1"));
    firstBet->setFocus();
    QTest::keyClick(firstBet, Qt::Key_Right);
    QVERIFY(window_->findChild<QRadioButton *>(QStringLiteral("bet2"))->isChecked());
    auto *sounds = window_->findChild<QCheckBox *>(QStringLiteral("soundsBox"));
    sounds->setFocus();
    QTest::keyClick(sounds, Qt::Key_Space);
    QVERIFY(!sounds->isChecked());
    // Enter leaves the box unchecked and pulls instead. With the sound off that pull logs a silent
    // spin, which the next check counts.
    QTest::keyClick(sounds, Qt::Key_Enter);
    QVERIFY(!sounds->isChecked());
    QCOMPARE(sounds_.timesOf("silent spin.wav").size(), 1u);

    // On the About icon, Enter opens the About window instead of pulling.
    auto *icon = window_->findChild<PictureButton *>(QStringLiteral("aboutButton"));
    icon->setFocus();
    QTest::keyClick(icon, Qt::Key_Return);
    QCOMPARE(aboutWindows().size(), 1);
    // Both entries belong to the pull made from Sounds, so Enter on the icon added none.
    QCOMPARE(sounds_.entries.size(), 2u);
    QVERIFY(fatal_.messages.isEmpty());
}

void WindowsTest::buttonsShowAFocusRingOverTheirPicture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("PULL!") << "pullButton" << 1.0;
    QTest::newRow("PULL!, twice the density") << "pullButton" << 2.0;
    QTest::newRow("About icon") << "aboutButton" << 1.0;
    QTest::newRow("About icon, twice the density") << "aboutButton" << 2.0;
}

// Two pixels of the highlight colour all round, whole device pixels at both
// densities, and the picture as it always was inside them and without the
// focus.
void WindowsTest::buttonsShowAFocusRingOverTheirPicture()
{
    QFETCH(QString, name);
    QFETCH(qreal, ratio);
    auto *button = window_->findChild<PictureButton *>(name);
    // Draws the button into an image at the wanted density: PULL! at a ratio of 2 gives 400 x 100
    // pixels. The black fill gives whatever the button leaves unpainted the same value in every
    // picture, so two of them can be compared.
    const auto look = [&] {
        QImage image(button->size() * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::black);
        button->render(&image);
        return image;
    };
    const QImage unfocused = look();
    button->setFocus();
    QVERIFY(button->hasFocus());
    const QImage focused = look();
    button->clearFocus();
    // Without the focus the button must look as it did before, with no trace of the ring.
    QCOMPARE(look(), unfocused);

    const QRgb highlight = button->palette().color(QPalette::Highlight).rgb();
    // The ring is 2 pixels wide at normal density and 4 at twice that.
    const int ring = qRound(2 * ratio);
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            // For PULL! at twice the density the ring takes x 0 to 3 and 396 to 399, and y 0 to 3
            // and 96 to 99.
            const bool onRing = x < ring || y < ring || x >= focused.width() - ring
                || y >= focused.height() - ring;
            const QRgb expected = onRing ? highlight : unfocused.pixel(x, y);
            if (focused.pixel(x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3, not %4")
                                     .arg(x).arg(y).arg(focused.pixel(x, y), 8, 16)
                                     .arg(expected, 8, 16)));
        }
    }
}

void WindowsTest::screenReadersLearnWhatTheMachineShows()
{
    // Qt keeps the interface it returns and owns it, so it must not be deleted here.
    const auto accessible = [this](const char *name) {
        return QAccessible::queryAccessibleInterface(
            window_->findChild<QWidget *>(QString::fromLatin1(name)));
    };

    QCOMPARE(accessible("reel1")->role(), QAccessible::Graphic);
    QCOMPARE(accessible("reel1")->text(QAccessible::Name), "Reel 1: Gruno");
    QCOMPARE(accessible("reel3")->text(QAccessible::Name), "Reel 3: Gruno");
    QCOMPARE(accessible("credits")->text(QAccessible::Name), "Credits: 100");
    QCOMPARE(accessible("jackpot")->text(QAccessible::Name), "Jackpot: 50");
    QCOMPARE(accessible("bet1")->text(QAccessible::Name), "Bet 1");
    QCOMPARE(accessible("bet3")->text(QAccessible::Name), "Bet 3");
    QCOMPARE(accessible("aboutButton")->role(), QAccessible::Button);
    QAccessibleInterface *pull = accessible("pullButton");
    QCOMPARE(pull->role(), QAccessible::Button);
    QCOMPARE(pull->text(QAccessible::Name), "Pull");
    QVERIFY(pull->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));

    // Qt's press action is an animated click: down, and up a moment later.
    pull->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The press returns before the button comes up again, so the pull has to be waited for.
    QTRY_COMPARE(window_->findChild<QLabel *>(QStringLiteral("message"))->text(), "Spinning");
    // While they turn, the reels say so rather than name every passing creature.
    QTRY_COMPARE(accessible("reel1")->text(QAccessible::Name), "Reel 1: spinning");
    QCOMPARE(accessible("reel3")->text(QAccessible::Name), "Reel 3: spinning");
    // Once the jackpot reads 60 the reels have stopped, and the names checked below are those of
    // the result.
    QTRY_COMPARE_WITH_TIMEOUT(window_->machine().jackpot, 60, 10000);

    // Each new text becomes the line's accessible name, which Qt announces
    // to a screen reader as a change.
    const MachineState &machine = window_->machine();
    QCOMPARE(accessible("message")->text(QAccessible::Name),
             window_->findChild<QLabel *>(QStringLiteral("message"))->text());
    QCOMPARE(accessible("credits")->text(QAccessible::Name),
             QStringLiteral("Credits: %1").arg(machine.credits));
    QCOMPARE(accessible("jackpot")->text(QAccessible::Name), "Jackpot: 60");
    // The symbol differs from run to run, so the expected name is taken from the machine. Index 1
    // is the second reel.
    QCOMPARE(accessible("reel2")->text(QAccessible::Name),
             QStringLiteral("Reel 2: ") + QString::fromLatin1(nameOf(machine.reels[1].symbol)));
}

// After every stop a line that only assistive tools perceive gives them the
// result and the credits, once; the focus stays where it was and the window
// looks the same with it as without.
void WindowsTest::eachResultIsAnnouncedOnceWithoutChangingTheWindow()
{
    auto *announcement = window_->findChild<QWidget *>(QStringLiteral("announcement"));
    QVERIFY(announcement);
    QVERIFY(announcement->isHidden());
    QCOMPARE(QAccessible::queryAccessibleInterface(announcement)->role(), QAccessible::Notification);
    QVERIFY(announcement->testAttribute(Qt::WA_TransparentForMouseEvents));
    QCOMPARE(announcement->focusPolicy(), Qt::NoFocus);
    // Listening begins before the first pull, so that an announcement made too early would be
    // counted.
    const HeardAnnouncements heard(announcement);
    auto *sounds = window_->findChild<QCheckBox *>(QStringLiteral("soundsBox"));
    // The focus is put on Sounds, away from PULL! and the line, so that a change of focus would
    // show up below.
    sounds->setFocus();

    for (int spin = 1; spin <= 2; ++spin) {
        QTest::mouseClick(window_->findChild<PictureButton *>(QStringLiteral("pullButton")), Qt::LeftButton);
        // Starting a spin must not announce anything: the count is still 0 in the first round and
        // 1 in the second.
        QCOMPARE(heard.count(), spin - 1);
        // Each spin adds 10, which makes 60 after the first and 70 after the second.
        QTRY_COMPARE_WITH_TIMEOUT(window_->machine().jackpot, 50 + 10 * spin, 10000);
        QCOMPARE(heard.count(), spin);
        const QString credits = window_->findChild<QLabel *>(QStringLiteral("credits"))->text();
        // Only 1 and -1 take the singular: 0 gives "credits".
        const QString unit = credits == QLatin1String("1") || credits == QLatin1String("-1")
            ? QStringLiteral("credit") : QStringLiteral("credits");
        const QString result = QStringLiteral("%1 %2 %3")
                                   .arg(window_->findChild<QLabel *>(QStringLiteral("message"))->text(), credits, unit);
        QCOMPARE(heard.last(), result);
        QCOMPARE(QAccessible::queryAccessibleInterface(announcement)->text(QAccessible::Name), result);
        QCOMPARE(window_->focusWidget(), sounds);
    }

    // The line is still shown at this point. Hiding it and grabbing the window again must give the
    // same pixels.
    const QImage withIt = window_->grab().toImage();
    announcement->hide();
    QCOMPARE(window_->grab().toImage(), withIt);
}

void WindowsTest::aboutIconOpensOneAboutWindow()
{
    auto *icon = window_->findChild<PictureButton *>(QStringLiteral("aboutButton"));
    QTest::mouseClick(icon, Qt::LeftButton);
    // A second click while the window is open must not make another one.
    QTest::mouseClick(icon, Qt::LeftButton);
    const auto windows = aboutWindows();
    QCOMPARE(windows.size(), 1);
    AboutWindow *about = windows.front();
    // With no parent, the About window isn't destroyed along with the main window.
    QVERIFY(!about->parentWidget());
    QVERIFY(!about->isModal());
    QCOMPARE(about->windowTitle(), "About : The Quorvel Slots");
    QCOMPARE(about->size(), QSize(299, 199));
    QVERIFY(!(about->windowFlags() & Qt::WindowMinimizeButtonHint));
    // The main window goes on working behind it.
    QVERIFY(window_->isEnabled());
}

void WindowsTest::aboutWindowShowsCreditsAndOdds()
{
    // The text ends with a line break, so splitting it gives ten lines and an empty eleventh
    // entry.
    const QStringList lines = QString::fromStdString(aboutText())
                                  .split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 11);
    QCOMPARE(lines.last(), QString());
    QCOMPARE(lines[0], "The Quorvels Slots by Zandor");
    QCOMPARE(lines[2], "Odds-");
    QCOMPARE(lines[3], "   Triple Tuppets 1:52");
    QCOMPARE(lines[4], "   Triple Pelas 1:52");
    QCOMPARE(lines[5], "   Triple Vorlas 1:125");
    QCOMPARE(lines[6], "   Triple Dovos 1:421");
    QCOMPARE(lines[7], "   Triple Grunos 1:3325");
    QCOMPARE(lines[8], "   Two Grunos 1:75");
    QCOMPARE(lines[9], "Good Luck!");

    QTest::mouseClick(window_->findChild<PictureButton *>(QStringLiteral("aboutButton")), Qt::LeftButton);
    AboutWindow *about = aboutWindows().front();
    auto *text = about->findChild<QPlainTextEdit *>(QStringLiteral("aboutText"));
    QCOMPARE(text->geometry(), QRect(16, 48, 265, 129));
    // The text field gives its lines back with a plain newline between them, hence the different
    // separator here.
    QCOMPARE(text->toPlainText().split(QLatin1Char('\n')), lines);
    QVERIFY(text->isReadOnly());
    QVERIFY(text->textInteractionFlags() & Qt::TextSelectableByMouse);
    // Typing must leave the text as it was, though it can still be selected with the mouse.
    QTest::keyClicks(text, QStringLiteral("xyz"));
    QCOMPARE(text->toPlainText().split(QLatin1Char('\n')), lines);
    QCOMPARE(about->focusWidget(), text);
    auto *okay = about->findChild<QPushButton *>(QStringLiteral("okayButton"));
    // The button lies over the lower right of the text field, whose box runs from (16, 48) to
    // (280, 176).
    QCOMPARE(okay->geometry(), QRect(208, 144, 65, 25));
    QCOMPARE(okay->text(), "Okay");
}

void WindowsTest::aboutTextFitsWithoutScrollBars()
{
    QTest::mouseClick(window_->findChild<PictureButton *>(QStringLiteral("aboutButton")), Qt::LeftButton);
    AboutWindow *about = aboutWindows().front();
    QVERIFY(QTest::qWaitForWindowExposed(about));
    auto *text = about->findChild<QPlainTextEdit *>(QStringLiteral("aboutText"));
    QVERIFY(!text->verticalScrollBar()->isVisible());
    QVERIFY(!text->horizontalScrollBar()->isVisible());
    // Every one of the ten lines shows in full, down to "Good Luck!".
    const QTextBlock goodLuck = text->document()->findBlockByNumber(9);
    QCOMPARE(goodLuck.text(), "Good Luck!");
    // The cursor's rectangle is measured in the viewport, so a bottom edge above the viewport's
    // height means the line isn't cut off.
    QVERIFY(text->cursorRect(QTextCursor(goodLuck)).bottom() < text->viewport()->height());
    QCOMPARE(text->toPlainText(), QString::fromStdString(aboutText())
                                      .remove(QLatin1Char('\r')));
}

// The keys go where a player's keys would: to the focused Okay button.
void WindowsTest::okayClosesTheAboutWindowButEnterAndEscapeDoNot()
{
    auto *icon = window_->findChild<PictureButton *>(QStringLiteral("aboutButton"));
    QTest::mouseClick(icon, Qt::LeftButton);
    // Turns null when the window is deleted, so the waits below can tell deletion from hiding. The
    // same pointer is set again for each new window.
    QPointer<AboutWindow> about = aboutWindows().front();
    auto *okay = about->findChild<QPushButton *>(QStringLiteral("okayButton"));
    // The text field has the focus when the window opens, and one Tab must lead from there to
    // Okay.
    QTest::keyClick(about->focusWidget(), Qt::Key_Tab);
    QCOMPARE(about->focusWidget(), okay);
    QTest::keyClick(okay, Qt::Key_Escape);
    QTest::keyClick(okay, Qt::Key_Return);
    QTest::keyClick(okay, Qt::Key_Enter);
    QVERIFY(about && about->isVisible());
    // Space does press it, so the keys above did reach it.
    QTest::keyClick(okay, Qt::Key_Space);
    QTRY_VERIFY(!about); // discarded, not just hidden

    QTest::mouseClick(icon, Qt::LeftButton);
    about = aboutWindows().front();
    QTest::mouseClick(about->findChild<QPushButton *>(QStringLiteral("okayButton")), Qt::LeftButton);
    QTRY_VERIFY(!about);

    // The next click makes it afresh; the close box discards it too.
    QTest::mouseClick(icon, Qt::LeftButton);
    about = aboutWindows().front();
    // Stands for the close box: the window is asked to close without the Okay button.
    about->close();
    QTRY_VERIFY(!about);
}

void WindowsTest::aboutWindowOutlivesTheMainWindow()
{
    QTest::mouseClick(window_->findChild<PictureButton *>(QStringLiteral("aboutButton")), Qt::LeftButton);
    QPointer<AboutWindow> about = aboutWindows().front();
    window_->close();
    // The main window has to be really gone, not just closed, before the About window's survival
    // means anything.
    QTRY_VERIFY(!window_);
    QVERIFY(about && about->isVisible());
}

// These tests need real widgets, so this main makes a full QApplication.
QTEST_MAIN(WindowsTest)
#include "tst_windows.moc"
