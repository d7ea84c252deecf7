// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameProcess.h"
#include "ScreenPixels.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

// The README shows the game's window as a picture, made from the real game
// by scripts/window-picture.sh. The real window at its start must still look
// exactly like it, so the picture never shows a game that no longer is.
class ReadmePictureTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void windowAtTheStartLooksLikeTheReadmePicture();
};

namespace {

constexpr int SettledWithinMs = 10000;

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

    if (shown != picture) {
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
