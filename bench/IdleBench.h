// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class DisplayWatch;
class ProcessProbe;
class ResultTable;

// The game left alone after its quiet start: what it spends, how often any
// of its threads wakes, and whether it draws anything.
class IdleBench {
public:
    IdleBench(DisplayWatch &watch, const ProcessProbe &game);

    void run(ResultTable &results);

private:
    DisplayWatch &watch_;
    const ProcessProbe &game_;
};
