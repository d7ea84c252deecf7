// SPDX-License-Identifier: GPL-3.0-or-later

#include "EventLog.h"
#include "FakeTimeline.h"
#include "FixedTimeOfDayClock.h"
#include "MachineState.h"
#include "MotionPreference.h"
#include "RecordingSoundPlayer.h"
#include "RecordingTextLine.h"
#include "PullSettings.h"
#include "ReelFaces.h"
#include "ScriptedRandom.h"
#include "SpinControl.h"

#include <QTest>
#include <QTranslator>

#include <algorithm>

namespace {

struct Settings final : PullSettings {
    int selectedBet() const override { return bet; }
    bool soundsOn() const override { return sounds; }
    int bet = 1;
    bool sounds = true;
};

struct Motion final : MotionPreference {
    bool wantsLessMotion() const override { return less; }
    bool less = false;
};

// Counts the pictures the first reel was given, with the moment they came,
// and keeps every picture of every reel as "at reel creature".
struct TimedReelFaces final : ReelFaces {
    explicit TimedReelFaces(const EventLog &clockOf) : log(clockOf) {}
    void showTurning(int reel, SymbolCode creature) override { note(reel, creature); }
    void showStopped(int reel, SymbolCode creature) override { note(reel, creature); }
    void note(int reel, SymbolCode creature)
    {
        if (reel == 1)
            reelOneTimes.push_back(log.nowMs);
        shown.push_back(std::to_string(log.nowMs) + " " + std::to_string(reel) + " "
                        + std::to_string(static_cast<int>(creature)));
    }
    const EventLog &log;
    std::vector<int> reelOneTimes;
    std::vector<std::string> shown;
};

// Every draw gives u = 0.5: the spinning reels show Vorlas and every stop is
// three Vorlas, 30 credits per bet.
const std::vector<double> ThreeVorlas{0.5};
// Three draws a tick take the three values in turn, so every stop draws
// 1, 8 and 15: Dovo, Vorla and Ogglesby, a loss.
const std::vector<double> ALoss{0.0, 0.5, 0.99};
// Seven values against three reels a tick: every frame and every stop
// differs from the one before, so any draw left out or added shows.
const std::vector<double> Varied{0.05, 0.93, 0.41, 0.67, 0.18, 0.79, 0.3};

// A whole machine on virtual time.
struct Machine {
    explicit Machine(std::vector<double> draws = ThreeVorlas)
        : random(std::move(draws)),
          animation(timeline.makeTimer(50)),
          stop(timeline.makeTimer(1500)),
          stopper(timeline.makeTimer(1)),
          spin(SpinWiring{state, faces, message, credits, jackpot, announcement, settings, motion, sound,
                          animation, stop, stopper, clock, random})
    {
        animation.onTick = [this] { spin.animationTick(); };
        stop.onTick = [this] { spin.stopTick(); };
        stopper.onTick = [this] { spin.stopperTick(); };
        spin.windowOpened();
    }

    bool idle() const { return !animation.isArmed() && !stop.isArmed() && !stopper.isArmed(); }
    int framesBetween(int fromMs, int toMs) const
    {
        return static_cast<int>(std::count_if(faces.reelOneTimes.begin(), faces.reelOneTimes.end(),
                                              [&](int t) { return t > fromMs && t < toMs; }));
    }
    // The most moments within any one second at which the first reel was
    // given a picture; a last frame and the stop at the same moment are one
    // change to the eye.
    int mostChangesInOneSecond() const
    {
        std::vector<int> moments = faces.reelOneTimes;
        moments.erase(std::unique(moments.begin(), moments.end()), moments.end());
        int most = 0;
        for (const int from : moments)
            most = std::max(most, static_cast<int>(std::count_if(moments.begin(), moments.end(), [&](int t) {
                                return t >= from && t < from + 1000;
                            })));
        return most;
    }
    std::vector<std::string> timedLog() const
    {
        std::vector<std::string> result;
        for (const auto &entry : log.entries)
            result.push_back(std::to_string(entry.atMs) + " " + entry.what);
        return result;
    }
    int results() const
    {
        const auto all = log.whats();
        return static_cast<int>(std::count_if(all.begin(), all.end(), [](const std::string &what) {
            return what.rfind("jackpot ", 0) == 0;
        }));
    }

