// SPDX-License-Identifier: GPL-3.0-or-later

#include "PayRules.h"

#include "GameText.h"

#include <array>

namespace {

// The messages stand on the message line, one line 217 pixels wide in bold
// 12 point type; %n is the credits won, up to 120.
constexpr PayRule TwoGrunos{Result::TwoGrunos, Payout::PerBet, 25,
                            //: Two of the three reels show Gruno. The message line: 217 px wide, bold.
                            GAME_TEXT_N("Result", "Two Grunos! %n credits!")};
constexpr PayRule Loss{Result::Loss, Payout::LoseBet, 0,
                       //: Nothing pays, the bet is lost. The message line: 217 px wide, bold.
                       GAME_TEXT("Result", "You lose!")};

// Three of a kind, indexed by symbol code - 1.
constexpr std::array<PayRule, 6> Triples{{
    {Result::TripleGrunos, Payout::Jackpot, 0,
     //: Three Grunos pay the whole jackpot. The message line: 217 px wide, bold.
     GAME_TEXT("Result", "Triple Grunos! Jackpot!")},
    {Result::TripleDovos, Payout::PerBet, 40,
     //: The message line: 217 px wide, bold; %n is up to 120.
     GAME_TEXT_N("Result", "Triple Dovos! %n credits!")},
    {Result::TriplePelas, Payout::PerBet, 20,
     //: The message line: 217 px wide, bold; %n is up to 60.
     GAME_TEXT_N("Result", "Triple Pelas! %n credits!")},
    {Result::TripleVorlas, Payout::PerBet, 30,
     //: The message line: 217 px wide, bold; %n is up to 90.
     GAME_TEXT_N("Result", "Triple Vorlas! %n credits!")},
    {Result::TripleTuppets, Payout::PerBet, 10,
     //: The message line: 217 px wide, bold; %n is up to 30.
     GAME_TEXT_N("Result", "Triple Tuppets! %n credits!")},
    {Result::TripleOgglesby, Payout::Nothing, 0,
     //: Three Ogglesby neither pay nor cost; a cheeky jeer. The message line: 217 px wide, bold.
     GAME_TEXT("Result", "Triple Ogglesby! You Suck!")},
}};

bool isSymbol(SymbolCode code)
{
    return code >= SymbolCode::Gruno && code <= SymbolCode::Ogglesby;
}

// Any creature but Gruno.
bool isOther(SymbolCode code)
{
    return code > SymbolCode::Gruno;
}

} // namespace

PayRule findPayRule(SymbolCode reel1, SymbolCode reel2, SymbolCode reel3)
{
    // Three of a kind, three Ogglesby among them, then two Grunos, then the
    // loss: no three reels meet two of these, so any order gives the same.
    constexpr auto G = SymbolCode::Gruno;
    if (reel1 == reel2 && reel2 == reel3 && isSymbol(reel1))
        return Triples[static_cast<std::size_t>(reel1) - 1];
    if ((reel1 == G && reel2 == G && isOther(reel3))
        || (isOther(reel1) && reel2 == G && reel3 == G)
        || (reel1 == G && isOther(reel2) && reel3 == G))
        return TwoGrunos;
    return Loss;
}

int creditChange(const PayRule &rule, std::int16_t bet, std::int16_t jackpot)
{
    switch (rule.payout) {
    case Payout::Jackpot: return jackpot;
    case Payout::PerBet: return rule.multiplier * bet;
    case Payout::Nothing: return 0;
    case Payout::LoseBet: return -bet;
    }
    return 0;
}
