// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameProcess.h"
#include "LaunchedProgram.h"
#include "WindowLayout.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

// The desktop's colour scheme colours the controls that are the desktop's
// (About's Okay), never the art the game draws itself: under the light and
// the dark scheme of Plasma and of GNOME every text in both windows stands
// out from what lies behind it at least as the usual 4.5:1 asks, and the
// main window's panel looks the same under either scheme.
class ColourSchemesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyTextStaysReadable_data();
    void everyTextStaysReadable();
};

namespace {

constexpr int WithinMs = 10000;
constexpr double Readable = 4.5;
// A pixel this far from the background is part of something drawn on it.
constexpr double Drawn = 1.3;

enum class Desktop { Plasma, Gnome };
enum class Scheme { Light, Dark };

// The texts on the panel, each in the rows that no other text or rule
// shares. A bet button and the "Sounds" box have an indicator before their
// caption.
struct Text {
    const char *what;
    QRect box;
    bool afterIndicator = false;
};
// The rows from top to bottom of a box.
constexpr QRect rows(const QRect &box, int top, int bottom)
{
    return QRect(QPoint(box.left(), top), QPoint(box.right(), bottom));
}
using namespace WindowLayout;
const Text PanelTexts[]{
    {"You Have", rows(YouHaveCaption, Rules[0].y1() + 1, CreditsDisplay.top() - 1)},
    // Clear of the ink of the caption above, which its box overlaps.
    {"the credits", rows(CreditsDisplay, YouHaveCaption.bottom(), CreditsCaption.top() - 1)},
    {"Credits", rows(CreditsCaption, CreditsCaption.top(), Rules[1].y1() - 1)},
    {"JACKPOT", rows(JackpotCaption, Rules[1].y1() + 1, JackpotDisplay.top() - 1)},
    {"the jackpot", rows(JackpotDisplay, JackpotDisplay.top() + 2, JackpotCreditsCaption.top() - 1)},
    {"Credits under the jackpot", rows(JackpotCreditsCaption, JackpotCreditsCaption.top(), BetCaption.top() - 1)},
    {"Place Your Bets:", BetCaption},
    {"bet 1", leftInView(BetChoices[0], BetChoices[1]), true},
    {"bet 2", leftInView(BetChoices[1], BetChoices[2]), true},
    {"bet 3", BetChoices[2], true},
    {"Sounds", Sounds, true},
};
// Everything on the panel below the reels, drawn by the game.
const QRect PanelControls(QPoint(Message.left(), YouHaveCaption.top()), QPoint(Message.right(), Sounds.bottom() + 1));
// The About window's text, clear of its button, and the button's face
// inside its frame.
const Text AboutTexts[]{
    {"the About text", {20, 52, 180, 88}},
    {"Okay", {212, 148, 57, 17}},
};
const QRect OkayFace(212, 148, 57, 17);

double luminance(QRgb colour)
{
    const auto linear = [](int channel) {
        const double value = channel / 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) + 0.0722 * linear(qBlue(colour));
}

double contrast(QRgb one, QRgb other)
{
    const double first = luminance(one);
    const double second = luminance(other);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QRgb commonest(const QImage &shot, const QRect &box)
{
    QHash<QRgb, int> counts;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            ++counts[shot.pixel(x, y) & RGB_MASK];
    return std::max_element(counts.keyValueBegin(), counts.keyValueEnd(),
                            [](const auto &a, const auto &b) { return a.second < b.second; })
        ->first;
}

bool columnDrawn(const QImage &shot, const QRect &box, int x, QRgb background)
{
    for (int y = box.top(); y <= box.bottom(); ++y)
        if (contrast(shot.pixel(x, y), background) >= Drawn)
            return true;
    return false;
}

// How far the text's ink stands out from the colour behind it; none if
// nothing is drawn where the text should be.
std::optional<double> textContrast(const QImage &shot, const Text &text)
{
    const QRgb background = commonest(shot, text.box);
    int x = text.box.left();
    if (text.afterIndicator) {
        while (x <= text.box.right() && !columnDrawn(shot, text.box, x, background))
            ++x;
        while (x <= text.box.right() && columnDrawn(shot, text.box, x, background))
            ++x;
    }
    double strongest = 1;
    for (; x <= text.box.right(); ++x)
        for (int y = text.box.top(); y <= text.box.bottom(); ++y)
            strongest = std::max(strongest, contrast(shot.pixel(x, y), background));
    if (strongest < Drawn)
        return std::nullopt;
    return strongest;
}

template<std::size_t N>
QStringList unreadableTexts(const QImage &shot, const Text (&texts)[N])
{
    QStringList found;
    for (const Text &text : texts) {
        const std::optional<double> seen = textContrast(shot, text);
        if (!seen)
            found << QStringLiteral("%1: not drawn").arg(QLatin1String(text.what));
        else if (*seen < Readable)
            found << QStringLiteral("%1: %2:1").arg(QLatin1String(text.what)).arg(*seen, 0, 'f', 1);
    }
    return found;
}

QString schemeName(Desktop desktop, Scheme scheme)
{
    return QStringLiteral("%1 %2").arg(desktop == Desktop::Plasma ? "Plasma" : "GNOME",
                                       scheme == Scheme::Dark ? "dark" : "light");
}

// A player's desktop session of its own: a home with the scheme's settings,
// and for GNOME a message bus on which the desktop portal tells programs the
// scheme, as it does in a GNOME session.
class Session {
public:
    Session(Desktop desktop, Scheme scheme)
    {
        const QProcessEnvironment outer = QProcessEnvironment::systemEnvironment();
        environment_.insert(QStringLiteral("PATH"), outer.value(QStringLiteral("PATH")));
        environment_.insert(QStringLiteral("DISPLAY"), outer.value(QStringLiteral("DISPLAY")));
        environment_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment_.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        environment_.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
        environment_.insert(QStringLiteral("HOME"), home_.path());
        const QString config = home_.filePath(QStringLiteral(".config"));
        environment_.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        const QString runtime = home_.filePath(QStringLiteral("runtime"));
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        environment_.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        if (desktop == Desktop::Plasma) {
            environment_.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("KDE"));
            // Debian 13's Plasma is 6, whose own Qt 6 integration draws the
            // game; Debian 12's is Plasma 5, which leaves Qt 6 programs to
            // Qt's own reading of kdeglobals.
            environment_.insert(QStringLiteral("KDE_SESSION_VERSION"),
                                QT_VERSION >= QT_VERSION_CHECK(6, 8, 0) ? QStringLiteral("6") : QStringLiteral("5"));
            QDir().mkpath(config);
            QFile::copy(QStringLiteral(QUORVELS_COLOUR_SCHEMES "/Breeze%1.kdeglobals")
                            .arg(scheme == Scheme::Dark ? "Dark" : "Light"),
                        QDir(config).filePath(QStringLiteral("kdeglobals")));
        } else {
            environment_.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
            environment_.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("keyfile"));
            const QString settings = QDir(config).filePath(QStringLiteral("glib-2.0/settings"));
            QDir().mkpath(settings);
            QFile keyfile(QDir(settings).filePath(QStringLiteral("keyfile")));
            if (keyfile.open(QIODevice::WriteOnly)) {
                keyfile.write(scheme == Scheme::Dark
                                  ? "[org/gnome/desktop/interface]\ncolor-scheme='prefer-dark'\n"
                                  : "[org/gnome/desktop/interface]\ncolor-scheme='default'\n");
                keyfile.close();
            }
            startPortalBus();
        }
    }

    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    const QProcessEnvironment &environment() const { return environment_; }