    EventLog log;
    ScriptedRandom random;
    FakeTimeline timeline{log};
    FakeTimeline::FakeTimer &animation;
    FakeTimeline::FakeTimer &stop;
    FakeTimeline::FakeTimer &stopper;
    MachineState state;
    TimedReelFaces faces{log};
    RecordingTextLine message{"message", log};
    RecordingTextLine credits{"credits", log};
    RecordingTextLine jackpot{"jackpot", log};
    RecordingTextLine announcement{"said", log};
    Settings settings;
    Motion motion;
    RecordingSoundPlayer sound{log};
    FixedTimeOfDayClock clock;
    SpinControl spin;
};

} // namespace

class SpinControlTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void quietStartScoresNothing();
    void onePullAnimatesThenScoresOnceAfterOneAndAHalfSeconds();
    void pullWhileSpinningJoinsThatSpin();
    void pullJustAfterAStopStillEndsInOneStop_data();
    void pullJustAfterAStopStillEndsInOneStop();
    void pullDuringTheQuietStartSpinsNormally();
    void betAndSoundsAreReadAtThePull();
    void eachResultIsSaidWithTheCreditsItLeaves_data();
    void eachResultIsSaidWithTheCreditsItLeaves();
    void lessMotionShowsFewerFramesOfTheSameSpins_data();
    void lessMotionShowsFewerFramesOfTheSameSpins();
    void aChangeOfTheDesktopsChoiceCountsFromTheNextFrame();

private:
    QTranslator english_;
};

void SpinControlTest::quietStartScoresNothing()
{
    Machine m;
    m.timeline.advanceTo(2);
    QVERIFY(m.idle());
    m.timeline.advanceTo(10000);
    QVERIFY(m.log.entries.empty());
    QVERIFY(m.faces.reelOneTimes.empty());
    QCOMPARE(m.state.credits, 100);
    QCOMPARE(m.state.jackpot, 50);
}

void SpinControlTest::onePullAnimatesThenScoresOnceAfterOneAndAHalfSeconds()
{
    Machine m;
    m.timeline.advanceTo(1000);
    m.spin.pull();

    m.timeline.advanceTo(1000 + 1499);
    QCOMPARE(m.results(), 0);
    m.timeline.advanceTo(1000 + 1500);
    QCOMPARE(m.results(), 1);
    QCOMPARE(m.log.timesOf("jackpot 60"), std::vector<int>{2500});
    // A frame every 50 ms, 29 or 30 of them: all pictures up to the stop but
    // the stop's own.
    const int frames = m.framesBetween(1000, 2501) - 1;
    QVERIFY2(frames >= 29 && frames <= 30, qPrintable(QString::number(frames)));

    const std::vector<std::string> expected{
        "mute off", "play spin.wav", "message Spinning",
        "message Triple Vorlas! 30 credits!", "play win.wav", "credits 130", "jackpot 60",
        "said Triple Vorlas! 30 credits! 130 credits",
    };
    QCOMPARE(m.log.whats(), expected);

    m.timeline.advanceTo(2502);
    QVERIFY(m.idle());
    const auto picturesAtStop = m.faces.reelOneTimes.size();
    m.timeline.advanceTo(20000);
    QCOMPARE(m.results(), 1);
    QCOMPARE(m.faces.reelOneTimes.size(), picturesAtStop);
}

