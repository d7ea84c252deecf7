// SPDX-License-Identifier: GPL-3.0-or-later

#include "SinkRecorder.h"

#include <QTest>
#include <QtEndian>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

extern char **environ;

namespace {

constexpr auto StartWithin = std::chrono::seconds(10);

} // namespace

SinkRecorder::SinkRecorder(QString sink, std::chrono::milliseconds latency)
    : sink_(std::move(sink)),
      latency_(QStringLiteral("--latency-msec=%1").arg(latency.count())),
      zeros_({QStringLiteral("pacat"), latency_, QStringLiteral("--device=") + sink_, QStringLiteral("/dev/zero")},
             QString())
{
}

SinkRecorder::~SinkRecorder()
{
    if (recorder_) {
        kill(recorder_, SIGTERM);
        waitpid(recorder_, nullptr, 0);
    }
    // The recorder's end closes the pipe, and the reader sees it.
    if (reader_.joinable())
        reader_.join();
}

bool SinkRecorder::start()
{
    if (!zeros_.start() || !startRecorder())
        return false;
    const Clock::time_point deadline = Clock::now() + StartWithin;
    while (Clock::now() < deadline) {
        {
            const std::lock_guard lock(mutex_);
            if (!samples_.empty())
                return true;
            if (recorderEnded_)
                return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

// Spawned with a pipe of its own rather than through QProcess, so that the
// samples are read on the reader's thread the moment they come, whatever
// the caller's thread is doing, and with no event loop.
bool SinkRecorder::startRecorder()
{
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        return false;
    const QByteArray device = ("--device=" + sink_ + QStringLiteral(".monitor")).toLocal8Bit();
    const QByteArray rate = "--rate=" + QByteArray::number(Recording::SampleRate);
    const QByteArray latency = latency_.toLocal8Bit();
    const char *arguments[] = {"parecord", "--raw", device.constData(), "--format=s16le",
                               rate.constData(), "--channels=1", latency.constData(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    const int failed = posix_spawnp(&recorder_, "parecord", &actions, nullptr,
                                    const_cast<char *const *>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (failed) {
        recorder_ = 0;
        close(pipeEnds[0]);
        return false;
    }
    reader_ = std::thread([this, descriptor = pipeEnds[0]] { readLoop(descriptor); });
    return true;
}

void SinkRecorder::readLoop(int descriptor)
{
    char buffer[65536];
    QByteArray pending;
    for (;;) {
        const ssize_t got = read(descriptor, buffer, sizeof buffer);
        const Clock::time_point at = Clock::now();
        if (got <= 0)
            break;
        pending.append(buffer, got);
        const std::lock_guard lock(mutex_);
        qsizetype used = 0;
        for (; used + 2 <= pending.size(); used += 2)
            samples_.push_back(qFromLittleEndian<qint16>(pending.constData() + used));
        pending.remove(0, used);
        reads_.push_back({at, samples_.size()});
    }
    close(descriptor);
    const std::lock_guard lock(mutex_);
    recorderEnded_ = true;
}

bool SinkRecorder::startRecording()
{
    const std::lock_guard lock(mutex_);
    samples_.clear();
    reads_.clear();
    return recorder_ && !recorderEnded_;
}

int SinkRecorder::recordedMs() const
{
    const std::lock_guard lock(mutex_);
    return int(qint64(samples_.size()) * 1000 / Recording::SampleRate);
}

bool SinkRecorder::recordUntil(int ms) const
{
    // Samples come every few milliseconds while the recorder runs; a gap
    // this long means it has stopped.
    constexpr int SamplesStopAfterMs = 10000;
    int before = recordedMs();
    while (before < ms) {
        if (!QTest::qWaitFor([&] { return recordedMs() > before; }, SamplesStopAfterMs))
            return false;
        before = recordedMs();
    }
    return true;
}

Recording SinkRecorder::recording() const
{
    const std::lock_guard lock(mutex_);
    return Recording(samples_);
}

std::size_t SinkRecorder::firstSampleAfter(Clock::time_point moment) const
{
    const std::lock_guard lock(mutex_);
    const auto firstRead = std::find_if(reads_.begin(), reads_.end(),
                                        [moment](const Read &read) { return read.at > moment; });
    return firstRead == reads_.begin() ? 0 : std::prev(firstRead)->endSample;
}

std::optional<SinkRecorder::Arrival> SinkRecorder::arrivalOf(std::size_t sample) const
{
    const std::lock_guard lock(mutex_);
    const auto brought = std::find_if(reads_.begin(), reads_.end(),
                                      [sample](const Read &read) { return read.endSample > sample; });
    if (brought == reads_.end() || brought == reads_.begin())
        return std::nullopt;
    return Arrival{std::prev(brought)->at, brought->at};
}
