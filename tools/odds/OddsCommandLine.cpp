// SPDX-License-Identifier: GPL-3.0-or-later

#include "OddsCommandLine.h"

#include <limits>

namespace {

constexpr std::int64_t MostSpins = 1'000'000'000'000;
constexpr int SecondsPerDay = 24 * 60 * 60;

} // namespace

OddsCommandLine::OddsCommandLine()
    : helpOption_({QStringLiteral("h"), QStringLiteral("help")},
                  QStringLiteral("Show this help and stop.")),
      formatOption_(QStringLiteral("format"),
                    QStringLiteral("Print as text (tables to read, the default), csv or json."),
                    QStringLiteral("text|csv|json"), QStringLiteral("text")),
      jackpotOption_(QStringLiteral("jackpot"),
                     QStringLiteral("The jackpot, 0 to 32767: the sheet's figures are worked out "
                                    "at it, and a simulation starts from it. Default 50, as the "
                                    "game starts."),
                     QStringLiteral("J"), QStringLiteral("50")),
      betOption_(QStringLiteral("bet"),
                 QStringLiteral("The bet, 1, 2 or 3: the sheet shows only this bet, and a "
                                "simulation plays at it (default 1)."),
                 QStringLiteral("B")),
      simulateOption_(QStringLiteral("simulate"),
                      QStringLiteral("Play N spins through the game's own draw and scoring, and "
                                     "set what comes out beside the exact sheet."),
                      QStringLiteral("N")),
      seedOption_(QStringLiteral("seed"),
                  QStringLiteral("Start the generator from S (0 to 2^64 - 1) for a simulation. "
                                 "Default: a fresh random seed, printed with the results."),
                  QStringLiteral("S")),
      fixedClockOption_(QStringLiteral("fixed-clock"),
                        QStringLiteral("Reseed every draw of a simulation from this time of day "
                                       "(seconds since midnight) instead of the real clock, so "
                                       "the same seed plays the same spins."),
                        QStringLiteral("SECONDS"))
{
    parser_.setApplicationDescription(QStringLiteral(
        "What The Quorvels Slot Machine really pays: the exact odds of every result,\n"
        "worked out from the game's own reel draw and pay rules, or a simulation of\n"
        "many spins set beside them."));
    parser_.addOption(helpOption_);
    parser_.addOption(formatOption_);
    parser_.addOption(jackpotOption_);
    parser_.addOption(betOption_);
    parser_.addOption(simulateOption_);
    parser_.addOption(seedOption_);
    parser_.addOption(fixedClockOption_);
}

bool OddsCommandLine::fail(const std::string &message)
{
    error_ = message;
    return false;
}

bool OddsCommandLine::parse(const QStringList &arguments)
{
    if (!parser_.parse(arguments))
        return fail(parser_.errorText().toStdString());
    if (helpWanted())
        return true;
    if (!parser_.positionalArguments().isEmpty())
        return fail("unexpected argument '" + parser_.positionalArguments().first().toStdString()
                    + "'");

    const QString format = parser_.value(formatOption_);
    if (format == QLatin1String("text"))
        options_.format = OutputFormat::Text;
    else if (format == QLatin1String("csv"))
        options_.format = OutputFormat::Csv;
    else if (format == QLatin1String("json"))
        options_.format = OutputFormat::Json;
    else
        return fail("unknown format '" + format.toStdString() + "': use text, csv or json");

    bool ok = false;
    const int jackpot = parser_.value(jackpotOption_).toInt(&ok);
    if (!ok || jackpot < 0 || jackpot > std::numeric_limits<std::int16_t>::max())
        return fail("the jackpot must be a whole number from 0 to 32767, not '"
                    + parser_.value(jackpotOption_).toStdString() + "'");
    options_.jackpot = jackpot;

    if (parser_.isSet(betOption_)) {
        const int bet = parser_.value(betOption_).toInt(&ok);
        if (!ok || bet < 1 || bet > 3)
            return fail("the bet must be 1, 2 or 3, not '" + parser_.value(betOption_).toStdString()
                        + "'");
        options_.bets = {bet};
    }

    if (parser_.isSet(simulateOption_)) {
        const qlonglong spins = parser_.value(simulateOption_).toLongLong(&ok);
        if (!ok || spins < 1 || spins > MostSpins)
            return fail("the number of spins must be a whole number from 1 to 10^12, not '"
                        + parser_.value(simulateOption_).toStdString() + "'");
        options_.simulatedSpins = spins;
    } else if (parser_.isSet(seedOption_) || parser_.isSet(fixedClockOption_)) {
        return fail("--seed and --fixed-clock belong to a simulation: add --simulate N");
    }

    if (parser_.isSet(seedOption_)) {
        const qulonglong seed = parser_.value(seedOption_).toULongLong(&ok);
        if (!ok)
            return fail("the seed must be a whole number from 0 to 2^64 - 1, not '"
                        + parser_.value(seedOption_).toStdString() + "'");
        options_.seed = seed;
    }

    if (parser_.isSet(fixedClockOption_)) {
        const float seconds = parser_.value(fixedClockOption_).toFloat(&ok);
        if (!ok || !(seconds >= 0 && seconds < SecondsPerDay))
            return fail("the fixed clock must be seconds since midnight, from 0 up to 86400, not '"
                        + parser_.value(fixedClockOption_).toStdString() + "'");
        options_.fixedClock = seconds;
    }
    return true;
}

bool OddsCommandLine::helpWanted() const
{
    return parser_.isSet(helpOption_);
}

std::string OddsCommandLine::usage() const
{
    return parser_.helpText().toStdString()
           + "\nWithout --simulate it prints the exact sheet. Examples:\n"
             "  quorvels-odds\n"
             "  quorvels-odds --jackpot 1000 --format csv\n"
             "  quorvels-odds --simulate 10000000 --seed 42\n";
}
