// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameProcess.h"
#include "LaunchedProgram.h"
#include "ProgramRun.h"
#include "WindowLayout.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <vector>

namespace {

const QString Portal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString PortalSettings = QStringLiteral("org.freedesktop.portal.Settings");
const QString Schema = QStringLiteral("org.gnome.desktop.interface");
const QString Key = QStringLiteral("enable-animations");

// How long a pull is watched: the spin, its stop at 1.5 s, and a rest after.
constexpr qint64 WatchMs = 3000;
// The reels are looked at this often, far more often than their fastest
// frames (50 ms) change.
constexpr unsigned long LookEveryMs = 4;

// A change of the reels the looks saw, between the last look that showed
// the pictures before and the first that showed the new ones, counted from
// the click.
struct Change {
    qint64 afterMs;
    qint64 byMs;
};

// The most changes that certainly fell within one second, however the
// moments between the looks are taken.
int mostChangesSurelyInOneSecond(const std::vector<Change> &changes)
{
    int most = 0;
    for (std::size_t first = 0; first < changes.size(); ++first) {
        std::size_t last = first;
        while (last + 1 < changes.size() && changes[last + 1].byMs - changes[first].afterMs < 1000)
            ++last;
        most = std::max(most, static_cast<int>(last - first + 1));
    }
    return most;
}

} // namespace

// The real game under a real desktop portal (xdg-desktop-portal with its GTK
// backend, reading GNOME's settings from a dconf of the test's own) on the
// D-Bus session ctest gives the test: GNOME's animation setting switched
// on and off while the game runs, and the reels' changes counted from
// screenshots of the X server.
class LessMotionTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void theReelsFollowTheDesktopsChoiceWhileTheGameRuns();
    void withoutAPortalGnomesOwnSettingIsRead_data();
    void withoutAPortalGnomesOwnSettingIsRead();

public Q_SLOTS:
    void settingChanged(const QString &group, const QString &key, const QDBusVariant &value);

private:
    // Sets GNOME's setting as its Settings panel does, and waits until the
    // portal has told of it.
    bool setAnimations(bool on);
    // Clicks PULL! and looks at the reels until the spin is long over.
    std::vector<Change> pullAndWatch(const GameProcess &game) const;

    QTemporaryDir desktop_;
    QProcessEnvironment environment_;
    QVariant portalSays_;
};

void LessMotionTest::initTestCase()
{
    QVERIFY(desktop_.isValid());
    QVERIFY2(QDBusConnection::sessionBus().isConnected(),
             "no D-Bus session: run the test under dbus-run-session, as ctest does");
    const QDir root(desktop_.path());
    QVERIFY(root.mkpath(QStringLiteral("config")) && root.mkpath(QStringLiteral("runtime")));
    QVERIFY(QFile::setPermissions(root.filePath(QStringLiteral("runtime")),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));

    // The settings live in the test's own folder, for the test, the game and
    // everything the bus starts for them: dconf's service, the portal and
    // its backend, which serves GNOME desktops.
    const std::vector<std::pair<QString, QString>> desktop{
        {QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("config"))},
        {QStringLiteral("XDG_RUNTIME_DIR"), root.filePath(QStringLiteral("runtime"))},
        {QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME")},
    };
    environment_ = QProcessEnvironment::systemEnvironment();
    QMap<QString, QString> activation;
    for (const auto &[name, value] : desktop) {
        environment_.insert(name, value);
        activation.insert(name, value);
    }
    qDBusRegisterMetaType<QMap<QString, QString>>();
    QDBusMessage update = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("UpdateActivationEnvironment"));
    update << QVariant::fromValue(activation);
    const QDBusMessage updated = QDBusConnection::sessionBus().call(update);
    QVERIFY2(updated.type() == QDBusMessage::ReplyMessage, qPrintable(updated.errorMessage()));

    QVERIFY(QDBusConnection::sessionBus().connect(Portal, PortalPath, PortalSettings,
                                                  QStringLiteral("SettingChanged"), this,
                                                  SLOT(settingChanged(QString, QString, QDBusVariant))));
}

void LessMotionTest::settingChanged(const QString &group, const QString &key, const QDBusVariant &value)
{
    if (group == Schema && key == Key)
        portalSays_ = value.variant();
}

bool LessMotionTest::setAnimations(bool on)
{
    portalSays_.clear();
    const ProgramRun set = ProgramRun::of(
        QStringLiteral("gsettings"),
        {QStringLiteral("set"), Schema, Key, on ? QStringLiteral("true") : QStringLiteral("false")}, {},
        environment_);
    if (!set.succeeded())
        return false;
    // A portal not yet started, or a setting that was already so, has no
    // change to tell; the portal is asked instead, which starts it.
    QDBusMessage read = QDBusMessage::createMethodCall(Portal, PortalPath, PortalSettings, QStringLiteral("Read"));
    read << Schema << Key;
    const QDBusMessage answer = QDBusConnection::sessionBus().call(read, QDBus::Block, 60000);
    if (answer.type() == QDBusMessage::ReplyMessage && !answer.arguments().isEmpty()) {
        QVariant value = answer.arguments().constFirst();
        while (value.metaType() == QMetaType::fromType<QDBusVariant>())
            value = qvariant_cast<QDBusVariant>(value).variant();
        if (value == QVariant(on))
            return true;
    }
    return QTest::qWaitFor([&] { return portalSays_ == QVariant(on); }, 20000);
}

