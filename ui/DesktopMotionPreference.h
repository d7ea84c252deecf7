// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MotionPreference.h"

#include <QObject>
#include <QProcess>

class QDBusPendingCall;
class QDBusVariant;
class QString;
class QVariant;

// The desktop's wish for less animation: GNOME's animation effects off and
// Plasma's animation speed "Instant", as the desktop's settings portal
// publishes them. Read once as the game starts and then followed through
// the portal's signal, so the game never wakes to look. Where no portal
// answers, GNOME's own setting is read once through gsettings; where that
// fails too, the reels turn as ever.
class DesktopMotionPreference final : public QObject, public MotionPreference {
    Q_OBJECT

public:
    explicit DesktopMotionPreference(QObject *parent = nullptr);
    ~DesktopMotionPreference() override;

    bool wantsLessMotion() const override;

private Q_SLOTS:
    void settingChanged(const QString &group, const QString &key, const QDBusVariant &value);

private:
    void readFromPortal(const QString &group, const QString &key, const QString &method);
    // ReadOne where the portal has it, Read where not; GNOME's own setting
    // where no portal answers.
    void portalAnswered(const QDBusPendingCall &answer, const QString &group, const QString &key,
                        const QString &method);
    void readFromGSettings();
    void take(const QString &group, const QString &key, const QVariant &value);

    QProcess gsettings_;
    bool gnomeAnimationsOff_ = false;
    bool plasmaAnimationsInstant_ = false;
};
