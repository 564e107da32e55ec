// The program ends cleanly after the roger-beep preview played, however busy
// the machine is: fresh processes of this program open the output, play a
// pattern through the sink once it is open, with the window busy 150 ms
// mid-pattern, wait until its end has been heard and end, while busy loops
// keep every processor three times over. None may end abnormally (a signal,
// or a failing exit), and each must have played on a stream of the sink: a
// sink that does not open would leave the pattern timed on the wall clock,
// without the sound library whose end is tested.
//
// Needs the private sound server that scripts/test.sh starts
// (ZR_SOUND_TEST_SINK); skipped without it.
#include "data/state.h"
#include "dialogs/rogerbeepplayer.h"
#include "platform/audio/audiotoneoutput.h"
#include "support/testenv.h"
#include "childtest.h"
#include "monitorrecording.h"
#include "opensink.h"

#include <QThread>
#include <atomic>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>
#include <gtest/gtest.h>

namespace {

// About a minute in all; an end racing the sound library showed in about
// one run of 200.
constexpr int kRuns = 240;
// Processes playing at once.
constexpr int kAtOnce = 8;

// Keeps `loops` threads spinning while it lives.
class BusyLoops {
public:
    explicit BusyLoops(int loops)
    {
        for (int i = 0; i < loops; ++i)
            threads_.emplace_back([this] {
                while (!stop_.load(std::memory_order_relaxed)) {
                }
            });
    }
    ~BusyLoops()
    {
        stop_ = true;
        for (std::thread& t : threads_)
            t.join();
    }

private:
    std::atomic<bool> stop_{false};
    std::vector<std::thread> threads_;
};

const QString kChild = QStringLiteral("ProgramEnd.PlayAndEndChild");

}  // namespace

TEST(ProgramEnd, NoAbnormalEndAfterThePreviewPlayedOnABusyMachine)
{
    if (qEnvironmentVariableIsEmpty("ZR_SOUND_TEST_SINK"))
        GTEST_SKIP() << "no private sound server (scripts/test.sh starts one)";
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    BusyLoops busy(3 * QThread::idealThreadCount());
    int abnormal = 0, notPlayed = 0;
    for (int started = 0; started < kRuns;) {
        std::vector<std::unique_ptr<QProcess>> batch;
        for (; started < kRuns && int(batch.size()) < kAtOnce; ++started) {
            batch.push_back(std::make_unique<QProcess>());
            StartChild(*batch.back(), kChild, env);
        }
        for (auto& child : batch) {
            const bool ended = child->waitForFinished(120000);
            const QString out = QString::fromLocal8Bit(child->readAll());
            const bool crashed = !ended || child->exitStatus() != QProcess::NormalExit || child->exitCode() != 0;
            const bool played = ChildTestPassed(out, kChild);
            if (crashed || !played)
                std::printf("%s\n--- %s (exit status %d, code %d)\n", qPrintable(out),
                            crashed ? "abnormal end" : "did not play", int(child->exitStatus()), child->exitCode());
            abnormal += crashed ? 1 : 0;
            notPlayed += played ? 0 : 1;
            if (!ended)
                child->kill();
        }
    }
    std::printf("%d runs: %d abnormal ends, %d without the pattern played\n", kRuns, abnormal, notPlayed);
    EXPECT_EQ(abnormal, 0);
    EXPECT_EQ(notPlayed, 0);
}

// One run: the editor's use of the player from its opening to the program's
// end, which follows the test.
TEST(ProgramEnd, PlayAndEndChild)
{
    if (!IsSoundChild())
        GTEST_SKIP() << "runs as a child of NoAbnormalEndAfterThePreviewPlayedOnABusyMachine";
    // One pass of the sound tests' pattern: 720 ms with its interval.
    RogerBeepPattern& p = RadioData.RogerBeepTable[0];
    sound::SetTestPattern(p);
    p.RepeatCount = 1;
    auto output = std::make_unique<AudioToneOutput>();
    const AudioToneOutput& audio = *output;
    auto player = std::make_unique<RogerBeepPlayer>([] { return 1; }, std::move(output));
    ASSERT_TRUE(WaitForOpenSink(audio)) << "the audio output opened no sink";
    bool finished = false;
    QObject::connect(player.get(), &RogerBeepPlayer::Finished, [&finished] { finished = true; });
    ASSERT_TRUE(player->PreparePatternPlay(1));
    QTimer::singleShot(200, [] { QThread::msleep(150); });
    player->PlayPattern();
    ASSERT_TRUE(WaitUntil([&finished] { return finished; }));
    EXPECT_TRUE(audio.PlaysOnStream()) << "the pattern did not play on a stream of the sink";
    player.reset();
}
