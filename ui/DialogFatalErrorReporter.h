// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FatalErrorReporter.h"

// Shows the error in a dialog and on standard error, then ends the program
// with a failure status. Never returns.
class DialogFatalErrorReporter final : public FatalErrorReporter {
public:
    [[noreturn]] void reportFatal(const QString &message) override;
};