std::vector<Change> LessMotionTest::pullAndWatch(const GameProcess &game) const
{
    QScreen *screen = QGuiApplication::primaryScreen();
    const WId window = game.window().toULongLong();
    const QRect reels = WindowLayout::Reels;
    const auto look = [&] {
        return screen->grabWindow(window, reels.x(), reels.y(), reels.width(), reels.height()).toImage();
    };

    // A change counts once the new pictures are seen twice, so a look that
    // caught the window half drawn is not taken for a frame of its own.
    std::vector<Change> changes;
    QImage standing = look();
    qint64 standingSeenMs = 0;
    QImage coming;
    qint64 comingSeenMs = 0;
    QElapsedTimer sinceClick;
    sinceClick.start();
    game.click(WindowLayout::Pull.center());
    while (sinceClick.elapsed() < WatchMs) {
        const QImage now = look();
        const qint64 atMs = sinceClick.elapsed();
        if (now == standing) {
            standingSeenMs = atMs;
            coming = QImage();
        } else if (!coming.isNull() && now == coming) {
            changes.push_back({standingSeenMs, comingSeenMs});
            standing = coming;
            standingSeenMs = atMs;
            coming = QImage();
        } else {
            coming = now;
            comingSeenMs = atMs;
        }
        QThread::msleep(LookEveryMs);
    }
    return changes;
}

void LessMotionTest::theReelsFollowTheDesktopsChoiceWhileTheGameRuns()
{
    QVERIFY2(setAnimations(false), "the portal did not tell of GNOME's setting");
    GameProcess game(GameProcess::builtGame(), QStringLiteral(QUORVELS_ASSETS_DIR), environment_);
    QVERIFY2(game.start(), "the game's window did not appear");

    struct Spin {
        const char *desktop;
        bool animations;
    };
    for (const Spin spin : {Spin{"reduced at the start", false}, Spin{"switched to full", true},
                            Spin{"switched back to reduced", false}}) {
        QVERIFY2(setAnimations(spin.animations), "the portal did not tell of GNOME's setting");
        const std::vector<Change> changes = pullAndWatch(game);
        QVERIFY2(!changes.empty(), spin.desktop);
        const int surely = mostChangesSurelyInOneSecond(changes);
        qInfo("animation %s: %zu changes, %d of them surely in one second, the last %lld to %lld ms after "
              "the click",
              spin.desktop, changes.size(), surely, static_cast<long long>(changes.back().afterMs),
              static_cast<long long>(changes.back().byMs));
        // The reels turn and then rest, well before the watch ends.
        QVERIFY2(changes.size() >= 2, spin.desktop);
        QVERIFY2(changes.back().byMs < WatchMs - 500, spin.desktop);
        if (spin.animations)
            QVERIFY2(surely > 3, spin.desktop);
        else
            QVERIFY2(surely <= 3, spin.desktop);
    }
    QVERIFY(game.isRunning());
}

void LessMotionTest::withoutAPortalGnomesOwnSettingIsRead_data()
{
    QTest::addColumn<bool>("busWithoutPortal");
    QTest::newRow("no bus") << false;
    QTest::newRow("a bus with no portal") << true;
}

// No portal to ask: GNOME's setting is read from its own store.
void LessMotionTest::withoutAPortalGnomesOwnSettingIsRead()
{
    QFETCH(bool, busWithoutPortal);
    QVERIFY2(setAnimations(false), "the portal did not tell of GNOME's setting");
    QProcessEnvironment elsewhere = environment_;
    const QString address = QStringLiteral("unix:path=%1/other-bus").arg(desktop_.path());
    elsewhere.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
    // A bus that can start nothing for the game.
    QFile config(QDir(desktop_.path()).filePath(QStringLiteral("other-bus.conf")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(QStringLiteral("<busconfig><type>session</type><listen>%1</listen>"
                                "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                                "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>")
                     .arg(address)
                     .toUtf8());
    config.close();
    LaunchedProgram bus({QStringLiteral("dbus-daemon"), QStringLiteral("--nofork"),
                         QStringLiteral("--config-file=") + config.fileName()},
                        desktop_.path());
    if (busWithoutPortal) {
        QVERIFY(bus.start());
        QTRY_VERIFY(QFile::exists(QDir(desktop_.path()).filePath(QStringLiteral("other-bus"))));
    }
    GameProcess game(GameProcess::builtGame(), QStringLiteral(QUORVELS_ASSETS_DIR), elsewhere);
    QVERIFY2(game.start(), "the game's window did not appear");
    const std::vector<Change> changes = pullAndWatch(game);
    qInfo("no portal, animation reduced: %zu changes, at most %d in one second", changes.size(),
          mostChangesSurelyInOneSecond(changes));
    QVERIFY(changes.size() >= 2);
    QVERIFY(mostChangesSurelyInOneSecond(changes) <= 3);
}

QTEST_MAIN(LessMotionTest)
#include "tst_lessmotion.moc"
