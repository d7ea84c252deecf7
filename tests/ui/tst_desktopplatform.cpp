// SPDX-License-Identifier: GPL-3.0-or-later

#include "DesktopPlatform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Where the game asks Qt for a window system of its own choosing.
class DesktopPlatformTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs this slot with the one below through the _data suffix: it fills the table
    // first, then the test runs once for every row.
    void xwaylandOnGnomeWaylandUnlessQtDrawsGnomesTitleBar_data();
    void xwaylandOnGnomeWaylandUnlessQtDrawsGnomesTitleBar();
    void thePortalCountsWithItsGnomeBackendOnly_data();
    void thePortalCountsWithItsGnomeBackendOnly();
};

void DesktopPlatformTest::xwaylandOnGnomeWaylandUnlessQtDrawsGnomesTitleBar_data()
{
    // QFETCH finds these columns by name, and each row streams its values in this order with
    // exactly these types, which is why the expected platform is wrapped in QByteArray.
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QVersionNumber>("qt");
    QTest::addColumn<bool>("settingsPortal");
    QTest::addColumn<bool>("xWindowsStretched");
    QTest::addColumn<QByteArray>("platform");

    // The first rows share this environment and vary only the Qt version, the portal and the
    // stretching. The Ubuntu row leaves out WAYLAND_DISPLAY and still expects xcb, so the choice
    // must not hang on that variable.
    const QStringList gnomeWayland{"XDG_SESSION_TYPE=wayland", "XDG_CURRENT_DESKTOP=GNOME",
                                   "WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"};
    const QVersionNumber qt64(6, 4, 2);
    const QVersionNumber qt68(6, 8, 2);
    QTest::newRow("GNOME on Wayland, Qt 6.4") << gnomeWayland << qt64 << true << false
                                              << QByteArray("xcb;wayland");
    // An empty result means that no platform is preferred.
    QTest::newRow("GNOME on Wayland, Qt 6.8 and its portal") << gnomeWayland << qt68 << true << false
                                                             << QByteArray();
    QTest::newRow("GNOME on Wayland, Qt 6.8, no portal") << gnomeWayland << qt68 << false << false
                                                         << QByteArray("xcb;wayland");
    // Together with the 6.8.2 rows this pins the version limit: a portal makes no difference at
    // 6.7.3 and does at 6.8.2.
    QTest::newRow("GNOME on Wayland, Qt 6.7 and a portal") << gnomeWayland << QVersionNumber(6, 7, 3) << true
                                                           << false << QByteArray("xcb;wayland");
    // Where GNOME scales the whole screen, fractions too, X windows come out
    // stretched: Qt 6.4's title bar has a close box, Qt 6.8's without the
    // portal none.
    QTest::newRow("GNOME on Wayland, Qt 6.4, X stretched") << gnomeWayland << qt64 << true << true << QByteArray();
    QTest::newRow("GNOME on Wayland, Qt 6.8, no portal, X stretched") << gnomeWayland << qt68 << false << true
                                                                       << QByteArray("xcb;wayland");
    QTest::newRow("Ubuntu's GNOME") << QStringList{"XDG_SESSION_TYPE=wayland", "XDG_CURRENT_DESKTOP=ubuntu:GNOME",
                                                   "DISPLAY=:0"}
                                    << qt64 << false << false << QByteArray("xcb;wayland");
    // Adding the lists makes a new one and leaves gnomeWayland as it was. A QT_QPA_PLATFORM
    // already set must win, even where xcb would otherwise be chosen.
    QTest::newRow("the player's choice") << gnomeWayland + QStringList{"QT_QPA_PLATFORM=wayland"} << qt64 << false
                                         << false << QByteArray();
    // Without DISPLAY there is no X server to turn to, so GNOME on Wayland alone is not enough for
    // xcb.
    QTest::newRow("GNOME without XWayland") << QStringList{"XDG_SESSION_TYPE=wayland", "XDG_CURRENT_DESKTOP=GNOME"}
                                            << qt64 << false << false << QByteArray();
    QTest::newRow("GNOME on Xorg") << QStringList{"XDG_SESSION_TYPE=x11", "XDG_CURRENT_DESKTOP=GNOME", "DISPLAY=:0"}
                                   << qt64 << false << false << QByteArray();
    QTest::newRow("Plasma on Wayland") << QStringList{"XDG_SESSION_TYPE=wayland", "XDG_CURRENT_DESKTOP=KDE",
                                                      "DISPLAY=:0"}
                                       << qt64 << false << false << QByteArray();
}

