// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameProcess.h"
#include "WindowLayout.h"

#include <QDeadlineTimer>
#include <QTest>

#include <memory>

// The real game played from the keyboard on the test X server, under the
// looks that desktops give Qt programs: GNOME's, KDE's and Qt's own. Each
// desktop's theme decides which keys press a focused control, so Enter has
// to pull whichever theme the player's desktop brings.
class KeyboardPlayTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void enterPullsFromEveryStopAndOpensAboutOnTheIcon_data();
    void enterPullsFromEveryStopAndOpensAboutOnTheIcon();
    void eachTabStopShowsOnItsControlAlone_data();
    void eachTabStopShowsOnItsControlAlone();

private:
    void startUnder(const QString &desktop);
    bool pulledBy(const QString &key) const;

    std::unique_ptr<GameProcess> game_;
};

namespace {

void addDesktopRows()
{
    QTest::addColumn<QString>("desktop");
    QTest::newRow("GNOME") << QStringLiteral("GNOME");
    QTest::newRow("KDE") << QStringLiteral("KDE");
    QTest::newRow("no desktop") << QString();
}

// Where two screenshots of the window differ.
QRegion differences(const QImage &before, const QImage &after)
{
    QRegion changed;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y))
                changed += QRect(x, y, 1, 1);
    return changed;
}

QString describe(const QRegion &region)
{
    const QRect box = region.boundingRect();
    return QStringLiteral("changed within (%1, %2) %3 x %4")
        .arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height());
}

} // namespace

void KeyboardPlayTest::cleanup()
{
    game_.reset();
}

void KeyboardPlayTest::startUnder(const QString &desktop)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("XDG_CURRENT_DESKTOP"));
    if (!desktop.isEmpty())
        environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), desktop);
    game_ = std::make_unique<GameProcess>(GameProcess::builtGame(), QStringLiteral(QUORVELS_ASSETS_DIR),
                                          environment);
    QVERIFY2(game_->start(), "the game's window did not appear");
}

// Whether the key, typed on the game's window, spun the reels to a stop.
bool KeyboardPlayTest::pulledBy(const QString &key) const
{
    const GameProcess::SpinSeen seen =
        game_->watchSpin([&] { GameProcess::typeKeys(game_->window(), {key}); });
    return seen.changes >= 2 && seen.stillAfterwards;
}

void KeyboardPlayTest::enterPullsFromEveryStopAndOpensAboutOnTheIcon_data()
{
    addDesktopRows();
}

void KeyboardPlayTest::enterPullsFromEveryStopAndOpensAboutOnTheIcon()
{
    QFETCH(QString, desktop);
    startUnder(desktop);
    if (QTest::currentTestFailed())
        return;
    const QString window = game_->window();

    // The focus starts on the bet.
    QVERIFY2(pulledBy(QStringLiteral("Return")), "Enter on the bet did not pull");

    GameProcess::typeKeys(window, {QStringLiteral("Tab")});
    const QImage soundsBefore = game_->grab(WindowLayout::Sounds);
    QVERIFY2(pulledBy(QStringLiteral("KP_Enter")), "keypad Enter on \"Sounds\" did not pull");
    QCOMPARE(game_->grab(WindowLayout::Sounds), soundsBefore); // still checked, still focused

    GameProcess::typeKeys(window, {QStringLiteral("Tab")});
    QVERIFY2(pulledBy(QStringLiteral("Return")), "Enter on PULL! did not pull");

    // On the About icon Enter opens the About window, and pulls nothing.
    GameProcess::typeKeys(window, {QStringLiteral("Tab")});
    const QImage reels = game_->grab(WindowLayout::Reels);
    GameProcess::typeKeys(window, {QStringLiteral("Return")});
    const QString about = game_->waitForDialog(5000);
    QVERIFY2(!about.isEmpty(), "Enter on the About icon opened no About window");
    // It stands over the reels; Space on its "Okay" closes it.
    GameProcess::typeKeys(about, {QStringLiteral("Tab"), QStringLiteral("space")});
    QTRY_VERIFY(game_->waitForDialog(0).isEmpty());
    QCOMPARE(game_->grab(WindowLayout::Reels), reels);
}

void KeyboardPlayTest::eachTabStopShowsOnItsControlAlone_data()
{
    addDesktopRows();
}

// A player who moves with Tab sees where the focus went, and nothing else
// on the window changes with it.
void KeyboardPlayTest::eachTabStopShowsOnItsControlAlone()
{
    QFETCH(QString, desktop);
    startUnder(desktop);
    if (QTest::currentTestFailed())
        return;

    QImage shot = game_->grab(WindowLayout::Window);
    QVERIFY(!shot.isNull());
    // Round once, back to the bet, so that it too shows the focus a key
    // brought it.
    // The Tab stops in their order: the bet (one stop for its three
    // choices), "Sounds", PULL! and the About icon.
    using namespace WindowLayout;
    const QList<QRect> stops{Bet, Sounds, Pull, AboutIcon, Bet};
    for (qsizetype stop = 1; stop < stops.size(); ++stop) {
        const QRect &to = stops[stop];
        GameProcess::typeKeys(game_->window(), {QStringLiteral("Tab")});
        // Until the new stop shows a change, and the next look shows no
        // more: the window has drawn all the Tab brought.
        QImage previous;
        QImage next = game_->grab(WindowLayout::Window);
        const QDeadlineTimer deadline(5000);
        while ((next != previous || !(differences(shot, next) - stops[stop - 1]).intersects(to))
               && !deadline.hasExpired()) {
            previous = next;
            next = game_->grab(WindowLayout::Window);
            QVERIFY(!next.isNull());
        }
        const QRegion changed = differences(shot, next);
        // PULL! and "Sounds" overlap: the new stop's own change counts.
        QVERIFY2((changed - stops[stop - 1]).intersects(to),
                 qPrintable(QStringLiteral("stop %1 shows no focus").arg(stop)));
        QVERIFY2((changed - to - stops[stop - 1]).isEmpty(),
                 qPrintable(QStringLiteral("stop %1: %2").arg(stop).arg(describe(changed))));
        shot = next;
    }
}

QTEST_GUILESS_MAIN(KeyboardPlayTest)
#include "tst_keyboardplay.moc"
