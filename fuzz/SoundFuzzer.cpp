// SPDX-License-Identifier: GPL-3.0-or-later

#include "AnyFormatOutput.h"
#include "BackgroundSoundPlayer.h"
#include "SoundFile.h"

#include <QTemporaryDir>

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>

// Any bytes as a sound beside the game: read by the sound file reader, then
// played by the game's own player, over an output that takes any format.

namespace {

// The player ends every sound in one of two ways: it hands the whole of it
// to the output, or it warns that it cannot play it.
class SoundEnd {
public:
    void reached()
    {
        {
            const std::lock_guard lock(mutex_);
            reached_ = true;
        }
        wake_.notify_one();
    }
    void await()
    {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return reached_; });
        reached_ = false;
    }

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    bool reached_ = false;
};

// Gone, with its folder, when the run ends.
QTemporaryDir folder;
std::string soundPath;
SoundEnd soundEnd;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    if (!folder.isValid())
        std::abort();
    soundPath = folder.filePath(QStringLiteral("sound.wav")).toStdString();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    {
        std::ofstream file(soundPath, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char *>(data), static_cast<std::streamsize>(size));
        if (!file)
            std::abort();
    }
    {
        std::string reason;
        SoundFile::read(soundPath, reason);
    }
    // A new player for every sound, as each warns about a file only once.
    BackgroundSoundPlayer player(std::make_unique<AnyFormatOutput>([] { soundEnd.reached(); }),
                                 [](const std::string &) { soundEnd.reached(); });
    player.play(soundPath);
    soundEnd.await();
    return 0;
}
