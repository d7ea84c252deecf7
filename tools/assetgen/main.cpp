// SPDX-License-Identifier: GPL-3.0-or-later

// Draws every picture and makes every sound of the game, into the source
// tree given as the first argument. The main window's background has words
// in its pay table, so it is drawn once more in each language that follows,
// from the game's own translations in the folder of built .qm files given
// second. The same sources give the same bytes on every run.

#include "AboutBackground.h"
#include "AboutIcon.h"
#include "AppIcon.h"
#include "AssetFiles.h"
#include "AssetTree.h"
#include "MainBackground.h"
#include "PaletteQuantizer.h"
#include "PullButton.h"
#include "ReelFace.h"
#include "Sounds.h"

#include <QGuiApplication>
#include <QStringList>
#include <QTranslator>

#include <cstdio>
#include <exception>
#include <stdexcept>

namespace {

constexpr SymbolCode creatures[]{SymbolCode::Gruno, SymbolCode::Dovo, SymbolCode::Pela,
                                 SymbolCode::Vorla, SymbolCode::Tuppet, SymbolCode::Ogglesby};
// Ordinary screens, and screens of twice the density.
constexpr int ratios[]{1, 2};
constexpr int iconSides[]{16, 22, 24, 32, 48, 64, 128, 256};

void generatePictures(const AssetTree &tree, int ratio)
{
    using PullButton::Face;
    for (const SymbolCode creature : creatures)
        tree.writeGif(AssetFiles::pictureOf(creature), ratio, ReelFace::image(creature, ratio));
    tree.writeGif(AssetFiles::PullPressed, ratio, PullButton::image(Face::Pressed, ratio));
    tree.writeGif(AssetFiles::PullReleased, ratio, PullButton::image(Face::Released, ratio));

    // The first faces look exactly like the files that later replace them.
    tree.writeArt("reel-start.png", ratio, PaletteQuantizer::toIndexed(ReelFace::image(SymbolCode::Gruno, ratio), 256));
    tree.writeArt("pull-start.png", ratio, PaletteQuantizer::toIndexed(PullButton::image(Face::Released, ratio), 256));
    tree.writeArt("main-background.png", ratio, MainBackground::image(ratio));
    tree.writeArt("about-background.png", ratio, AboutBackground::image(ratio));
    tree.writeArt("about-icon.png", ratio, PaletteQuantizer::toIndexed(AboutIcon::image(ratio), 16));
    tree.writeArt("window-icon.png", ratio, PaletteQuantizer::toIndexed(AppIcon::image(32 * ratio), 256));
}

// The words come from the translation the game itself loads, installed
// only while this language's pictures are drawn.
void generateLocalizedPictures(const AssetTree &tree, const QString &translations, const QString &language)
{
    QTranslator translator;
    if (!translator.load(QStringLiteral("quorvels_") + language, translations))
        throw std::runtime_error(QStringLiteral("cannot read the translation into %1 from %2")
                                     .arg(language, translations)
                                     .toStdString());
    QCoreApplication::installTranslator(&translator);
    for (const int ratio : ratios)
        tree.writeLocalizedArt(language, "main-background.png", ratio, MainBackground::image(ratio));
    QCoreApplication::removeTranslator(&translator);
}

void generate(const AssetTree &tree, const QString &translations, const QStringList &languages)
{
    for (const int ratio : ratios)
        generatePictures(tree, ratio);
    for (const QString &language : languages)
        generateLocalizedPictures(tree, translations, language);

    tree.writeSound(AssetFiles::SpinSound, Sounds::spin());
    tree.writeSound(AssetFiles::WinSound, Sounds::win());
    tree.writeSound(AssetFiles::LoseSound, Sounds::bummer());

    for (const int side : iconSides)
        tree.writeIcon(AppIcon::image(side));
    tree.writeScalableIcon(AppIcon::svg());
}

} // namespace

int main(int argc, char *argv[])
{
    // Everything is drawn into memory; no screen is needed, or wanted.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: %s SOURCE_DIR QM_DIR [LANGUAGE]...\n", argv[0]);
        return 2;
    }
    try {
        generate(AssetTree(QDir(arguments[1])), arguments[2], arguments.mid(3));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "assetgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
