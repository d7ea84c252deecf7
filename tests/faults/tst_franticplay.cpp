// SPDX-License-Identifier: GPL-3.0-or-later

#include "AssetFolder.h"
#include "EventLog.h"
#include "MachineWindow.h"
#include "PictureButton.h"
#include "RecordingFatalErrors.h"
#include "RecordingSoundPlayer.h"
#include "SymbolNames.h"
#include "WindowLayout.h"

#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <memory>
#include <optional>

// A player hammering PULL!: fifty real clicks through the X server in two
// seconds, then nothing. Every spin that was started must end in exactly one
// result, the reels must come to rest, and the credits and the jackpot must
// agree with the results the player saw.
class FranticPlayTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void fiftyClicksInTwoSecondsEndInOneResultPerSpin();

private:
    struct Result {
        QString message;
        QString creditsText;
        QString jackpotText;
    };

    bool eventFilter(QObject *watched, QEvent *event) override;
    QTimer *timer(const char *name) const;
    bool idle() const;
    QList<QImage> reelPictures() const;

    std::unique_ptr<AssetFolder> folder_;
    RecordingFatalErrors fatal_;
    EventLog sounds_;
    QPointer<MachineWindow> window_;
    PictureButton *pull_ = nullptr;
    int clicks_ = 0;
    int spinsStarted_ = 0;
    QList<Result> results_;
};

namespace {

constexpr int Clicks = 50;
constexpr int ClickGapMs = 40;
constexpr int ClicksDeliveredWithinMs = 30000;
// The last spin stops 1.5 s after the last click that started one.
constexpr int QuietWithinMs = 10000;
constexpr int Bet = 1;

// What a result message does to the credits, for a bet of 1 and the
// jackpot as it stood before the result.
std::optional<int> creditChangeShownBy(const QString &message, int jackpotBefore)
{
    if (message == QLatin1String("You lose!"))
        return -Bet;
    if (message == QLatin1String("Triple Ogglesby! You Suck!"))
        return 0;
    if (message == QLatin1String("Triple Grunos! Jackpot!"))
        return jackpotBefore;
    static const QRegularExpression paid(QStringLiteral("^(Triple \\w+s|Two Grunos)! (\\d+) credits!$"));
    if (const QRegularExpressionMatch match = paid.match(message); match.hasMatch())
        return match.captured(2).toInt();
    return std::nullopt;
}

} // namespace

void FranticPlayTest::init()
{
    folder_ = std::make_unique<AssetFolder>();
    QVERIFY(folder_->copyAssets({QStringLiteral("*.gif")}));
    QVERIFY(QDir::setCurrent(folder_->path()));
    window_ = new MachineWindow(std::make_unique<RecordingSoundPlayer>(sounds_), fatal_);
    window_->show();
    window_->raise();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
    QTRY_VERIFY(idle()); // the quiet start is over

    pull_ = window_->findChild<PictureButton *>(QStringLiteral("pullButton"));
    QVERIFY(pull_);
    pull_->installEventFilter(this);
    // Connected after the window's own handler, so this sees what it showed.
    connect(timer("stopTimer"), &QTimer::timeout, this, [this] {
        results_ << Result{window_->findChild<QLabel *>(QStringLiteral("message"))->text(),
                           window_->findChild<QLabel *>(QStringLiteral("credits"))->text(),
                           window_->findChild<QLabel *>(QStringLiteral("jackpot"))->text()};
    });
}

void FranticPlayTest::cleanup()
{
    delete window_;
    QVERIFY(QDir::setCurrent(QDir::tempPath()));
    folder_.reset();
}

// Sees each release before PULL! does: a click that finds the reels still
// starts a new spin; one that finds them turning only joins the spin.
bool FranticPlayTest::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == pull_ && event->type() == QEvent::MouseButtonRelease) {
        const auto *release = static_cast<QMouseEvent *>(event);
        if (release->button() == Qt::LeftButton && pull_->rect().contains(release->position().toPoint())) {
            ++clicks_;
            spinsStarted_ += !timer("animationTimer")->isActive();
        }
    }
    return QObject::eventFilter(watched, event);
}

