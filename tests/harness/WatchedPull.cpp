// SPDX-License-Identifier: GPL-3.0-or-later

#include "WatchedPull.h"

#include "WindowLayout.h"

#include <QPainter>


QImage WatchedPull::reelsShowing(const QImage &face, const QImage &background)
{
    QImage reels = background.copy(WindowLayout::Reels);
    QPainter painter(&reels);
    for (const QRect &reel : WindowLayout::ReelBoxes)
        painter.drawImage(reel.topLeft() - WindowLayout::Reels.topLeft(), face);
    return reels;
}

WatchedPull::WatchedPull(const std::function<bool()> &pull, const Shot &shot)
    : watch_(pull, shot)
{
}

QString WatchedPull::fault(const QImage &threeOgglesbys) const
{
    const auto differs = [](const QImage &one, const QImage &other, const QRect &part) {
        return one.copy(part) != other.copy(part);
    };
    const QImage &before = watch_.before();
    const QImage &resting = watch_.resting();
    if (!watch_.pulled())
        return QStringLiteral("the pull could not be made");
    if (!watch_.allShotsTaken())
        return QStringLiteral("a screenshot could not be taken");
    if (watch_.changes() < 2)
        return QStringLiteral("the reels changed %1 times").arg(watch_.changes());
    if (!differs(watch_.spinning(), before, WindowLayout::MessageLine))
        return QStringLiteral("the message did not change when the reels started");
    if (!watch_.stopped())
        return QStringLiteral("the reels did not come to rest under a new message");
    if (!watch_.stillAfterwards())
        return QStringLiteral("the reels still moved after the stop");
    if (!watch_.stoppedOnTime())
        return QStringLiteral("the reels did not stop 1.5 s after the pull");
    if (!differs(resting, before, WindowLayout::MessageLine))
        return QStringLiteral("the message gave no result after the stop");
    if (!differs(resting, before, WindowLayout::JackpotDisplay))
        return QStringLiteral("the jackpot did not grow");
    if (resting.copy(WindowLayout::Reels) != threeOgglesbys
        && !differs(resting, before, WindowLayout::CreditsDisplay))
        return QStringLiteral("the credits did not change");
    return {};
}
