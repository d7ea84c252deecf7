// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FatalErrorReporter.h"

#include <QString>
#include <QStringList>

// Keeps every fatal error instead of ending the program, so a test can look
// at what the player would have been told.
class RecordingFatalErrors final : public FatalErrorReporter {
public:
    void reportFatal(const QString &message) override { messages << message; }

    QStringList messages;
};
