// SPDX-License-Identifier: GPL-3.0-or-later

#include "BackgroundSoundPlayer.h"

#include "SoundFile.h"


#include <algorithm>
#include <system_error>
#include <vector>

namespace {

// How much is handed to the stream at a time, and so how soon a new sound
// or the end of the game is noticed.
constexpr int ChunksPerSecond = 100;
static_assert(SoundFile::LowestSampleRate >= ChunksPerSecond, "a chunk holds at least a frame");
// With no device to be had, a later sound tries again after this long, and
// after twice as long at each failure after that, up to about a minute: a
// game without sound asks the machine seldom, and a sound server's ALSA
// plugin may leave a little memory behind at every failed try (PipeWire's
// does).
constexpr auto FirstRetryAfter = std::chrono::seconds(2);
constexpr auto LongestRetryAfter = std::chrono::seconds(64);
// Room for the server to take the last samples after the stream's own
// count of what is still to be heard.
constexpr auto PlayOutMargin = std::chrono::milliseconds(30);
// Silence after each sound: a sound server behind ALSA's plugin may count
// less still to be heard than it holds (PipeWire's pulse server by a few
// hundred milliseconds), and closing would cut off the sound's end.
constexpr std::size_t TrailingSilenceChunks = 30;

} // namespace

BackgroundSoundPlayer::BackgroundSoundPlayer(std::unique_ptr<AudioOutput> output, SoundWarning warn)
    : output_(std::move(output)), warn_(std::move(warn)), retryAfter_(FirstRetryAfter)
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
void BackgroundSoundPlayer::prepare()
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
    if (!ensureOpen(sound->format))
        return;
    // The reader has held the format to what a sound card plays, so a chunk
    // is a few thousand samples at most.
    const std::size_t chunkSamples =
        std::size_t(sound->format.sampleRate / ChunksPerSecond) * std::size_t(sound->format.channels);
    if (!stream(fileName, sound->samples, chunkSamples))
        return;

    const auto heardIn = output_->playOut() + PlayOutMargin;
    std::unique_lock lock(mutex_);
    if (wake_.wait_for(lock, heardIn, [this] { return quit_ || next_; })) {
        lock.unlock();
        output_->drop();
        return;
    }
    lock.unlock();
    closeOutput();
}

// Feeds the samples chunk by chunk; false if the sound ended early.
bool BackgroundSoundPlayer::stream(const std::string &fileName, const std::vector<std::int16_t> &samples,
                                   std::size_t chunkSamples)
{
    const std::vector<std::int16_t> silence(chunkSamples, 0);
    const std::size_t end = samples.size() + TrailingSilenceChunks * chunkSamples;
    for (std::size_t at = 0; at < end; at += chunkSamples) {
        if (interrupted()) {
            output_->drop();
            return false;
        }
        const std::size_t length = at < samples.size() ? std::min(chunkSamples, samples.size() - at) : chunkSamples;
        // While muted a sound still takes its time, so it starts and ends
        // as a heard one would.
        const std::span<const std::int16_t> chunk = muted_ || at >= samples.size()
            ? std::span(silence).first(length)
            : std::span(samples).subspan(at, length);
        if (!output_->write(chunk)) {
            // A stream that failed is closed, never left open for good; the
            // next sound opens a new one.
            warnAboutFile(fileName, output_->error());
            closeOutput();
            return false;
        }
    }
    return true;
}

bool BackgroundSoundPlayer::ensureOpen(const SoundFormat &format)
{
    if (openFormat_ == format) {
        output_->drop();
        return true;
    }
    closeOutput();
    if (noDeviceSince_ && Clock::now() - *noDeviceSince_ < retryAfter_)
        return false;
    if (!output_->open(format)) {
        if (noDeviceSince_)
            retryAfter_ = std::min<Clock::duration>(2 * retryAfter_, LongestRetryAfter);
        noDeviceSince_ = Clock::now();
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

bool BackgroundSoundPlayer::interrupted()
{
    const std::lock_guard lock(mutex_);
    return quit_ || next_;
}

void BackgroundSoundPlayer::warnAboutFile(const std::string &fileName, const std::string &reason)
{
    if (warnedFiles_.insert(fileName).second) {
        warn_("Cannot play the sound \"" + fileName + "\" (" + reason + "); going on without it.");
    }
}
