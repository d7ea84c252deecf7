// SPDX-License-Identifier: GPL-3.0-or-later

#include "BackgroundSoundPlayer.h"

#include "SoundFile.h"

#include <algorithm>
#include <system_error>
#include <vector>

namespace {

// With no device to be had, a later sound tries again after this long, and
// after twice as long at each failure after that, up to 64 seconds: a
// game without sound asks the machine seldom, and a sound server's ALSA
// plugin may leave a little memory behind at every failed try (PipeWire's
// does).
constexpr auto FirstRetryAfter = std::chrono::seconds(2);
constexpr auto LongestRetryAfter = std::chrono::seconds(64);
// Room for the server to take the last samples after the stream's own
// count of what is still to be heard.
constexpr auto PlayOutMargin = std::chrono::milliseconds(30);
// Silence after each sound: a sound server may count less still to be heard
// than it holds (PipeWire's pulse server by a few hundred milliseconds), and
// closing would cut off the sound's end.
constexpr int TrailingSilenceMilliseconds = 300;

} // namespace

BackgroundSoundPlayer::BackgroundSoundPlayer(std::unique_ptr<AudioOutput> output, SoundWarning warn,
                                             TimeSource now)
    : output_(std::move(output)), warn_(std::move(warn)), now_(std::move(now)), retryAfter_(FirstRetryAfter)
{
}

BackgroundSoundPlayer::~BackgroundSoundPlayer()
{
    {
        const std::lock_guard lock(mutex_);
        quit_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable())
        thread_.join();
}

void BackgroundSoundPlayer::setMute(bool muted)
{
    muted_ = muted;
}

void BackgroundSoundPlayer::play(std::string_view fileName)
{
    {
        const std::lock_guard lock(mutex_);
        next_ = std::string(fileName);
    }
    wake_.notify_one();
    if (const std::string problem = startThread(); !problem.empty())
        warn_("No thread for the sounds (" + problem + "); the game goes on without sound.");
}

// Without a thread now, the first sound tries again and says why it fails.
void BackgroundSoundPlayer::preload()
{
    {
        const std::lock_guard lock(mutex_);
        preloadAsked_ = true;
    }
    wake_.notify_one();
    startThread();
}

// Empty if the thread runs, else why it could not start.
std::string BackgroundSoundPlayer::startThread()
{
    if (thread_.joinable())
        return {};
    try {
        thread_ = std::thread(&BackgroundSoundPlayer::run, this);
    } catch (const std::system_error &error) {
        return error.what();
    }
    return {};
}

void BackgroundSoundPlayer::run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return quit_ || next_ || preloadAsked_; });
        if (quit_)
            break;
        if (preloadAsked_) {
            preloadAsked_ = false;
            // A sound asked for meanwhile, or one played before, has loaded
            // the same on its own.
            if (!next_ && !openFormat_) {
                lock.unlock();
                output_->preload();
                lock.lock();
            }
            continue;
        }
        const std::string fileName = std::move(*next_);
        next_.reset();
        lock.unlock();
        playFile(fileName);
        lock.lock();
    }
    lock.unlock();
    closeOutput();
}

// Returns when the sound has been heard to its end, when another one has
// been asked for (leaving the stream open for it), or when it failed.
void BackgroundSoundPlayer::playFile(const std::string &fileName)
{
    std::string reason;
    const std::optional<SoundFile> sound = SoundFile::read(fileName, reason);
    if (!sound) {
        // Like any new name, one that cannot play ends the sound before it.
        warnAboutFile(fileName, reason);
        closeOutput();
        return;
    }
    if (!ensureOpen(sound->format) || !stream(fileName, *sound))
        return;

    const auto heardIn = output_->playOut() + PlayOutMargin;
    std::unique_lock lock(mutex_);
    if (wake_.wait_for(lock, heardIn, [this] { return quit_ || next_; })) {
        lock.unlock();
        output_->restart();
        return;
    }
    lock.unlock();
    closeOutput();
}

// Keeps the stream's buffer full until the sound and the silence after it
// have been handed over, sleeping in between until the buffer has room
// again; a sound longer than the buffer is handed over in several goes.
// False if the sound ended early.
bool BackgroundSoundPlayer::stream(const std::string &fileName, const SoundFile &sound)
{
    // The reader has held the format to what a sound card plays, so this is
    // a few hundred thousand samples at most. It stands in for the sound
    // while muted, a block at a time.
    const std::vector<std::int16_t> silence(std::size_t(sound.format.sampleRate) * TrailingSilenceMilliseconds / 1000
                                            * std::size_t(sound.format.channels));
    const std::size_t end = sound.samples.size() + silence.size();
    std::size_t at = 0;
    for (;;) {
        while (at < end) {
            // While muted a sound still takes its time, so it starts and
            // ends as a heard one would.
            const std::span<const std::int16_t> piece = muted_ || at >= sound.samples.size()
                ? std::span(silence).first(std::min(silence.size(), end - at))
                : std::span(sound.samples).subspan(at);
            const std::optional<std::size_t> taken = output_->write(piece);
            if (!taken) {
                // A stream that failed is closed, never left open for good;
                // the next sound opens a new one.
                warnAboutFile(fileName, output_->error());
                closeOutput();
                return false;
            }
            at += *taken;
            if (*taken < piece.size())
                break;
        }
        if (at == end)
            return true;
        // A new sound or the end of the game wakes the thread at once. The
        // output is asked before the lock is taken, so that play() never
        // waits for the sound server.
        const auto roomIn = output_->untilRoom();
        std::unique_lock lock(mutex_);
        if (wake_.wait_for(lock, roomIn, [this] { return quit_ || next_; })) {
            lock.unlock();
            output_->restart();
            return false;
        }
    }
}

bool BackgroundSoundPlayer::ensureOpen(const SoundFormat &format)
{
    // A stream still open was left by a sound cut short, which has restarted
    // it; restarting again would cost the sound server another new stream.
    if (openFormat_ == format)
        return true;
    closeOutput();
    if (noDeviceSince_ && now_() - *noDeviceSince_ < retryAfter_)
        return false;
    if (!output_->open(format)) {
        if (noDeviceSince_)
            retryAfter_ = std::min<Clock::duration>(2 * retryAfter_, LongestRetryAfter);
        noDeviceSince_ = now_();
        if (!warnedNoDevice_) {
            warnedNoDevice_ = true;
            warn_("No audio device (" + output_->error() + "); the game goes on without sound.");
        }
        return false;
    }
    noDeviceSince_.reset();
    retryAfter_ = FirstRetryAfter;
    openFormat_ = format;
    return true;
}

void BackgroundSoundPlayer::closeOutput()
{
    if (!openFormat_)
        return;
    output_->close();
    openFormat_.reset();
}

void BackgroundSoundPlayer::warnAboutFile(const std::string &fileName, const std::string &reason)
{
    if (warnedFiles_.insert(fileName).second) {
        warn_("Cannot play the sound \"" + fileName + "\" (" + reason + "); going on without it.");
    }
}
