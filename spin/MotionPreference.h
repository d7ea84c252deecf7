// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Whether the desktop asks programs to keep their animation down, for
// players whom fast-changing pictures make unwell. Asked at every frame, so
// a change on the desktop shows in a spin already turning.
class MotionPreference {
public:
    virtual ~MotionPreference() = default;
    virtual bool wantsLessMotion() const = 0;
};
