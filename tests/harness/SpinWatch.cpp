// SPDX-License-Identifier: GPL-3.0-or-later

#include "SpinWatch.h"

#include <QTest>

namespace {

constexpr int LookEveryMs = 200;
constexpr int RestingFromMs = 2300;
constexpr int StillRestingAtMs = 2800;

} // namespace

SpinWatch::SpinWatch()
{
    sincePull_.start();
}

void SpinWatch::waitForLook(int look) const
{
    waitUntil(qint64(look) * LookEveryMs);
}

void SpinWatch::waitUntilResting() const
{
    waitUntil(RestingFromMs);
}

void SpinWatch::waitUntilStillResting() const
{
    waitUntil(StillRestingAtMs);
}

void SpinWatch::waitUntil(qint64 ms) const
{
    const qint64 left = ms - sincePull_.elapsed();
    if (left > 0)
        QTest::qWait(int(left));
}