QTimer *FranticPlayTest::timer(const char *name) const
{
    return window_->findChild<QTimer *>(QString::fromLatin1(name));
}

bool FranticPlayTest::idle() const
{
    return !timer("animationTimer")->isActive() && !timer("stopTimer")->isActive()
        && !timer("stopperTimer")->isActive();
}

QList<QImage> FranticPlayTest::reelPictures() const
{
    QList<QImage> pictures;
    for (const char *name : {"reel1", "reel2", "reel3"})
        pictures << window_->findChild<QLabel *>(QString::fromLatin1(name))->pixmap().toImage();
    return pictures;
}

void FranticPlayTest::fiftyClicksInTwoSecondsEndInOneResultPerSpin()
{
    QProcess clicker;
    clicker.start(QStringLiteral("xdotool"),
                  {"mousemove", "--window", QString::number(window_->winId()),
                   QString::number(WindowLayout::Pull.center().x()), QString::number(WindowLayout::Pull.center().y()), "click",
                   "--repeat", QString::number(Clicks), "--delay", QString::number(ClickGapMs), "1"});
    QVERIFY(clicker.waitForStarted());
    // Cut short, xdotool could leave the button down on the shared X server.
    const auto letClickerFinish = qScopeGuard([&] { clicker.waitForFinished(ClicksDeliveredWithinMs); });
    // The window keeps answering while the clicks arrive.
    QTRY_VERIFY_WITH_TIMEOUT(clicker.state() == QProcess::NotRunning, ClicksDeliveredWithinMs);
    QCOMPARE(clicker.exitStatus(), QProcess::NormalExit);
    QCOMPARE(clicker.exitCode(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(clicks_, Clicks, 5000);

    QTRY_VERIFY_WITH_TIMEOUT(idle(), QuietWithinMs);
    const QList<QImage> resting = reelPictures();
    QTest::qWait(500);
    QVERIFY(idle());
    QCOMPARE(reelPictures(), resting);

    qInfo("%d clicks started %d spins and showed %d results", clicks_, spinsStarted_,
          int(results_.size()));
    QVERIFY(fatal_.messages.isEmpty());
    QCOMPARE(results_.size(), spinsStarted_);
    QVERIFY2(results_.size() >= 1 && results_.size() <= Clicks,
             qPrintable(QString::number(results_.size())));
    // Every pull played the spin sound; every result, and nothing else, a result sound.
    QCOMPARE(sounds_.timesOf("play spin.wav").size(), size_t(Clicks));
    QCOMPARE(sounds_.timesOf("play win.wav").size() + sounds_.timesOf("play bummer.wav").size(),
             size_t(results_.size()));

    int credits = 100;
    for (qsizetype i = 0; i < results_.size(); ++i) {
        const int jackpotBefore = 50 + 10 * int(i);
        const std::optional<int> change = creditChangeShownBy(results_[i].message, jackpotBefore);
        QVERIFY2(change, qPrintable(QStringLiteral("result %1 showed \"%2\"").arg(i).arg(results_[i].message)));
        credits += *change;
        QCOMPARE(results_[i].creditsText, QString::number(credits));
        QCOMPARE(results_[i].jackpotText, QString::number(jackpotBefore + 10));
    }
    const MachineState &machine = window_->machine();
    QCOMPARE(int(machine.credits), credits);
    QCOMPARE(int(machine.jackpot), 50 + 10 * int(results_.size()));
    QCOMPARE(window_->findChild<QLabel *>(QStringLiteral("message"))->text(), results_.last().message);

    // The reels rest on the creatures that were scored.
    const SymbolCode reels[]{machine.reels[0].symbol, machine.reels[1].symbol, machine.reels[2].symbol};
    for (int reel = 1; reel <= 3; ++reel) {
        const std::string_view creature = nameOf(reels[reel - 1]);
        QCOMPARE(window_->findChild<QLabel *>(QStringLiteral("reel%1").arg(reel))->accessibleName(),
                 QStringLiteral("Reel %1: %2").arg(reel).arg(QString::fromLatin1(creature)));
    }
}

QTEST_MAIN(FranticPlayTest)
#include "tst_franticplay.moc"