// Extra pulls while the reels turn repeat the pull but must not stretch the spin.
void SpinControlTest::pullWhileSpinningJoinsThatSpin()
{
    Machine m;
    m.timeline.advanceTo(1000);
    m.spin.pull();
    m.timeline.advanceTo(1700);
    m.settings.bet = 3;
    m.spin.pull();
    m.timeline.advanceTo(10000);

    QCOMPARE(m.results(), 1);
    QCOMPARE(m.log.timesOf("jackpot 60"), std::vector<int>{2500});
    QCOMPARE(m.log.timesOf("play spin.wav"), (std::vector<int>{1000, 1700}));
    QCOMPARE(m.log.timesOf("message Spinning"), (std::vector<int>{1000, 1700}));
    QCOMPARE(m.credits.text, "190");
    QVERIFY(m.idle());
}

void SpinControlTest::pullJustAfterAStopStillEndsInOneStop_data()
{
    QTest::addColumn<int>("afterStopMs");
    QTest::newRow("stopper not yet run") << 0;
    QTest::newRow("stopper run once") << 1;
}

// Left as the timers alone would have it, such a pull leaves its stop
// switched off by the stopper and the reels turning until the next pull.
void SpinControlTest::pullJustAfterAStopStillEndsInOneStop()
{
    QFETCH(int, afterStopMs);
    Machine m;
    m.timeline.advanceTo(1000);
    m.spin.pull();
    m.timeline.advanceTo(2500 + afterStopMs);
    QCOMPARE(m.results(), 1);
    QVERIFY(m.stopper.isArmed());

    const int secondPull = m.timeline.nowMs();
    m.spin.pull();
    m.timeline.advanceTo(secondPull + 1499);
    QCOMPARE(m.results(), 1);
    QVERIFY(m.animation.isArmed());
    m.timeline.advanceTo(secondPull + 1500);
    QCOMPARE(m.results(), 2);
    QCOMPARE(m.log.timesOf("jackpot 70"), std::vector<int>{secondPull + 1500});
    m.timeline.advanceTo(secondPull + 10000);
    QCOMPARE(m.results(), 2);
    QVERIFY(m.idle());
}

void SpinControlTest::pullDuringTheQuietStartSpinsNormally()
{
    Machine m;
    m.spin.pull();
    m.timeline.advanceTo(10000);
    QCOMPARE(m.results(), 1);
    QCOMPARE(m.log.timesOf("jackpot 60"), std::vector<int>{1500});
    QVERIFY(m.idle());
}

// The bet and the sound switch count as they were at the pull, for the whole
// spin, the result sound included.
void SpinControlTest::betAndSoundsAreReadAtThePull()
{
    Machine m;
    m.settings.bet = 2;
    m.settings.sounds = false;
    m.timeline.advanceTo(1000);
    m.spin.pull();
    m.timeline.advanceTo(1700);
    m.settings.bet = 3;
    m.settings.sounds = true;
    m.timeline.advanceTo(5000);

    QCOMPARE(m.state.bet, 2);
    QCOMPARE(m.credits.text, "160");
    QCOMPARE(m.log.timesOf("silent spin.wav"), std::vector<int>{1000});
    QCOMPARE(m.log.timesOf("silent win.wav"), std::vector<int>{2500});

    m.spin.pull();
    m.timeline.advanceTo(10000);
    QCOMPARE(m.state.bet, 3);
    QCOMPARE(m.credits.text, "250");
    QCOMPARE(m.log.timesOf("play spin.wav"), std::vector<int>{5000});
    QCOMPARE(m.log.timesOf("play win.wav"), std::vector<int>{6500});
}

void SpinControlTest::eachResultIsSaidWithTheCreditsItLeaves_data()
{
    QTest::addColumn<std::vector<double>>("draws");
    QTest::addColumn<int>("creditsBefore");
    QTest::addColumn<QString>("said");
    QTest::newRow("a win") << ThreeVorlas << 100 << "Triple Vorlas! 30 credits! 130 credits";
    QTest::newRow("a loss") << ALoss << 100 << "You lose! 99 credits";
    QTest::newRow("down to one") << ALoss << 2 << "You lose! 1 credit";
    QTest::newRow("down to none") << ALoss << 1 << "You lose! 0 credits";
    QTest::newRow("down to minus one") << ALoss << 0 << "You lose! -1 credit";
}

