// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "AudioOutput.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// An audio output that plays in real time but only records what it is
// asked, and fails or stalls where a test says so. Its buffer takes what
// has room and drains in real time, as a sound server's does. Called from the sound
// player's thread; its log is read from the test's, even after the player
// and its output have gone.
class ScriptedOutput final : public AudioOutput {
public:
    struct Script {
        bool openFails = false;
        // The write that fails, counted from 1 over the whole test; 0 for none.
        int failingWrite = 0;
        std::chrono::milliseconds closeTakes{0};
        std::chrono::milliseconds preloadTakes{0};
        std::chrono::milliseconds buffer{100};
    };
    struct Seen {
        // Every call to open, and those that opened.
        int openTries = 0;
        int opens = 0;
        int preloads = 0;
        // The threads the first preload and the latest open ran on.
        std::thread::id preloadThread;
        std::thread::id openThread;
        int closesBegun = 0;
        int closes = 0;
        int writes = 0;
        int drops = 0;
        // When the latest drop came, and how many samples had been handed
        // over by then.
        std::chrono::steady_clock::time_point droppedAt;
        std::size_t droppedAfterSamples = 0;
        bool open = false;
        SoundFormat format; // of the latest stream opened
        std::vector<std::int16_t> samples;
    };

    class Log {
    public:
        Seen seen() const
        {
            const std::lock_guard lock(mutex_);
            return seen_;
        }
        // A device that goes and comes back while the test runs, over the
        // script's openFails.
        void setDeviceMissing(bool missing)
        {
            const std::lock_guard lock(mutex_);
            deviceMissing_ = missing;
        }

    private:
        friend class ScriptedOutput;
        mutable std::mutex mutex_;
        Seen seen_;
        bool deviceMissing_ = false;
    };

    ScriptedOutput(Script script, std::shared_ptr<Log> log) : script_(script), log_(std::move(log)) {}

    bool open(const SoundFormat &format) override
    {
        const std::lock_guard lock(log_->mutex_);
        ++log_->seen_.openTries;
        log_->seen_.openThread = std::this_thread::get_id();
        if (script_.openFails || log_->deviceMissing_)
            return false;
        format_ = format;
        heardBy_ = {};
        log_->seen_.format = format;
        ++log_->seen_.opens;
        log_->seen_.open = true;
        return true;
    }
    void preload() override
    {
        std::this_thread::sleep_for(script_.preloadTakes);
        const std::lock_guard lock(log_->mutex_);
        if (log_->seen_.preloads++ == 0)
            log_->seen_.preloadThread = std::this_thread::get_id();
    }
    std::optional<std::size_t> write(std::span<const std::int16_t> samples) override
    {
        const auto now = Clock::now();
        const auto room = script_.buffer - std::max(Clock::duration::zero(), heardBy_ - now);
        const std::int64_t frames = std::min(std::int64_t(samples.size()) / format_.channels,
                                             std::max<std::int64_t>(room * format_.sampleRate / std::chrono::seconds(1), 0));
        const auto taken = std::size_t(frames * format_.channels);
        const std::lock_guard lock(log_->mutex_);
        if (++log_->seen_.writes == script_.failingWrite)
            return std::nullopt;
        log_->seen_.samples.insert(log_->seen_.samples.end(), samples.begin(), samples.begin() + std::ptrdiff_t(taken));
        heardBy_ = std::max(heardBy_, now) + std::chrono::nanoseconds(std::chrono::seconds(1)) * frames / format_.sampleRate;
        return taken;
    }
    // When half the buffer is free.
    std::chrono::milliseconds untilRoom() override
    {
        return std::chrono::ceil<std::chrono::milliseconds>(
            std::max(Clock::duration::zero(), heardBy_ - Clock::now() - script_.buffer / 2));
    }
    std::chrono::milliseconds playOut() override
    {
        return std::chrono::ceil<std::chrono::milliseconds>(std::max(Clock::duration::zero(), heardBy_ - Clock::now()));
    }
    void restart() override
    {
        heardBy_ = Clock::now();
        const std::lock_guard lock(log_->mutex_);
        ++log_->seen_.drops;
        log_->seen_.droppedAt = heardBy_;
        log_->seen_.droppedAfterSamples = log_->seen_.samples.size();
    }
    void close() override
    {
        {
            const std::lock_guard lock(log_->mutex_);
            ++log_->seen_.closesBegun;
        }
        std::this_thread::sleep_for(script_.closeTakes);
        const std::lock_guard lock(log_->mutex_);
        ++log_->seen_.closes;
        log_->seen_.open = false;
    }
    std::string error() const override { return "scripted failure"; }

private:
    using Clock = std::chrono::steady_clock;

    const Script script_;
    const std::shared_ptr<Log> log_;
    SoundFormat format_;
    // When the last sample handed over will have been heard.
    Clock::time_point heardBy_;
};
