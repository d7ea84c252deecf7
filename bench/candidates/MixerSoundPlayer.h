// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SoundPlayer.h"

#include <QObject>

#include <future>
#include <map>
#include <memory>
#include <set>
#include <string>

struct Mix_Chunk;

// The game's sound player, over SDL2_mixer with a single mixing channel, so
// a new sound cuts off the one before it. The audio device is open only
// while a sound plays: an open device mixes silence all the time, while
// opening one costs about a millisecond. It opens at play(); once the
// channel has finished, this object's thread hands the closing to a thread
// of its own, since closing waits for the sound server to take the last
// samples (two buffers at least, far longer on an idle null sink).
//
// SDL_mixer has one device per process, so only one player can own it at a
// time; a player made while another one lives warns and stays silent.
// Players made one after another each get the device in turn.
class MixerSoundPlayer final : public QObject, public SoundPlayer {
    Q_OBJECT

public:
    explicit MixerSoundPlayer(QObject *parent = nullptr);
    ~MixerSoundPlayer() override;

    void setMute(bool muted) override;
    void play(std::string_view fileName) override;
    // SDL's audio starts with the first sound, as it did when this player
    // was the game's: on this thread, loading ahead would hold the window.
    void prepare() override {}

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk *chunk) const;
    };
    using Chunk = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

    static void channelFinished(int channel);
    bool startAudio();
    bool openDevice();
    void closeDeviceIfIdle();
    void finishClosing();
    Mix_Chunk *chunkFor(std::string_view fileName);
    void warnAboutFile(std::string_view fileName, const char *reason);
    void warnNoDevice(const char *reason);
    int channelVolume() const;

    bool ownsAudio_ = false;
    bool audioStarted_ = false;
    bool deviceOpen_ = false;
    bool muted_ = false;
    bool warnedNoDevice_ = false;
    // The closing of the device in progress, if any; the next opening waits
    // for it, as SDL_mixer has one device.
    std::future<void> closing_;
    // Loaded on first play and kept by name: the device format never
    // changes, so a chunk stays valid across reopenings.
    std::map<std::string, Chunk, std::less<>> chunks_;
    // Names already warned about, so a missing file is reported once.
    std::set<std::string, std::less<>> warnedFiles_;
};
