// SPDX-License-Identifier: GPL-3.0-or-later

#include "WatchedPull.h"

#include "GameProcess.h"
#include "SpinWatch.h"
#include "WindowLayout.h"

#include <QPainter>


QImage WatchedPull::reelsShowing(const QImage &face, const QImage &background)
{
    QImage reels = background.copy(WindowLayout::Reels);
    QPainter painter(&reels);
    for (const int left : {31, 99, 168})
        painter.drawImage(left - WindowLayout::Reels.left(), 0, face);
    return reels;
}

WatchedPull::WatchedPull(const std::function<bool()> &pull, const Shot &shot)
    : before_(shot())
{
    pulled_ = pull();
    const SpinWatch watch;
    QImage last = before_;
    for (int look = 1; look <= SpinWatch::Looks; ++look) {
        watch.waitForLook(look);
        const QImage next = shot();
        allShotsTaken_ = allShotsTaken_ && !next.isNull();
        changes_ += next.copy(WindowLayout::Reels) != last.copy(WindowLayout::Reels);
        if (spinning_.isNull())
            spinning_ = next;
        last = next;
    }
    watch.waitUntilResting();
    resting_ = shot();
    watch.waitUntilStillResting();
    stillResting_ = shot();
    allShotsTaken_ = allShotsTaken_ && !before_.isNull() && !resting_.isNull()
                     && !stillResting_.isNull();
}

QString WatchedPull::fault(const QImage &threeOgglesbys) const
{
    const auto differs = [](const QImage &one, const QImage &other, const QRect &part) {
        return one.copy(part) != other.copy(part);
    };
    if (!pulled_)
        return QStringLiteral("the pull could not be made");
    if (!allShotsTaken_)
        return QStringLiteral("a screenshot could not be taken");
    if (changes_ < 2)
        return QStringLiteral("the reels changed %1 times in %2 looks while spinning")
            .arg(changes_).arg(SpinWatch::Looks);
    if (!differs(spinning_, before_, WindowLayout::MessageLine))
        return QStringLiteral("the message did not change when the reels started");
    if (differs(stillResting_, resting_, WindowLayout::Reels))
        return QStringLiteral("the reels still moved after the stop");
    if (!differs(resting_, before_, WindowLayout::MessageLine) || !differs(resting_, spinning_, WindowLayout::MessageLine))
        return QStringLiteral("the message gave no result after the stop");
    if (!differs(resting_, before_, WindowLayout::JackpotDisplay))
        return QStringLiteral("the jackpot did not grow");
    if (resting_.copy(WindowLayout::Reels) != threeOgglesbys
        && !differs(resting_, before_, WindowLayout::CreditsDisplay))
        return QStringLiteral("the credits did not change");
    return {};
}
