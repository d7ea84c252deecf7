// SPDX-License-Identifier: GPL-3.0-or-later

#include "DesktopMotionPreference.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace {

const QString PortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString PortalSettings = QStringLiteral("org.freedesktop.portal.Settings");

const QString GnomeGroup = QStringLiteral("org.gnome.desktop.interface");
const QString GnomeKey = QStringLiteral("enable-animations");
const QString PlasmaGroup = QStringLiteral("org.kde.kdeglobals.KDE");
const QString PlasmaKey = QStringLiteral("AnimationDurationFactor");

// ReadOne gives the value in one variant; Read, all that portals before
// version 2 have, in a variant within a variant.
QVariant unwrapped(QVariant value)
{
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = qvariant_cast<QDBusVariant>(value).variant();
    return value;
}

} // namespace

DesktopMotionPreference::DesktopMotionPreference(QObject *parent)
    : QObject(parent)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        readFromGSettings();
        return;
    }
    // The bus passes on only the changes of these two settings, not every
    // setting of the desktop.
    for (const auto &[group, key] : {std::pair{GnomeGroup, GnomeKey}, std::pair{PlasmaGroup, PlasmaKey}}) {
        bus.connect(PortalService, PortalPath, PortalSettings, QStringLiteral("SettingChanged"), {group, key},
                    QStringLiteral("ssv"), this,
                    SLOT(settingChanged(QString, QString, QDBusVariant)));
        readFromPortal(group, key, QStringLiteral("ReadOne"));
    }
}

// A window closed at once must not leave gsettings behind.
DesktopMotionPreference::~DesktopMotionPreference()
{
    if (gsettings_.state() != QProcess::NotRunning) {
        gsettings_.kill();
        gsettings_.waitForFinished();
    }
}

bool DesktopMotionPreference::wantsLessMotion() const
{
    return gnomeAnimationsOff_ || plasmaAnimationsInstant_;
}

void DesktopMotionPreference::settingChanged(const QString &group, const QString &key, const QDBusVariant &value)
{
    take(group, key, value.variant());
}

// Asked without waiting: the portal may first have to be started, and the
// window opens meanwhile with the reels as ever.
void DesktopMotionPreference::readFromPortal(const QString &group, const QString &key, const QString &method)
{
    QDBusMessage call = QDBusMessage::createMethodCall(PortalService, PortalPath, PortalSettings, method);
    call << group << key;
    auto *watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [=, this](QDBusPendingCallWatcher *done) {
        done->deleteLater();
        portalAnswered(*done, group, key, method);
    });
}

void DesktopMotionPreference::portalAnswered(const QDBusPendingCall &answer, const QString &group,
                                             const QString &key, const QString &method)
{
    const QDBusPendingReply<QDBusVariant> reply = answer;
    if (!reply.isError()) {
        take(group, key, reply.argumentAt(0));
        return;
    }
    const QString error = reply.error().name();
    const bool fromThePortal = error.startsWith(QLatin1String("org.freedesktop.portal.Error"));
    if (error == QLatin1String("org.freedesktop.DBus.Error.UnknownMethod") && method != QLatin1String("Read"))
        readFromPortal(group, key, QStringLiteral("Read"));
    else if (group == GnomeGroup && !fromThePortal)
        readFromGSettings();
    // A portal that answers without the setting (the other desktop's, or
    // one that has none) leaves it as it is.
}

// GNOME's settings live in dconf, which only GLib reads; its own tool with
// fixed arguments and no shell reads them for us, once, without waiting.
void DesktopMotionPreference::readFromGSettings()
{
    gsettings_.setStandardErrorFile(QProcess::nullDevice());
    connect(&gsettings_, &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus status) {
        const QByteArray value = gsettings_.readAllStandardOutput().trimmed();
        if (status == QProcess::NormalExit && exitCode == 0 && (value == "true" || value == "false"))
            take(GnomeGroup, GnomeKey, value == "true");
    });
    gsettings_.start(QStringLiteral("gsettings"), {QStringLiteral("get"), GnomeGroup, GnomeKey});
}

void DesktopMotionPreference::take(const QString &group, const QString &key, const QVariant &value)
{
    const QVariant setting = unwrapped(value);
    if (group == GnomeGroup && key == GnomeKey && setting.metaType() == QMetaType::fromType<bool>()) {
        gnomeAnimationsOff_ = !setting.toBool();
    } else if (group == PlasmaGroup && key == PlasmaKey) {
        // Plasma's factor scales every animation's length; 0 is "Instant".
        bool isNumber = false;
        const double factor = setting.toDouble(&isNumber);
        plasmaAnimationsInstant_ = isNumber && factor == 0.0;
    }
}
