// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReelPictures.h"

#include "AssetFiles.h"
#include "PictureLoader.h"
#include "ShowPicture.h"
#include "SymbolNames.h"

#include <QCoreApplication>
#include <QLabel>

namespace {

void nameReel(QLabel &box, int reel, const QString &what)
{
    //: What a screen reader calls a reel: %1 is 1, 2 or 3, %2 the creature's name or "spinning".
    box.setAccessibleName(QCoreApplication::translate("ReelPictures", "Reel %1: %2").arg(reel).arg(what));
}

// The creature's name in the player's letters: Russian writes it in its own.
QString creatureName(SymbolCode creature)
{
    return QCoreApplication::translate("Creature", nameOf(creature).data());
}

} // namespace

ReelPictures::ReelPictures(std::array<QLabel *, 3> reels, const PictureLoader &loader)
    : reels_{Reel{reels[0]}, Reel{reels[1]}, Reel{reels[2]}}, loader_(loader)
{
    // The reels start out showing Gruno, the jackpot creature.
    for (int reel = 1; reel <= 3; ++reel)
        nameReel(*reelAt(reel).box, reel, creatureName(SymbolCode::Gruno));
}

ReelPictures::Reel &ReelPictures::reelAt(int reel)
{
    return reels_.at(static_cast<std::size_t>(reel - 1));
}

bool ReelPictures::show(const Reel &reel, SymbolCode creature) const
{
    const auto picture = loader_.load(AssetFiles::pictureOf(creature), reel.box->devicePixelRatioF());
    if (picture)
        showPicture(*reel.box, *picture);
    return picture.has_value();
}

void ReelPictures::showTurning(int reel, SymbolCode creature)
{
    Reel &shown = reelAt(reel);
    if (show(shown, creature) && !shown.turning) {
        shown.turning = true;
        //: A reel while it turns, as a screen reader says it after "Reel 1: ".
        nameReel(*shown.box, reel, QCoreApplication::translate("ReelPictures", "spinning"));
    }
}

void ReelPictures::showStopped(int reel, SymbolCode creature)
{
    Reel &shown = reelAt(reel);
    if (show(shown, creature)) {
        shown.turning = false;
        nameReel(*shown.box, reel, creatureName(creature));
    }
}
