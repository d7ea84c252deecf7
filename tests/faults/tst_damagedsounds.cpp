// SPDX-License-Identifier: GPL-3.0-or-later

#include "AssetFiles.h"
#include "AssetFolder.h"
#include "Damage.h"
#include "GameProcess.h"
#include "GameSound.h"
#include "MachineState.h"
#include "MachineWindow.h"
#include "PictureButton.h"
#include "Recording.h"
#include "RecordingFatalErrors.h"
#include "SinkRecorder.h"
#include "SoundLog.h"
#include "ToneFile.h"
#include "WindowLayout.h"
#include "WindowTimers.h"

#include <QDir>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

// A sound file beside the game that is missing or broken: the game warns
// once, leaves that sound out, plays every other one and goes on scoring.
// The sounds here are test tones, so the recording of the sound server's
// sink tells which one was heard.
class DamagedSoundsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void brokenSoundIsLeftOutOfTheRealGame_data();
    void brokenSoundIsLeftOutOfTheRealGame();
    void brokenWinSoundIsLeftOutOfEveryWin_data();
    void brokenWinSoundIsLeftOutOfEveryWin();

private:
    std::unique_ptr<AssetFolder> folderWithBrokenSound(const QString &file, Damage damage);

    std::unique_ptr<SinkRecorder> sink_;
};

namespace {

struct Tone {
    std::string_view file;
    double hertz;
    int milliseconds;
};

// Long enough that the span from 450 to 650 ms after the sound was asked
// for lies inside it even when the click and the sound server took 450 ms;
// the spin sound still ends before the result.
constexpr std::array Tones{
    Tone{AssetFiles::SpinSound, 440, 1000},
    Tone{AssetFiles::WinSound, 1000, 700},
    Tone{AssetFiles::LoseSound, 700, 700},
};
constexpr double ToneAmplitude = 0.5 * 32767;
constexpr int HeardFromMs = 450;
constexpr int HeardToMs = 650;
// Digital silence is zero; this leaves room for nothing but rounding.
constexpr double QuietRms = 30;
// The result comes 1.5 s after the click, and its sound ends by 2.7 s.
constexpr int ResultAfterMs = 1500;
constexpr int SpinSoundQuietToMs = 1450;
constexpr int ResultQuietToMs = 2700;
constexpr int WinsWanted = 2;
constexpr int MostSpinsForTheWins = 600;

QString fileNameOf(std::string_view file)
{
    return QString::fromLatin1(file);
}

// The tone and none of the others, in a span where it should be playing.
bool holdsTone(const Recording &recording, std::string_view file, int fromMs, int toMs)
{
    for (const Tone &tone : Tones) {
        const double level = recording.toneLevel(tone.hertz, fromMs, toMs);
        if (tone.file == file ? level < 0.7 * ToneAmplitude : level > 0.05 * ToneAmplitude)
            return false;
    }
    return true;
}

// Which creature each reel shows, matched pixel for pixel against the
// pictures in the folder; the reels overlap by a column or two, so only the
// columns the first one keeps in view are compared of each.
std::optional<std::array<SymbolCode, 3>> creaturesShown(const QImage &reels, const QDir &folder)
{
    using namespace WindowLayout;
    const QSize inView = leftInView(ReelBoxes[0], ReelBoxes[1]).size();
    std::array<SymbolCode, 3> shown{};
    for (std::size_t reel = 0; reel < 3; ++reel) {
        const QImage onScreen = reels.copy(QRect(ReelBoxes[reel].topLeft() - Reels.topLeft(), inView))
                                    .convertToFormat(QImage::Format_RGB32);
        bool found = false;
        for (int code = int(SymbolCode::Gruno); code <= int(SymbolCode::Ogglesby) && !found; ++code) {
            const auto symbol = SymbolCode(code);
            const QImage picture(folder.filePath(fileNameOf(AssetFiles::pictureOf(symbol))));
            found = picture.copy(QRect(QPoint(), inView)).convertToFormat(QImage::Format_RGB32) == onScreen;
            if (found)
                shown[reel] = symbol;
        }
        if (!found)
            return std::nullopt;
    }
    return shown;
}

// The sound the pay table gives for what the reels show, worked out here
// rather than by the rules under test: three of a kind pay, but for three
// Ogglesby, and so do exactly two Grunos beside another creature; every
// paying result sounds the win, anything else the loss.
std::string_view resultSoundFor(const std::array<SymbolCode, 3> &reels)
{
    const bool threeOfAKind = reels[0] == reels[1] && reels[1] == reels[2];
    const auto grunos = std::count(reels.begin(), reels.end(), SymbolCode::Gruno);
    const bool pays = (threeOfAKind && reels[0] != SymbolCode::Ogglesby) || grunos == 2;
    return pays ? AssetFiles::WinSound : AssetFiles::LoseSound;
}

} // namespace

