#include "ReelPictures.h"

#include "AssetFiles.h"
#include "PictureBox.h"
#include "PictureLoader.h"
#include "SymbolNames.h"

namespace {

void nameReel(PictureBox &box, int reel, std::string_view fileName)
{
    const std::string_view creature = nameOf(symbolShownBy(fileName));
    box.setAccessibleName(QStringLiteral("Reel %1: %2")
                              .arg(reel)
                              .arg(QString::fromUtf8(creature.data(),
                                                     static_cast<qsizetype>(creature.size()))));
}

} // namespace

ReelPictures::ReelPictures(std::array<PictureBox *, 3> reels, const PictureLoader &loader)
    : reels_(reels), loader_(loader)
{
    // The reels start out showing Gruno, the jackpot creature.
    for (int reel = 1; reel <= 3; ++reel)
        nameReel(*reels_[static_cast<std::size_t>(reel - 1)], reel, AssetFiles::Gruno);
}

void ReelPictures::showPicture(int reel, std::string_view fileName)
{
    PictureBox &box = *reels_.at(static_cast<std::size_t>(reel - 1));
    if (const auto picture = loader_.load(fileName, box.devicePixelRatioF())) {
        box.setPicture(*picture);
        nameReel(box, reel, fileName);
    }
}
