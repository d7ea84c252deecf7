// SPDX-License-Identifier: GPL-3.0-or-later

#include "DesktopPlatform.h"

#include <QTest>

// Where the game asks Qt for a window system of its own choosing.
class DesktopPlatformTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void xwaylandOnGnomeWaylandOnly_data();
    void xwaylandOnGnomeWaylandOnly();
};

// An empty expected value stands for a call that names no platform, leaving Qt to its default
// choice.
void DesktopPlatformTest::xwaylandOnGnomeWaylandOnly_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QByteArray>("platform");

    const QStringList gnomeWayland{"XDG_SESSION_TYPE=wayland", "XDG_CURRENT_DESKTOP=GNOME",
                                   "WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"};
    QTest::newRow("GNOME on Wayland") << gnomeWayland << QByteArray("xcb;wayland");
    // This row has no WAYLAND_DISPLAY and still expects XWayland first, so of the variables
    // missing from the row "GNOME without XWayland" it is DISPLAY that decides.
    QTest::newRow("Ubuntu's GNOME") << QStringList{"XDG_SESSION_TYPE=wayland", "XDG_CURRENT_DESKTOP=ubuntu:GNOME",
                                                   "DISPLAY=:0"}
                                    << QByteArray("xcb;wayland");
    // Only the added variable sets this row apart from the first, so it alone must turn the answer
    // from "xcb;wayland" to empty.
    QTest::newRow("the player's choice") << gnomeWayland + QStringList{"QT_QPA_PLATFORM=wayland"} << QByteArray();
    QTest::newRow("GNOME without XWayland") << QStringList{"XDG_SESSION_TYPE=wayland", "XDG_CURRENT_DESKTOP=GNOME"}
                                            << QByteArray();
    QTest::newRow("GNOME on Xorg") << QStringList{"XDG_SESSION_TYPE=x11", "XDG_CURRENT_DESKTOP=GNOME", "DISPLAY=:0"}
                                   << QByteArray();
    QTest::newRow("Plasma on Wayland") << QStringList{"XDG_SESSION_TYPE=wayland", "XDG_CURRENT_DESKTOP=KDE",
                                                      "DISPLAY=:0"}
                                       << QByteArray();
}

void DesktopPlatformTest::xwaylandOnGnomeWaylandOnly()
{
    QFETCH(QStringList, environment);
    QFETCH(QByteArray, platform);
    // Starts empty rather than from the system environment, so the desktop the test runs on cannot
    // sway the result.
    QProcessEnvironment variables;
    // Each entry is cut at its first "=": "DISPLAY=:0" becomes the name DISPLAY and the value
    // ":0".
    for (const QString &variable : environment)
        variables.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    QCOMPARE(preferredPlatform(variables), platform);
}

// Creates only a QCoreApplication, so the test runs without a display.
QTEST_GUILESS_MAIN(DesktopPlatformTest)
#include "tst_desktopplatform.moc"