// A screen reader hears of the result once, after the stop has shown it.
void SpinControlTest::eachResultIsSaidWithTheCreditsItLeaves()
{
    QFETCH(std::vector<double>, draws);
    QFETCH(int, creditsBefore);
    QFETCH(QString, said);
    Machine m(draws);
    m.state.credits = static_cast<std::int16_t>(creditsBefore);
    m.timeline.advanceTo(1000);
    m.spin.pull();
    m.timeline.advanceTo(2499);
    QVERIFY(m.announcement.text.empty());
    m.timeline.advanceTo(10000);

    const std::string expected = "said " + said.toStdString();
    QCOMPARE(m.log.timesOf(expected), std::vector<int>{2500});
    QCOMPARE(m.log.whats().back(), expected);
}

void SpinControlTest::lessMotionShowsFewerFramesOfTheSameSpins_data()
{
    QTest::addColumn<bool>("lessMotion");
    QTest::addColumn<int>("mostChanges");
    QTest::newRow("as ever") << false << 20;
    QTest::newRow("less motion") << true << 3;
}

// Three spins, one joined by a pull mid-spin and one pulled while the
// stopper was still to come, against the same spins fully animated: the
// same draws, stops, messages, sounds and words at the same moments, and
// every picture shown is one the full animation shows at that moment.
void SpinControlTest::lessMotionShowsFewerFramesOfTheSameSpins()
{
    QFETCH(bool, lessMotion);
    QFETCH(int, mostChanges);
    Machine full(Varied);
    Machine m(Varied);
    m.motion.less = lessMotion;
    for (Machine *machine : {&full, &m}) {
        for (const int pullMs : {1000, 1700, 2500, 5000}) {
            machine->timeline.advanceTo(pullMs);
            machine->spin.pull();
        }
        machine->timeline.advanceTo(8000);
    }

    QCOMPARE(m.results(), 3);
    QCOMPARE(m.timedLog(), full.timedLog());
    QCOMPARE(m.random.seeds.size(), full.random.seeds.size());
    QCOMPARE(m.state.credits, full.state.credits);
    for (const std::string &picture : m.faces.shown)
        QVERIFY2(std::find(full.faces.shown.begin(), full.faces.shown.end(), picture) != full.faces.shown.end(),
                 picture.c_str());
    QCOMPARE(m.mostChangesInOneSecond(), mostChanges);
    // Calm or not, the reels are seen to turn in every spin.
    QVERIFY(m.framesBetween(1000, 2500) >= 3);
    QVERIFY(m.framesBetween(2500, 4000) >= 3);
    QVERIFY(m.framesBetween(5000, 6500) >= 3);
}

// The desktop's choice is followed frame by frame: switched on mid-spin the
// reels calm down at once, switched off they turn fully again.
void SpinControlTest::aChangeOfTheDesktopsChoiceCountsFromTheNextFrame()
{
    Machine m;
    m.timeline.advanceTo(1000);
    m.spin.pull();
    m.timeline.advanceTo(1300);
    m.motion.less = true;
    m.timeline.advanceTo(2250);
    m.motion.less = false;
    m.timeline.advanceTo(5000);

    const std::vector<int> expected{1050, 1100, 1150, 1200, 1250, 1300, 1400, 1800, 2200,
                                    2300, 2350, 2400, 2450, 2500, 2500};
    QCOMPARE(m.faces.reelOneTimes, expected);
}

// The game speaks English through a translation of its own, for the plural
// forms ("1 credit") that one English text cannot spell.
void SpinControlTest::initTestCase()
{
    QVERIFY(english_.load(QStringLiteral(QUORVELS_ENGLISH_QM)));
    QVERIFY(QCoreApplication::installTranslator(&english_));
}

QTEST_GUILESS_MAIN(SpinControlTest)
#include "tst_spincontrol.moc"