void DamagedSoundsTest::initTestCase()
{
    QVERIFY2(qEnvironmentVariableIsSet("PULSE_SERVER"),
             "needs the private PulseAudio server that ctest starts");
    sink_ = std::make_unique<SinkRecorder>();
    QVERIFY2(sink_->start(), "cannot record the test sink");
}

void DamagedSoundsTest::cleanup()
{
    QVERIFY(QDir::setCurrent(QDir::tempPath()));
}

std::unique_ptr<AssetFolder> DamagedSoundsTest::folderWithBrokenSound(const QString &file, Damage damage)
{
    auto folder = std::make_unique<AssetFolder>();
    if (!folder->copyAssets({QStringLiteral("*.gif")}))
        return nullptr;
    for (const Tone &tone : Tones) {
        if (!writeToneFile(folder->filePath(fileNameOf(tone.file)), tone.hertz, tone.milliseconds))
            return nullptr;
    }
    if (!damageFile(folder->filePath(file), damage))
        return nullptr;
    return folder;
}

void DamagedSoundsTest::brokenSoundIsLeftOutOfTheRealGame_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<Damage>("damage");
    // A broken win sound is asked for only after a win, one spin in
    // fourteen; the test after this one gives it as many spins as it takes.
    for (const std::string_view file : {AssetFiles::SpinSound, AssetFiles::LoseSound}) {
        for (const Damage damage : {Damage::Missing, Damage::RandomBytes, Damage::HeaderCutShort}) {
            QTest::addRow("%s %s", file.data(), qPrintable(describe(damage)))
                << fileNameOf(file) << damage;
        }
    }
}

void DamagedSoundsTest::brokenSoundIsLeftOutOfTheRealGame()
{
    QFETCH(QString, file);
    QFETCH(Damage, damage);
    const std::unique_ptr<AssetFolder> folder = folderWithBrokenSound(file, damage);
    QVERIFY(folder);
    GameProcess game(GameProcess::builtGame(), folder->path());
    QVERIFY2(game.start(), "the game's window did not appear");

    // Pulls until the broken sound has been asked for twice; a losing
    // result, whose sound breaks here, comes thirteen spins in fourteen.
    struct Pull {
        int clickMs;
        std::string_view resultSound;
    };
    QList<Pull> pulls;
    int asked = 0;
    QVERIFY(sink_->startRecording());
    while (asked < 2 && pulls.size() < 4) {
        Pull pull{sink_->recordedMs(), {}};
        const GameProcess::SpinSeen seen = game.pullAndWatch();
        QVERIFY2(seen.changes >= 2, qPrintable(QStringLiteral("the reels changed %1 times").arg(seen.changes)));
        QVERIFY2(seen.stillAfterwards, "the reels were still turning");
        const auto reels = creaturesShown(seen.resting, QDir(folder->path()));
        QVERIFY2(reels, "the reels rest on no creature");
        pull.resultSound = resultSoundFor(*reels);
        asked += fileNameOf(AssetFiles::SpinSound) == file;
        asked += fileNameOf(pull.resultSound) == file;
        pulls << pull;
        // Each pull's sounds alone in the span the checks below hear.
        QVERIFY(sink_->recordUntil(pull.clickMs + ResultQuietToMs));
    }
    const Recording heard = sink_->recording();
    QVERIFY2(game.isRunning(), qPrintable(game.errorOutput()));
    qInfo("%d pulls asked for the broken sound %d times", int(pulls.size()), asked);

    for (const Pull &pull : pulls) {
        const int click = pull.clickMs;
        if (fileNameOf(AssetFiles::SpinSound) == file)
            QVERIFY2(heard.rms(click, click + SpinSoundQuietToMs) < QuietRms, "the broken spin sound made a noise");
        else
            QVERIFY2(holdsTone(heard, AssetFiles::SpinSound, click + HeardFromMs, click + HeardToMs),
                     "the spin sound was not heard");
        const int result = click + ResultAfterMs;
        if (fileNameOf(pull.resultSound) == file)
            QVERIFY2(heard.rms(result, click + ResultQuietToMs) < QuietRms, "the broken result sound made a noise");
        else
            QVERIFY2(holdsTone(heard, pull.resultSound, result + HeardFromMs, result + HeardToMs),
                     qPrintable(QStringLiteral("%1 was not heard").arg(fileNameOf(pull.resultSound))));
    }
    // Told once, however often the sound was asked for; the game's
    // standard error is read as the event loop turns, so a warning written
    // during the last look at the reels may not have been read yet.
    const auto told = [&] { return game.errorOutput().count(QLatin1Char('"') + file + QLatin1Char('"')); };
    if (asked > 0)
        QTRY_VERIFY_WITH_TIMEOUT(told() > 0, 5000);
    QCOMPARE(told(), asked > 0 ? 1 : 0);
}

