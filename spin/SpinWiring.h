// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class MotionPreference;
class PullSettings;
class RandomSource;
class ReelFaces;
class SoundPlayer;
class TextLine;
class TimeOfDayClock;
class Timer;
struct MachineState;

// Everything a spin acts on. The main window owns all of it.
struct SpinWiring {
    MachineState &state;
    ReelFaces &reels;
    TextLine &message;
    TextLine &credits;
    TextLine &jackpot;
    TextLine &announcement; // what a screen reader says of each result
    const PullSettings &settings;
    const MotionPreference &motion; // fewer pictures where the desktop asks for it
    SoundPlayer &sound;
    Timer &animationTimer; // every 50 ms while the reels spin
    Timer &stopTimer;      // 1500 ms after the pull
    Timer &stopperTimer;   // right after the stop, to switch the stop timer off
    TimeOfDayClock &clock;
    RandomSource &random;
};