    // What the desktop portal tells programs of the scheme: 1 dark, 0 none.
    QString portalScheme() const
    {
        QProcess gdbus;
        gdbus.setProcessEnvironment(environment_);
        gdbus.start(QStringLiteral("gdbus"),
                    {"call", "--session", "--dest", "org.freedesktop.portal.Desktop", "--object-path",
                     "/org/freedesktop/portal/desktop", "--method", "org.freedesktop.portal.Settings.Read",
                     "org.freedesktop.appearance", "color-scheme"});
        gdbus.waitForFinished(WithinMs);
        return QString::fromUtf8(gdbus.readAllStandardOutput()).trimmed();
    }

private:
    // A session bus that starts the desktop portal with GTK's backend, as
    // a GNOME session has it, and nothing else: not the portal's document
    // store, which would mount itself in the runtime folder, nor a GNOME
    // backend that wants a running GNOME Shell.
    void startPortalBus()
    {
        const QDir home(home_.path());
        home.mkpath(QStringLiteral("services"));
        home.mkpath(QStringLiteral("portals"));
        for (const char *service : {"org.freedesktop.portal.Desktop", "org.freedesktop.impl.portal.desktop.gtk"})
            QFile::copy(QStringLiteral("/usr/share/dbus-1/services/%1.service").arg(QLatin1String(service)),
                        home.filePath(QStringLiteral("services/%1.service").arg(QLatin1String(service))));
        QFile::copy(QStringLiteral("/usr/share/xdg-desktop-portal/portals/gtk.portal"),
                    home.filePath(QStringLiteral("portals/gtk.portal")));
        environment_.insert(QStringLiteral("XDG_DESKTOP_PORTAL_DIR"), home.filePath(QStringLiteral("portals")));

        const QString bus = home.filePath(QStringLiteral("bus"));
        QFile config(home.filePath(QStringLiteral("bus.conf")));
        if (config.open(QIODevice::WriteOnly)) {
            config.write(QStringLiteral("<busconfig><type>session</type><listen>unix:path=%1</listen>"
                                        "<servicedir>%2</servicedir><policy context=\"default\">"
                                        "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                                        "<allow own=\"*\"/></policy></busconfig>\n")
                             .arg(bus, home.filePath(QStringLiteral("services")))
                             .toUtf8());
            config.close();
        }
        environment_.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=") + bus);
        bus_ = std::make_unique<LaunchedProgram>(
            QStringList{"dbus-daemon", "--nofork", "--config-file=" + config.fileName()}, home_.path(), environment_);
        bus_->start();
        const QDeadlineTimer deadline(WithinMs);
        while (!QFile::exists(bus) && !deadline.hasExpired())
            QTest::qWait(50);
    }

