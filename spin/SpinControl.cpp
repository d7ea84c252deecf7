// SPDX-License-Identifier: GPL-3.0-or-later

#include "SpinControl.h"

#include "AssetFiles.h"
#include "EvaluateResult.h"
#include "MachineState.h"
#include "MotionPreference.h"
#include "PullSettings.h"
#include "ReelDraws.h"
#include "ReelFaces.h"
#include "SoundPlayer.h"
#include "TextLine.h"
#include "Timer.h"

#include <QCoreApplication>

#include <cstdlib>

namespace {

// With less motion a frame is shown only every eighth tick, 400 ms apart:
// two and a half pictures a second, and with the stop 300 ms after the last
// of them, never more than three changes in any one second, below the rate
// at which flashing can harm. Every tick still draws, so the draws and the
// result are the ones the full animation would have given.
constexpr int CalmFrameEveryTicks = 8;

// Where a calm spin's frames go that it draws but does not show.
class UnseenFrames final : public ReelFaces {
public:
    void showTurning(int, SymbolCode) override {}
    void showStopped(int, SymbolCode) override {}
};

// The result's message in the player's language.
QString resultMessage(const ResultReport &report)
{
    return QCoreApplication::translate("Result", report.message, nullptr, report.count);
}

// The result and where it leaves the player: "You lose! 99 credits". The
// credits may be below zero, which a count (%n) cannot show, so they stand
// as %2 and choose the plural form by their size.
QString spokenResult(const ResultReport &report, const QString &message)
{
    const int size = std::abs(report.credits);
    //: Said by the screen reader after each stop: %1 is the result's message, %2 the credits left.
    return QCoreApplication::translate("SpinControl", "%1 %2 credits", nullptr, size)
        .arg(message, QString::number(report.credits));
}

} // namespace

SpinControl::SpinControl(const SpinWiring &wiring)
    : w_(wiring)
{
}

void SpinControl::windowOpened()
{
    w_.stopTimer.arm();
    w_.stopperTimer.arm();
}

void SpinControl::pull()
{
    // A pull that comes while the stopper is still pending starts a new spin
    // of its own; left alone, the stopper would switch off the new spin's
    // stop and the reels would turn until the next pull.
    if (w_.stopperTimer.isArmed()) {
        w_.stopperTimer.disarm();
        w_.stopTimer.disarm();
    }

    w_.sound.setMute(!w_.settings.soundsOn());
    w_.sound.play(AssetFiles::SpinSound);
    // A pull mid-spin joins that spin's frames; a new spin counts afresh.
    if (!w_.animationTimer.isArmed())
        ticksThisSpin_ = 0;
    w_.animationTimer.arm();
    w_.stopTimer.arm();
    //: The message line while the reels turn: 217 px wide, bold.
    w_.message.setText(QCoreApplication::translate("SpinControl", "Spinning"));
    if (const int bet = w_.settings.selectedBet(); bet >= 1 && bet <= 3)
        w_.state.bet = static_cast<std::int16_t>(bet);
}

void SpinControl::animationTick()
{
    ++ticksThisSpin_;
    const bool shown = !w_.motion.wantsLessMotion() || ticksThisSpin_ % CalmFrameEveryTicks == 0;
    UnseenFrames unseen;
    drawAnimationFrame(w_.state, shown ? w_.reels : unseen, w_.clock, w_.random);
}

void SpinControl::stopTick()
{
    w_.animationTimer.disarm();
    drawStop(w_.state, w_.reels, w_.clock, w_.random);
    const ResultReport report = evaluateResult(w_.state);
    const QString message = resultMessage(report);
    w_.message.setText(message);
    w_.sound.play(report.sound);
    w_.credits.setText(QString::number(report.credits));
    w_.jackpot.setText(QString::number(report.jackpot));
    w_.announcement.setText(spokenResult(report, message));
    w_.stopperTimer.arm();
}

void SpinControl::stopperTick()
{
    if (!w_.stopTimer.isArmed())
        w_.stopperTimer.disarm();
    w_.stopTimer.disarm();
}
