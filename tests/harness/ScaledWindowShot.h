// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

// A screenshot of the game's main window on a screen of a scale other than
// 1, such as 125, 150 or 175 %, in the screen's own pixels: whether it keeps
// the window's size, shows the one-colour "@2x" faces that a test put in
// the game's folder, and keeps the panel's texts apart.
class ScaledWindowShot {
public:
    // Puts "@2x" faces of one colour each for the reels and the released
    // PULL! into the folder the game starts in: no scaling of the ordinary
    // art could show them.
    static bool writeSharperFaces(const QString &folder);

    ScaledWindowShot(QImage screen, qreal scale);

    // "W x H" of the shot, to say in a failure.
    QString size() const;
    // Whether the shot holds the window's own size times the scale, within
    // the pixel that the compositor's rounding takes.
    bool keepsTheWindowsSize() const;
    // Whether the reels and PULL! show their sharper faces, after a pull.
    bool showsSharperFaces() const;
    // The rows of the screen, top and bottom, that each text between the rule
    // under the message line and the bets stands on, parted by rows of
    // nothing but the panel's colour: seven at scale 1, "You Have", the
    // credits, "Credits", the rule above the jackpot, "JACKPOT", the jackpot
    // and "Credits".
    QList<QPair<int, int>> panelTextRows() const;
    // What is wrong with the faces or the panel's texts, to say in a
    // failure, with the shot kept under that name in the temporary folder;
    // empty where nothing is.
    QString facesFault(const QString &keptAs) const;
    QString panelTextsFault(const QString &keptAs) const;

private:
    QRect onScreen(const QRect &inWindow) const;
    bool allOf(const QRect &inWindow, const QColor &colour) const;
    QString kept(const QString &fault, const QString &name) const;

    QImage screen_;
    qreal scale_;
};
