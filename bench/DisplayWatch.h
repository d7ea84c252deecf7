// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "BenchClock.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <xcb/xcb.h>

#include <cstdint>
#include <optional>
#include <vector>

// A drawing into the watched window: when the X server reported it, and
// where, in window coordinates.
struct Drawing {
    Instant at;
    QRect area;
};

// A second client of the X server that watches the program under test from
// outside: it sees top-level windows being mapped and, through the DAMAGE
// extension, every drawing into them, and it clicks through XTEST as a
// player's mouse would. Nothing in the program under test is changed.
class DisplayWatch {
public:
    DisplayWatch();
    ~DisplayWatch();
    DisplayWatch(const DisplayWatch &) = delete;
    DisplayWatch &operator=(const DisplayWatch &) = delete;

    // Why the watch cannot work, or empty when it can.
    QString problem() const { return problem_; }

    // Waits for a top-level window of `size` to be mapped and drawn into,
    // forgetting any window seen before, and returns the moment of that
    // first drawing; nothing if the deadline comes first.
    std::optional<Instant> waitForFirstFrame(QSize size, Instant deadline);
    // When the server reported that window mapped, before its first drawing.
    Instant mappedAt() const { return mappedAt_; }
    // Share of the watched window's pixels that are not black, as it is now.
    double shownShare();

    // Reads the server's events until the deadline, keeping the drawings
    // into the watched window for takeDrawings().
    void watchUntil(Instant deadline);
    std::vector<Drawing> takeDrawings();

    // The pointer and its left button, as a player moves and clicks them.
    // Each returns once the server has handled it: release() returns that
    // moment, the moment of the click.
    void moveTo(QPoint inWindow);
    void press();
    Instant release();

private:
    bool setUp();
    void handle(const xcb_generic_event_t &event, Instant at);
    void noteMapped(xcb_window_t window, Instant at);
    void fakeInput(std::uint8_t type, std::uint8_t detail);
    void sync();

    xcb_connection_t *connection_ = nullptr;
    xcb_window_t root_ = 0;
    std::uint8_t damageEventBase_ = 0;
    QString problem_;

    QSize wantedSize_;
    xcb_window_t window_ = 0;
    Instant mappedAt_;
    QRect windowOnRoot_;
    std::vector<Drawing> drawings_;
    QPoint pointer_;
};