void DamagedSoundsTest::brokenWinSoundIsLeftOutOfEveryWin_data()
{
    QTest::addColumn<Damage>("damage");
    for (const Damage damage : {Damage::Missing, Damage::RandomBytes, Damage::HeaderCutShort})
        QTest::addRow("%s", qPrintable(describe(damage))) << damage;
}

// The game's own window and sound player, its stop timer ticked at once
// after each pull, for as many spins as it takes to win twice.
void DamagedSoundsTest::brokenWinSoundIsLeftOutOfEveryWin()
{
    QFETCH(Damage, damage);
    const QString file = fileNameOf(AssetFiles::WinSound);
    const std::unique_ptr<AssetFolder> folder = folderWithBrokenSound(file, damage);
    QVERIFY(folder);
    QVERIFY(QDir::setCurrent(folder->path()));
    const QRegularExpression warning(QRegularExpression::escape('"' + file + '"'));
    QTest::ignoreMessage(QtWarningMsg, warning);
    QTest::failOnWarning(warning);

    RecordingFatalErrors fatal;
    const std::unique_ptr<MachineWindow> window = std::make_unique<MachineWindow>(makeGameSoundPlayer(logSoundWarning), fatal);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto *pull = window->findChild<PictureButton *>(QStringLiteral("pullButton"));
    QVERIFY(pull);
    QTRY_VERIFY(!window->findChild<QTimer *>(QStringLiteral("stopperTimer"))->isActive());

    QVERIFY(sink_->startRecording());
    int spins = 0;
    QList<int> winsAt;
    std::optional<int> firstLossAt;
    std::optional<int> firstPullAt;
    while ((winsAt.size() < WinsWanted || !firstLossAt) && spins < MostSpinsForTheWins) {
        const int pulledAt = sink_->recordedMs();
        pull->click();
        if (!firstPullAt) {
            firstPullAt = pulledAt; // heard out, to show the spin sound still plays
            QVERIFY(sink_->recordUntil(pulledAt + HeardToMs + 50));
        }
        QVERIFY(tickTimer(*window, "stopTimer"));
        QVERIFY(tickTimer(*window, "stopperTimer"));
        QVERIFY(tickTimer(*window, "stopperTimer"));
        ++spins;
        const MachineState &machine = window->machine();
        const bool won = resultSoundFor({machine.reels[0].symbol, machine.reels[1].symbol, machine.reels[2].symbol}) == AssetFiles::WinSound;
        // Only the first loss and every win are heard out.
        if (won)
            winsAt << sink_->recordedMs();
        else if (!firstLossAt)
            firstLossAt = sink_->recordedMs();
        else
            continue;
        QVERIFY(sink_->recordUntil(sink_->recordedMs() + HeardToMs + 50));
    }
    const Recording heard = sink_->recording();
    qInfo("%d spins for %d wins", spins, int(winsAt.size()));

    QCOMPARE(winsAt.size(), WinsWanted);
    QVERIFY(fatal.messages.isEmpty());
    QCOMPARE(int(window->machine().jackpot), std::min(50 + 10 * spins, 32767));
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("jackpot"))->text(),
             QString::number(window->machine().jackpot));
    QVERIFY2(holdsTone(heard, AssetFiles::SpinSound, *firstPullAt + HeardFromMs, *firstPullAt + HeardToMs),
             "the spin sound was not heard");
    QVERIFY(firstLossAt);
    QVERIFY2(holdsTone(heard, AssetFiles::LoseSound, *firstLossAt + HeardFromMs, *firstLossAt + HeardToMs),
             "the losing sound was not heard");
    for (const int winAt : winsAt) {
        QVERIFY2(heard.rms(winAt + 100, winAt + HeardToMs) < QuietRms,
                 qPrintable(QStringLiteral("a win %1 ms into the recording was not quiet").arg(winAt)));
    }
}

QTEST_MAIN(DamagedSoundsTest)
#include "tst_damagedsounds.moc"
