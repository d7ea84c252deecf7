// SPDX-License-Identifier: GPL-3.0-or-later

#include "EvaluateResult.h"

#include "AssetFiles.h"
#include "MachineState.h"
#include "PayRules.h"
#include "SaturatingInt16.h"

ResultReport evaluateResult(MachineState &state)
{
    const PayRule rule = findPayRule(state.reels[0].symbol, state.reels[1].symbol, state.reels[2].symbol);
    // Worked out before the jackpot is raised below, so three Grunos at a jackpot of 50 pay 50,
    // not 60.
    const int change = creditChange(rule, state.bet, state.jackpot);

    ResultReport report;
    report.message = rule.message;
    // Only the PerBet messages contain %n; three Vorlas at a bet of 3 report 90.
    if (rule.payout == Payout::PerBet)
        report.count = change;
    state.credits = saturatingAdd(state.credits, change);
    // Three Ogglesby cost nothing but still get the losing sound.
    const bool paid = rule.payout == Payout::Jackpot || rule.payout == Payout::PerBet;
    report.sound = paid ? AssetFiles::WinSound : AssetFiles::LoseSound;
    report.credits = state.credits;
    state.jackpot = saturatingAdd(state.jackpot, 10);
    report.jackpot = state.jackpot;
    return report;
}
