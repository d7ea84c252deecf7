// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScaledWindowShot.h"

#include "ProgramRun.h"
#include "WindowLayout.h"

#include <QColor>
#include <QDir>
#include <QSize>
#include <QStringList>
#include <QtMath>

#include <cmath>

namespace {

const char *const Creatures[]{"gruno", "dovo", "pela", "vorla", "tuppet", "ogglesby"};
const QColor SharperReel(255, 0, 255);
const QColor SharperPull(0, 255, 255);
const QColor Panel(121, 175, 245);
// Between the rule under the message line and the bets.
const QRect PanelTexts(42, 161, 180, 103);

// A picture file of one colour, as the game reads its faces.
bool writeFace(const QString &file, QSize size, const QColor &colour)
{
    return ProgramRun::of(QStringLiteral("convert"),
                          {"-size", QStringLiteral("%1x%2").arg(size.width()).arg(size.height()),
                           QStringLiteral("xc:") + colour.name(), file})
        .succeeded();
}

// A compositor's smoothing may shift a colour by a step or two.
bool isPanel(QColor colour)
{
    return std::abs(colour.red() - Panel.red()) <= 2 && std::abs(colour.green() - Panel.green()) <= 2
        && std::abs(colour.blue() - Panel.blue()) <= 2;
}

} // namespace

bool ScaledWindowShot::writeSharperFaces(const QString &folder)
{
    const QDir dir(folder);
    bool written = true;
    for (const char *creature : Creatures)
        written = written
                  && writeFace(dir.filePath(QStringLiteral("%1@2x.gif").arg(QLatin1String(creature))), {140, 180},
                               SharperReel);
    return written && writeFace(dir.filePath(QStringLiteral("pullon@2x.gif")), {400, 100}, SharperPull);
}

ScaledWindowShot::ScaledWindowShot(QImage screen, qreal scale)
    : screen_(std::move(screen)), scale_(scale)
{
}

QString ScaledWindowShot::size() const
{
    return QStringLiteral("%1x%2").arg(screen_.width()).arg(screen_.height());
}

bool ScaledWindowShot::keepsTheWindowsSize() const
{
    const QSizeF expected = QSizeF(WindowLayout::Window.size()) * scale_;
    return std::abs(screen_.width() - expected.width()) < 1 && std::abs(screen_.height() - expected.height()) < 1;
}

// The screen's pixels wholly inside a part of the window.
QRect ScaledWindowShot::onScreen(const QRect &inWindow) const
{
    return QRect(QPoint(qCeil(inWindow.left() * scale_), qCeil(inWindow.top() * scale_)),
                 QPoint(qFloor((inWindow.right() + 1) * scale_) - 1, qFloor((inWindow.bottom() + 1) * scale_) - 1));
}

// Every pixel of the part, a little inside the edges that scaling blends
// with what lies around.
bool ScaledWindowShot::allOf(const QRect &inWindow, const QColor &colour) const
{
    const QRect area = onScreen(inWindow).adjusted(3, 3, -3, -3);
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (screen_.pixelColor(x, y) != colour)
                return false;
    return !area.isEmpty();
}

bool ScaledWindowShot::showsSharperFaces() const
{
    // Each reel where no other overlaps it, PULL! above the "Sounds" box.
    const QRect reels[]{{33, 50, 64, 86}, {101, 50, 65, 86}, {170, 50, 66, 86}};
    bool all = allOf(WindowLayout::Pull.adjusted(2, 2, -2, -6), SharperPull);
    for (const QRect &reel : reels)
        all = all && allOf(reel, SharperReel);
    return all;
}

QList<QPair<int, int>> ScaledWindowShot::panelTextRows() const
{
    const QRect area = onScreen(PanelTexts);
    QList<QPair<int, int>> bands;
    bool inBand = false;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        bool ink = false;
        for (int x = area.left(); x <= area.right() && !ink; ++x)
            ink = !isPanel(screen_.pixelColor(x, y));
        if (ink && !inBand)
            bands.append({y, y});
        if (ink)
            bands.last().second = y;
        inBand = ink;
    }
    return bands;
}

QString ScaledWindowShot::facesFault(const QString &keptAs) const
{
    if (showsSharperFaces())
        return {};
    return kept(QStringLiteral("the reels and PULL! did not show their @2x faces"), keptAs);
}

QString ScaledWindowShot::panelTextsFault(const QString &keptAs) const
{
    const QList<QPair<int, int>> bands = panelTextRows();
    if (bands.size() == 7)
        return {};
    QStringList rows;
    for (const auto &[top, bottom] : bands)
        rows << QStringLiteral("%1-%2").arg(top).arg(bottom);
    return kept(
        QStringLiteral("%1 bands of text on the panel, not 7, on rows %2").arg(rows.size()).arg(rows.join(u", ")),
        keptAs);
}

QString ScaledWindowShot::kept(const QString &fault, const QString &name) const
{
    const QString file = QDir::temp().filePath(name);
    screen_.save(file);
    return fault + QStringLiteral(" (the screen is in ") + file + QLatin1Char(')');
}
