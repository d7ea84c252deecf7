// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "AudioOutput.h"

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// An audio output that plays in real time but only records what it is
// asked, and fails or stalls where a test says so. Called from the sound
// player's thread; its log is read from the test's, even after the player
// and its output have gone.
class ScriptedOutput final : public AudioOutput {
public:
    struct Script {
        bool openFails = false;
        // The write that fails, counted from 1 over the whole test; 0 for none.
        int failingWrite = 0;
        std::chrono::milliseconds closeTakes{0};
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

    private:
        friend class ScriptedOutput;
        mutable std::mutex mutex_;
        Seen seen_;
    };

    ScriptedOutput(Script script, std::shared_ptr<Log> log) : script_(script), log_(std::move(log)) {}

    bool open(const SoundFormat &format) override
    {
        const std::lock_guard lock(log_->mutex_);
        ++log_->seen_.openTries;
        log_->seen_.openThread = std::this_thread::get_id();
        if (script_.openFails)
            return false;
        format_ = format;
        log_->seen_.format = format;
        ++log_->seen_.opens;
        log_->seen_.open = true;
        return true;
    }
    void preload() override
    {
        const std::lock_guard lock(log_->mutex_);
        if (log_->seen_.preloads++ == 0)
            log_->seen_.preloadThread = std::this_thread::get_id();
    }
    bool write(std::span<const std::int16_t> samples) override
    {
        {
            const std::lock_guard lock(log_->mutex_);
            if (++log_->seen_.writes == script_.failingWrite)
                return false;
            log_->seen_.samples.insert(log_->seen_.samples.end(), samples.begin(), samples.end());
        }
        std::this_thread::sleep_for(std::chrono::microseconds(
            std::int64_t(samples.size()) * 1'000'000 / (format_.sampleRate * format_.channels)));
        return true;
    }
    std::chrono::milliseconds playOut() override { return {}; }
    void drop() override
    {
        const std::lock_guard lock(log_->mutex_);
        ++log_->seen_.drops;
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
    const Script script_;
    const std::shared_ptr<Log> log_;
    SoundFormat format_;
};