void DesktopPlatformTest::xwaylandOnGnomeWaylandUnlessQtDrawsGnomesTitleBar()
{
    QFETCH(QStringList, environment);
    QFETCH(QVersionNumber, qt);
    QFETCH(bool, settingsPortal);
    QFETCH(bool, xWindowsStretched);
    QFETCH(QByteArray, platform);
    // This starts empty, so nothing from the environment the tests run in reaches the function.
    QProcessEnvironment variables;
    // The text before the first equals sign is the name and all the rest is the value:
    // "XDG_CURRENT_DESKTOP=ubuntu:GNOME" gives "ubuntu:GNOME".
    for (const QString &variable : environment)
        variables.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    // The stretching goes in as a callable, not a value, so preferredPlatform itself decides
    // whether to ask for it.
    QCOMPARE(preferredPlatform(variables, qt, settingsPortal, [&] { return xWindowsStretched; }), platform);
}

void DesktopPlatformTest::thePortalCountsWithItsGnomeBackendOnly_data()
{
    QTest::addColumn<QStringList>("services");
    QTest::addColumn<bool>("installed");

    QTest::newRow("with GNOME's backend") << QStringList{"org.freedesktop.portal.Desktop",
                                                         "org.freedesktop.impl.portal.desktop.gnome"}
                                          << true;
    // GTK's backend counts as well as GNOME's, whatever the test's name suggests.
    QTest::newRow("with GTK's backend") << QStringList{"org.freedesktop.portal.Desktop",
                                                       "org.freedesktop.impl.portal.desktop.gtk"}
                                        << true;
    QTest::newRow("the portal alone") << QStringList{"org.freedesktop.portal.Desktop"} << false;
    QTest::newRow("a backend alone") << QStringList{"org.freedesktop.impl.portal.desktop.gnome"} << false;
    QTest::newRow("KDE's backend") << QStringList{"org.freedesktop.portal.Desktop",
                                                  "org.freedesktop.impl.portal.desktop.kde"}
                                   << false;
}

// Found where D-Bus finds session services: dbus-1/services in the data
// folders, here made up of a private home and system data folder.
void DesktopPlatformTest::thePortalCountsWithItsGnomeBackendOnly()
{
    QFETCH(QStringList, services);
    QFETCH(bool, installed);
    // Every row gets a folder of its own, removed when the function returns, so the service files
    // of one row can't be found by the next.
    const QTemporaryDir data;
    QVERIFY(data.isValid());
    const QDir servicesDir(data.filePath(QStringLiteral("system/dbus-1/services")));
    QVERIFY(QDir().mkpath(servicesDir.path()));
    QVERIFY(QDir().mkpath(data.filePath(QStringLiteral("home"))));
    // Each file is closed, and so written out, at the end of its turn, before the lookup below
    // reads the folder.
    for (const QString &service : services) {
        QFile file(servicesDir.filePath(service + QStringLiteral(".service")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write("[D-BUS Service]\nName=" + service.toUtf8() + "\nExec=/bin/false\n") > 0);
    }
    // Both variables replace the machine's own folders, so a portal installed there can't sway the
    // result. They hold for the whole process, and each row sets them again to its own folder.
    qputenv("XDG_DATA_HOME", data.filePath(QStringLiteral("home")).toUtf8());
    qputenv("XDG_DATA_DIRS", data.filePath(QStringLiteral("system")).toUtf8());
    QCOMPARE(gnomeSettingsPortalInstalled(), installed);
}

// This main makes a QCoreApplication only, so the tests run without a display.
QTEST_GUILESS_MAIN(DesktopPlatformTest)
#include "tst_desktopplatform.moc"
