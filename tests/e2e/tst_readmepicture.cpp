// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameProcess.h"
#include "ScreenPixels.h"

#include <QDir>
#include <QImage>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdlib>

// The README shows the game's window as a picture, made from the real game
// by scripts/window-picture.sh. The real window at its start must still look
// exactly like it, but for one Qt's smoothing of a letter, so the picture
// never shows a game that no longer is.
class ReadmePictureTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void windowAtTheStartLooksLikeTheReadmePicture();
};

namespace {

constexpr int SettledWithinMs = 10000;

// Qt 6.11 smooths the top and the bottom of the "C" of both "Credits"
// captions a shade otherwise: 8 pixels, at most 23 levels apart.
struct Smoothing {
    int pixels;
    int levels;
};
constexpr Smoothing Qt611Smoothing{8, 23};

// Whether the two pictures, of one size, differ in at most so many pixels,
// each by at most so many levels in any colour.
bool withinSmoothing(const QImage &shown, const QImage &expected, const Smoothing &smoothing)
{
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb one = shown.pixel(x, y);
            const QRgb other = expected.pixel(x, y);
            if (one == other)
                continue;
            const int levels = std::max({std::abs(qRed(one) - qRed(other)), std::abs(qGreen(one) - qGreen(other)),
                                         std::abs(qBlue(one) - qBlue(other))});
            if (++differing > smoothing.pixels || levels > smoothing.levels)
                return false;
        }
    return true;
}

// The environment the picture was made in: the test's X server, nothing of
// any desktop's theme or scale, and only the fonts the play command
// installs, as the script starts it.
QProcessEnvironment plainEnvironment(const QString &home)
{
    const QProcessEnvironment outer = QProcessEnvironment::systemEnvironment();
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), outer.value(QStringLiteral("PATH")));
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("DISPLAY"), outer.value(QStringLiteral("DISPLAY")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("FONTCONFIG_FILE"), QStringLiteral(QUORVELS_PICTURE_FONTS));
    return environment;
}

} // namespace

void ReadmePictureTest::windowAtTheStartLooksLikeTheReadmePicture()
{
    const QImage picture = ScreenPixels::of(QImage(QStringLiteral(QUORVELS_WINDOW_PICTURE)));
    QVERIFY2(!picture.isNull(), "the README's picture " QUORVELS_WINDOW_PICTURE " could not be read");

    // As in the script: no control under the pointer, no window focused.
    GameProcess::run(QStringLiteral("xdotool"), {"mousemove", "0", "0"});
    QTemporaryDir home;
    QVERIFY(home.isValid());
    GameProcess game(GameProcess::builtGame(), QStringLiteral(QUORVELS_ASSETS_DIR), plainEnvironment(home.path()));
    QVERIFY2(game.start(), "the game's window did not appear");
    const QImage shown = ScreenPixels::of(GameProcess::settledShot(game.window(), SettledWithinMs));
    QVERIFY2(!shown.isNull(), "the window kept changing, or could not be taken");

    const Smoothing allowed = QLibraryInfo::version() >= QVersionNumber(6, 11) ? Qt611Smoothing : Smoothing{0, 0};
    if (shown.size() != picture.size() || !withinSmoothing(shown, picture, allowed)) {
        const QString kept = QDir(QStringLiteral(QUORVELS_ARTEFACTS_DIR)).filePath(QStringLiteral("window-now.png"));
        shown.save(kept);
        QFAIL(qPrintable(QStringLiteral(
            "The window no longer looks like the README's picture: %1. The window as it is now is in %2. "
            "If the change is meant, make the picture anew with `scripts/window-picture.sh BUILD_DIR` "
            "and commit " QUORVELS_WINDOW_PICTURE ".")
                             .arg(ScreenPixels::differences(shown, picture), kept)));
    }
}

QTEST_GUILESS_MAIN(ReadmePictureTest)
#include "tst_readmepicture.moc"
