// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One line of the About window, under the odds heading or not.
struct AboutLine {
    bool indented;
    const char *text; // in English, as the translators see it
};
