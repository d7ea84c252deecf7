// SPDX-License-Identifier: GPL-3.0-or-later

#include "AssetFolder.h"
#include "Damage.h"
#include "GameProcess.h"
#include "WindowLayout.h"

#include <QFileInfo>
#include <QTest>

// The real program meeting a damaged picture while it is played: it must
// tell the player which file in which folder, wait for the message to be
// read, and then end with a failure status, never with a signal or a hang.
class DamagedPicturesInGameTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void damagedPictureEndsTheGameWithItsMessage_data();
    void damagedPictureEndsTheGameWithItsMessage();
};

namespace {

// The message comes at the press, the release or the first animation frame
// that needs the picture; a spin of thirty frames draws every creature
// about fifteen times over.
constexpr int MessageWithinMs = 4000;
constexpr int PullsBeforeGivingUp = 3;
constexpr int ExitWithinMs = 5000;

} // namespace

void DamagedPicturesInGameTest::damagedPictureEndsTheGameWithItsMessage_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<Damage>("damage");
    // Every picture once, and every kind of damage at least once.
    const std::pair<const char *, Damage> rows[]{
        {"gruno.gif", Damage::Missing},
        {"dovo.gif", Damage::Empty},
        {"pela.gif", Damage::CutInHalf},
        {"vorla.gif", Damage::RandomBytes},
        {"tuppet.gif", Damage::OtherFormat},
        {"ogglesby.gif", Damage::EnormousSize},
        {"pulloff.gif", Damage::RandomBytes},
        {"pullon.gif", Damage::CutInHalf},
    };
    for (const auto &[file, damage] : rows)
        QTest::addRow("%s %s", file, qPrintable(describe(damage))) << QString::fromLatin1(file) << damage;
}

void DamagedPicturesInGameTest::damagedPictureEndsTheGameWithItsMessage()
{
    QFETCH(QString, file);
    QFETCH(Damage, damage);
    AssetFolder folder;
    QVERIFY(folder.copyAssets());
    QVERIFY(damageFile(folder.filePath(file), damage));

    GameProcess game(GameProcess::builtGame(), folder.path());
    QVERIFY2(game.start(), "the game's window did not appear");

    QString dialog;
    for (int pull = 0; pull < PullsBeforeGivingUp && dialog.isEmpty() && game.isRunning(); ++pull) {
        game.click(WindowLayout::Pull.center());
        dialog = game.waitForDialog(MessageWithinMs);
    }
    QVERIFY2(!dialog.isEmpty(), qPrintable(QStringLiteral("no message box; the game %1; it wrote: %2")
                                               .arg(game.isRunning() ? "runs on" : "ended")
                                               .arg(game.errorOutput())));
    // The player has time to read it.
    QTest::qWait(500);
    QVERIFY2(game.isRunning(), "the game ended before the message was read");
    const QString expected = QStringLiteral("quorvels: The picture \"%1\" could not be loaded from the folder %2")
                                 .arg(file, QFileInfo(folder.path()).canonicalFilePath());
    QVERIFY2(game.errorOutput().contains(expected), qPrintable(game.errorOutput()));

    GameProcess::typeKeys(dialog, {QStringLiteral("Return")});
    QVERIFY2(game.waitForExit(ExitWithinMs), "the game did not end once the message was read");
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), 1);
    QCOMPARE(game.errorOutput().count(QStringLiteral("quorvels: The picture")), 1);
}

QTEST_GUILESS_MAIN(DamagedPicturesInGameTest)
#include "tst_damagedpicturesingame.moc"
