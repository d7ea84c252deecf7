// SPDX-License-Identifier: GPL-3.0-or-later

#include "MixerSoundPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <QtGlobal>

#include <atomic>

namespace {

// One fixed format, so chunks converted at load time fit every reopening.
constexpr int SampleRate = 44100;
constexpr Uint16 SampleFormat = AUDIO_S16SYS;
constexpr int OutputChannels = 2;
constexpr Uint32 BytesPerFrame = 2 * OutputChannels;
constexpr int BufferFrames = 512; // about 12 ms
constexpr int Channel = 0;

// The player that owns SDL_mixer's one device. The channel-finished
// callback carries no user data, so it finds its player here.
std::atomic<MixerSoundPlayer *> audioOwner{nullptr};

} // namespace

void MixerSoundPlayer::ChunkDeleter::operator()(Mix_Chunk *chunk) const
{
    Mix_FreeChunk(chunk);
}

MixerSoundPlayer::MixerSoundPlayer(QObject *parent)
    : QObject(parent)
{
    MixerSoundPlayer *noOwner = nullptr;
    if (!audioOwner.compare_exchange_strong(noOwner, this)) {
        qWarning("Another sound player already has the audio device; this one stays silent.");
        return;
    }
    ownsAudio_ = true;
}

MixerSoundPlayer::~MixerSoundPlayer()
{
    if (!ownsAudio_)
        return;
    if (audioStarted_) {
        // Closing joins SDL's audio thread, so no callback can reach this
        // player once the owner is cleared below.
        finishClosing();
        if (deviceOpen_)
            Mix_CloseAudio();
        Mix_ChannelFinished(nullptr);
        chunks_.clear();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    audioOwner = nullptr;
}

// SDL's audio starts with the first sound rather than with the window: it
// talks to the sound server, and the window's first frame need not wait.
bool MixerSoundPlayer::startAudio()
{
    if (audioStarted_)
        return true;
    // Ctrl+C and the other signals stay with Qt.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
        warnNoDevice(SDL_GetError());
        ownsAudio_ = false;
        audioOwner = nullptr;
        return false;
    }
    Mix_ChannelFinished(&MixerSoundPlayer::channelFinished);
    audioStarted_ = true;
    return true;
}

void MixerSoundPlayer::setMute(bool muted)
{
    muted_ = muted;
    if (deviceOpen_)
        Mix_Volume(Channel, channelVolume());
}

void MixerSoundPlayer::play(std::string_view fileName)
{
    if (!ownsAudio_ || !startAudio() || !openDevice())
        return;
    if (Mix_Chunk *chunk = chunkFor(fileName)) {
        Mix_PlayChannel(Channel, chunk, 0);
        return;
    }
    // A name that cannot play still ends the sound before it.
    Mix_HaltChannel(Channel);
    closeDeviceIfIdle();
}

// Runs on SDL's audio thread, with the mixer locked: the device cannot be
// closed from here, so the player's own thread takes it from there.
void MixerSoundPlayer::channelFinished(int)
{
    if (MixerSoundPlayer *player = audioOwner.load())
        QMetaObject::invokeMethod(player, &MixerSoundPlayer::closeDeviceIfIdle, Qt::QueuedConnection);
}

bool MixerSoundPlayer::openDevice()
{
    if (deviceOpen_)
        return true;
    finishClosing();
    if (Mix_OpenAudioDevice(SampleRate, SampleFormat, OutputChannels, BufferFrames, nullptr, 0) < 0) {
        warnNoDevice(Mix_GetError());
        return false;
    }
    deviceOpen_ = true;
    Mix_AllocateChannels(1);
    Mix_Volume(Channel, channelVolume());
    return true;
}

// A sound replaced by the next one also reports itself finished, so the
// channel may be busy again by the time this runs.
void MixerSoundPlayer::closeDeviceIfIdle()
{
    if (!deviceOpen_ || Mix_Playing(Channel) != 0)
        return;
    deviceOpen_ = false;
    closing_ = std::async(std::launch::async, &Mix_CloseAudio);
}

void MixerSoundPlayer::finishClosing()
{
    if (closing_.valid())
        closing_.get();
}

Mix_Chunk *MixerSoundPlayer::chunkFor(std::string_view fileName)
{
    if (auto known = chunks_.find(fileName); known != chunks_.end())
        return known->second.get();
    const std::string name(fileName);
    Chunk chunk(Mix_LoadWAV(name.c_str()));
    // Neither is kept: the file may hold a sound by the next play.
    if (!chunk) {
        warnAboutFile(fileName, Mix_GetError());
        return nullptr;
    }
    if (chunk->alen < BytesPerFrame) {
        warnAboutFile(fileName, "it holds no samples");
        return nullptr;
    }
    return chunks_.emplace(name, std::move(chunk)).first->second.get();
}

void MixerSoundPlayer::warnAboutFile(std::string_view fileName, const char *reason)
{
    if (warnedFiles_.emplace(fileName).second) {
        qWarning("Cannot play the sound \"%.*s\" (%s); going on without it.",
                 int(fileName.size()), fileName.data(), reason);
    }
}

void MixerSoundPlayer::warnNoDevice(const char *reason)
{
    if (warnedNoDevice_)
        return;
    warnedNoDevice_ = true;
    qWarning("No audio device (%s); the game goes on without sound.", reason);
}

int MixerSoundPlayer::channelVolume() const
{
    return muted_ ? 0 : MIX_MAX_VOLUME;
}