    QTemporaryDir home_;
    QProcessEnvironment environment_;
    std::unique_ptr<LaunchedProgram> bus_;
};

} // namespace

void ColourSchemesTest::everyTextStaysReadable_data()
{
    QTest::addColumn<Desktop>("desktop");
    QTest::newRow("Plasma") << Desktop::Plasma;
    QTest::newRow("GNOME") << Desktop::Gnome;
}

void ColourSchemesTest::everyTextStaysReadable()
{
    QFETCH(Desktop, desktop);
    if (desktop == Desktop::Plasma && QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)) {
        const QString integration = QLibraryInfo::path(QLibraryInfo::PluginsPath)
            + QStringLiteral("/platformthemes/KDEPlasmaPlatformTheme6.so");
        QVERIFY2(QFile::exists(integration),
                 "Plasma 6's Qt integration is missing (plasma-integration, from install-deps.sh --tests)");
    }
    // No control under the pointer, so none is drawn hovered.
    GameProcess::run(QStringLiteral("xdotool"), {"mousemove", "0", "0"});

    QImage panels[2];
    QRgb okayFaces[2];
    for (const Scheme scheme : {Scheme::Light, Scheme::Dark}) {
        const QString name = schemeName(desktop, scheme);
        const Session session(desktop, scheme);
        if (desktop == Desktop::Gnome) {
            // The portal's answer, so the dark run truly asks for dark.
            QCOMPARE(session.portalScheme(),
                     scheme == Scheme::Dark ? QStringLiteral("(<<uint32 1>>,)") : QStringLiteral("(<<uint32 0>>,)"));
        }
        GameProcess game(GameProcess::builtGame(), QStringLiteral(QUORVELS_ASSETS_DIR), session.environment());
        QVERIFY2(game.start(), qPrintable(name + QStringLiteral(": the game's window did not appear")));
        const QImage main = GameProcess::settledShot(game.window(), WithinMs);
        QVERIFY2(!main.isNull(), qPrintable(name + QStringLiteral(": the main window kept changing")));
        game.click(WindowLayout::AboutIcon.center());
        const QString aboutWindow = game.waitForWindow(QStringLiteral("About : The Quorvel Slots"), WithinMs);
        QVERIFY2(!aboutWindow.isEmpty(), qPrintable(name + QStringLiteral(": the About window did not appear")));
        const QImage about = GameProcess::settledShot(aboutWindow, WithinMs);
        QVERIFY2(!about.isNull(), qPrintable(name + QStringLiteral(": the About window kept changing")));

        const QStringList unreadable = unreadableTexts(main, PanelTexts) + unreadableTexts(about, AboutTexts);
        QVERIFY2(unreadable.isEmpty(), qPrintable(name + QStringLiteral(": ") + unreadable.join(QStringLiteral("; "))));
        panels[int(scheme)] = main.copy(PanelControls);
        okayFaces[int(scheme)] = commonest(about, OkayFace);
    }
    if (panels[0] != panels[1]) {
        const QDir artefacts(QStringLiteral(QUORVELS_ARTEFACTS_DIR));
        const QString light = artefacts.filePath(schemeName(desktop, Scheme::Light) + QStringLiteral(".png"));
        const QString dark = artefacts.filePath(schemeName(desktop, Scheme::Dark) + QStringLiteral(".png"));
        panels[0].save(light);
        panels[1].save(dark);
        QFAIL(qPrintable(QStringLiteral("the panel's texts or bets change with the desktop's colour scheme: %1, %2")
                             .arg(light, dark)));
    }
    if (desktop == Desktop::Plasma) {
        // The scheme reached the game: Okay is the desktop's, light or dark.
        QVERIFY2(luminance(okayFaces[int(Scheme::Light)]) > 0.5 && luminance(okayFaces[int(Scheme::Dark)]) < 0.1,
                 "Okay does not follow Plasma's colour scheme");
    }
}

QTEST_GUILESS_MAIN(ColourSchemesTest)
#include "tst_colourschemes.moc"
