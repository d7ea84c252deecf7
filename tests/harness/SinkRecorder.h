// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "LaunchedProgram.h"
#include "Recording.h"

#include <QString>

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// A null sink of the private sound server (PULSE_SERVER) as it plays: its
// monitor recorded at 44.1 kHz mono through a pipe and read as it comes,
// with the moment each piece arrived.
class SinkRecorder {
public:
    using Clock = std::chrono::steady_clock;

    // The servers the tests start have one null sink, "testsink". The
    // latency is asked of the server for the recording and for the stream
    // that keeps the sink awake: the smaller, the closer a piece's arrival
    // to the moment the server mixed it, and the more the server wakes.
    explicit SinkRecorder(QString sink = QStringLiteral("testsink"),
                          std::chrono::milliseconds latency = std::chrono::milliseconds(20));
    ~SinkRecorder();
    SinkRecorder(const SinkRecorder &) = delete;
    SinkRecorder &operator=(const SinkRecorder &) = delete;

    // Plays a stream of zeros into the sink for as long as this object
    // lives (left alone, a null sink works in long blocks and a recording
    // would start more than a second late), then records its monitor.
    // Returns once samples arrive, or false if none did.
    bool start();

    // Forgets what has been recorded: the recording starts now. False if
    // the recorder has stopped.
    bool startRecording();
    // How much has been recorded since: the place in the recording that
    // matches "now", give or take the latency.
    int recordedMs() const;
    // Waits until the recording reaches the place, however slowly the
    // samples come; false if they stop coming.
    bool recordUntil(int ms) const;
    Recording recording() const;

    // The first sample of the recording that arrived after the moment.
    std::size_t firstSampleAfter(Clock::time_point moment) const;
    // When a sample reached the recorder: no later than the read that
    // brought it, no earlier than the read before that one.
    struct Arrival {
        Clock::time_point earliest;
        Clock::time_point latest;
    };
    std::optional<Arrival> arrivalOf(std::size_t sample) const;

private:
    struct Read {
        Clock::time_point at;
        std::size_t endSample;
    };
    bool startRecorder();
    void readLoop(int descriptor);

    QString sink_;
    QString latency_;
    LaunchedProgram zeros_;
    pid_t recorder_ = 0;
    std::thread reader_;

    mutable std::mutex mutex_;
    std::vector<qint16> samples_;
    std::vector<Read> reads_;
    bool recorderEnded_ = false;
};
