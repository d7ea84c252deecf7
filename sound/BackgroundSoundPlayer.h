// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "AudioOutput.h"
#include "SoundPlayer.h"
#include "SoundWarning.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

struct SoundFile;

// The game's sound player. Everything that may wait (reading the file,
// opening and closing the stream on the sound server, waiting for room in
// its buffer) happens on a thread of its own, started by preload() or the
// first sound; the window's thread only leaves the name there. The thread
// fills the stream's buffer and sleeps until it has room again, a few times
// a second, and an idle player has no stream open and its thread sleeps, as
// an open stream would take silence all the time.
//
// One sound at a time: a new name ends the sound before it within a few
// milliseconds, as does the player's end. Muting silences what is handed
// over from then on, so a sound muted while it plays goes quiet once what
// its stream already holds has played. The file is read afresh at every
// play, so a replaced file plays as it now is. A missing server is reported
// once; the player tries again at a later sound, first after a couple of
// seconds, then less and less often.
class BackgroundSoundPlayer final : public SoundPlayer {
public:
    using Clock = std::chrono::steady_clock;
    // Where the player reads the time its retries without a device are
    // counted in; a test moves its own.
    using TimeSource = std::function<Clock::time_point()>;

    BackgroundSoundPlayer(std::unique_ptr<AudioOutput> output, SoundWarning warn, TimeSource now = Clock::now);
    // Ends any sound at once and waits for the thread to close its stream.
    ~BackgroundSoundPlayer() override;
    BackgroundSoundPlayer(const BackgroundSoundPlayer &) = delete;
    BackgroundSoundPlayer &operator=(const BackgroundSoundPlayer &) = delete;

    void setMute(bool muted) override;
    void play(std::string_view fileName) override;
    void preload() override;

private:
    std::string startThread();
    void run();
    void playFile(const std::string &fileName);
    bool stream(const std::string &fileName, const SoundFile &sound);
    bool ensureOpen(const SoundFormat &format);
    void closeOutput();
    void warnAboutFile(const std::string &fileName, const std::string &reason);

    std::unique_ptr<AudioOutput> output_;
    SoundWarning warn_;
    TimeSource now_;
    std::atomic<bool> muted_ = false;

    // Shared with the sound thread.
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<std::string> next_;
    bool preloadAsked_ = false;
    bool quit_ = false;
    std::thread thread_;

    // The sound thread's own.
    std::optional<SoundFormat> openFormat_;
    std::optional<Clock::time_point> noDeviceSince_;
    Clock::duration retryAfter_;
    bool warnedNoDevice_ = false;
    std::set<std::string> warnedFiles_;
};
