// SPDX-License-Identifier: GPL-3.0-or-later

#include "SpinControl.h"

#include "AssetFiles.h"
#include "EvaluateResult.h"
#include "MachineState.h"
#include "MotionPreference.h"
#include "PullSettings.h"
#include "ReelDraws.h"
#include "SoundPlayer.h"
#include "TextLine.h"
#include "Timer.h"
#include "UnseenFrames.h"

#include <QCoreApplication>

#include <cstdlib>

namespace {

// With less motion a frame is shown only every eighth tick, 400 ms apart:
// two and a half pictures a second, and with the stop 300 ms after the last
// of them, never more than three changes in any one second, below the rate
// at which flashing can harm. Every tick still draws, so the draws and the
// result are the ones the full animation would have given.
constexpr int CalmFrameEveryTicks = 8;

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
    : wiring_(wiring)
{
}

void SpinControl::windowOpened()
{
    wiring_.stopTimer.arm();
    wiring_.stopperTimer.arm();
}

void SpinControl::pull()
{
    // A pull that comes while the stopper is still pending starts a new spin
    // of its own; left alone, the stopper would switch off the new spin's
    // stop and the reels would turn until the next pull.
    if (wiring_.stopperTimer.isArmed()) {
        wiring_.stopperTimer.disarm();
        wiring_.stopTimer.disarm();
    }

    wiring_.sound.setMute(!wiring_.settings.soundsOn());
    wiring_.sound.play(AssetFiles::SpinSound);
    // A pull mid-spin joins that spin's frames; a new spin counts afresh.
    if (!wiring_.animationTimer.isArmed())
        ticksThisSpin_ = 0;
    wiring_.animationTimer.arm();
    wiring_.stopTimer.arm();
    //: The message line while the reels turn: 217 px wide, bold.
    wiring_.message.setText(QCoreApplication::translate("SpinControl", "Spinning"));
    if (const int bet = wiring_.settings.selectedBet(); bet >= 1 && bet <= 3)
        wiring_.state.bet = static_cast<std::int16_t>(bet);
}

void SpinControl::animationTick()
{
    ++ticksThisSpin_;
    const bool shown = !wiring_.motion.wantsLessMotion() || ticksThisSpin_ % CalmFrameEveryTicks == 0;
    UnseenFrames unseen;
    drawAnimationFrame(wiring_.state, shown ? wiring_.reels : unseen, wiring_.clock, wiring_.random);
}

void SpinControl::stopTick()
{
    wiring_.animationTimer.disarm();
    drawStop(wiring_.state, wiring_.reels, wiring_.clock, wiring_.random);
    const ResultReport report = evaluateResult(wiring_.state);
    const QString message = resultMessage(report);
    wiring_.message.setText(message);
    wiring_.sound.play(report.sound);
    wiring_.credits.setText(QString::number(report.credits));
    wiring_.jackpot.setText(QString::number(report.jackpot));
    wiring_.announcement.setText(spokenResult(report, message));
    wiring_.stopperTimer.arm();
}

void SpinControl::stopperTick()
{
    if (!wiring_.stopTimer.isArmed())
        wiring_.stopperTimer.disarm();
    wiring_.stopTimer.disarm();
}
