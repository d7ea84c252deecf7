// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameProcess.h"
#include "Recording.h"
#include "SinkRecorder.h"
#include "WindowLayout.h"

#include <QTest>

namespace {

// Generous: the recording runs in real time, however slow the machine.
constexpr int RecordedWithinMs = 20000;

} // namespace

// The real game on a real X server and a real sound server: started from
// its folder of pictures and sounds, clicked with the X pointer, watched
// through screenshots and heard through the sink's recording.
class EndToEndTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void aPullSpinsTheReelsThenSoundsTheResult();
    void withSoundsOffNothingIsHeard();

private:
    std::unique_ptr<GameProcess> game_;
};

void EndToEndTest::init()
{
    game_ = std::make_unique<GameProcess>(GameProcess::builtGame(),
                                          QStringLiteral(QUORVELS_ASSETS_DIR));
    QVERIFY2(game_->start(), "the game's window did not appear");
}

void EndToEndTest::cleanup()
{
    game_.reset();
}

void EndToEndTest::aPullSpinsTheReelsThenSoundsTheResult()
{
    SinkRecorder sink;
    QVERIFY(sink.start());
    QVERIFY(sink.startRecording());

    const int clickMs = sink.recordedMs();
    const GameProcess::SpinSeen seen = game_->pullAndWatch();
    // While they spin, the reels keep changing; they stop 1.5 s after the
    // pull and then stand still.
    QVERIFY2(seen.changes >= 2, qPrintable(QString::number(seen.changes)));
    QVERIFY(seen.stillAfterwards);
    QVERIFY(seen.stoppedOnTime);
    // The latest the checks below look at: the spin sound's start, the gap
    // and 300 ms of the result sound.
    QTRY_VERIFY_WITH_TIMEOUT(sink.recordedMs() > clickMs + 400 + 1700 + 300, RecordedWithinMs);
    const Recording heard = sink.recording();

    // The spin sound starts at once; a result sound follows 1.5 s later,
    // after the quiet end of the spin sound.
    const auto spinStart = heard.firstLoudMs(clickMs);
    QVERIFY(spinStart);
    QVERIFY2(*spinStart - clickMs < 400, qPrintable(QString::number(*spinStart - clickMs)));
    const auto resultStart = heard.firstLoudMs(*spinStart + 1350);
    QVERIFY(resultStart);
    const int gap = *resultStart - *spinStart;
    QVERIFY2(gap >= 1400 && gap <= 1700, qPrintable(QString::number(gap)));
    QVERIFY(heard.rms(*resultStart - 60, *resultStart - 10) < Recording::LoudRms);
    QVERIFY(heard.rms(*resultStart, *resultStart + 300) > Recording::LoudRms);
    QVERIFY(game_->isRunning());
}

void EndToEndTest::withSoundsOffNothingIsHeard()
{
    SinkRecorder sink;
    QVERIFY(sink.start());
    QVERIFY(sink.startRecording());
    game_->click(WindowLayout::Sounds.center());
    const int clickMs = sink.recordedMs();
    const GameProcess::SpinSeen seen = game_->pullAndWatch();
    QVERIFY(seen.changes >= 2); // the pull did happen
    QVERIFY(seen.stillAfterwards);
    // Past where the result sound would be.
    QTRY_VERIFY_WITH_TIMEOUT(sink.recordedMs() > clickMs + 3000, RecordedWithinMs);
    const Recording heard = sink.recording();
    QVERIFY2(!heard.firstLoudMs(0), "something was heard");
    QVERIFY(heard.peak() < 100);
}

QTEST_GUILESS_MAIN(EndToEndTest)
#include "tst_endtoend.moc"
