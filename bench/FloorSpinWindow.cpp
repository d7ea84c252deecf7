// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for a spin: the least the toolkit spends on the game's reel
// animation. A window of the game's size and background with three reels,
// drawn as the game draws them (pictures over the background, each
// repainting its own box), that on a mouse click shows already-decoded
// creatures changing every 50 ms for 1.5 s. No files, no rules, no sound.
#include "AssetFiles.h"
#include "FixedWindow.h"
#include "ShowPicture.h"
#include "WindowLayout.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>

#include <array>
#include <cstdlib>
#include <vector>

namespace {

constexpr int FrameMs = 50;
// The 29 frames of the animation, then the stop at 1.5 s.
constexpr int FramesToTheStop = 30;

class FloorSpinWindow final : public FixedWindow {
public:
    explicit FloorSpinWindow(std::vector<QPixmap> creatures)
        : FixedWindow(QStringLiteral("Floor spin"), QStringLiteral(":/art/window-icon.png"),
                      QStringLiteral(":/art/main-background.png"), WindowLayout::Window.size()),
          creatures_(std::move(creatures))
    {
        for (std::size_t reel = 0; reel < reels_.size(); ++reel) {
            reels_[reel] = new QLabel(this);
            reels_[reel]->move(WindowLayout::ReelBoxes[reel].topLeft());
            showPicture(*reels_[reel], creatures_[reel]);
        }
        frameTick_.setTimerType(Qt::PreciseTimer);
        frameTick_.setInterval(FrameMs);
        connect(&frameTick_, &QTimer::timeout, this, &FloorSpinWindow::showNextFrame);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *) override
    {
        if (frameTick_.isActive())
            return;
        framesShown_ = 0;
        frameTick_.start();
    }

private:
    void showNextFrame()
    {
        ++framesShown_;
        for (std::size_t reel = 0; reel < reels_.size(); ++reel)
            showPicture(*reels_[reel], creatures_[(std::size_t(framesShown_) + 2 * reel) % creatures_.size()]);
        if (framesShown_ == FramesToTheStop)
            frameTick_.stop();
    }

    std::vector<QPixmap> creatures_;
    std::array<QLabel *, 3> reels_{};
    QTimer frameTick_;
    int framesShown_ = 0;
};

} // namespace

// Started in the game's folder of pictures, as the game is.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    std::vector<QPixmap> creatures;
    for (const std::string_view name : {AssetFiles::Gruno, AssetFiles::Dovo, AssetFiles::Pela, AssetFiles::Vorla,
                                        AssetFiles::Tuppet, AssetFiles::Ogglesby}) {
        creatures.emplace_back(QString::fromUtf8(name.data(), qsizetype(name.size())));
        if (creatures.back().isNull())
            return EXIT_FAILURE;
    }
    FloorSpinWindow window(std::move(creatures));
    window.show();
    return QApplication::exec();
}
