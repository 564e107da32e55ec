// The roger-beep player through the real audio output: patterns play on the
// default sink of a private sound server while parec records the sink's
// monitor. The recording must hold each tone at its frequency, each tone and
// silence at its length with no gap, also when the window's thread is busy;
// the sound must start soon after Play, also the first time after start-up,
// end soon after Stop, and Finished must not come before the last tone has
// been heard.
//
// scripts/test.sh starts the server and names its sink in ZR_SOUND_TEST_SINK;
// run by hand without it the tests are skipped. Under test.sh a sound that
// does not come out fails them.
#include "data/state.h"
#include "dialogs/rogerbeepplayer.h"
#include "platform/audio/audiotoneoutput.h"
#include "support/testenv.h"
#include "childtest.h"
#include "monitorrecording.h"
#include "opensink.h"

#include <cstdio>
#include <gtest/gtest.h>

using sound::kIntervalMs;
using sound::Played;
using sound::Segment;
using sound::SetTestPattern;

namespace {

// A length or start may be off by this much: a gap of 10 ms or a tone 15 ms
// too long is still caught.
constexpr double kLengthToleranceMs = 6;
// The sound starts within this of Play, and ends within kStopMs of Stop.
constexpr double kStartMs = 150;
constexpr double kStopMs = 50;

void Print(const std::vector<Segment>& got, double fromMs)
{
    for (const Segment& g : got)
        std::printf("  %8.1f ms: %s %7.1f Hz %7.1f ms\n", g.startMs - fromMs, g.tone ? "tone   " : "silence",
                    g.hz, g.ms);
}

// Checks a recording of the test pattern; the comparison.
sound::Comparison ExpectPattern(const Played& r, const std::vector<Segment>& want)
{
    EXPECT_TRUE(r.prepared);
    const sound::Comparison c = sound::Compare(r.got, want);
    Print(r.got, r.playMs);
    std::printf("  first sound %.1f ms after Play, Finished %.1f ms after the last interval ended, "
                "largest length error %.1f ms, start error %.1f ms, gaps %d\n",
                c.firstMs - r.playMs, r.finishedMs - c.endMs - kIntervalMs, c.worstMs, c.worstStartMs, c.gaps);
    EXPECT_TRUE(c.sameShape) << "the recording does not hold the pattern's tones";
    EXPECT_EQ(c.gaps, 0);
    EXPECT_LE(c.worstMs, kLengthToleranceMs);
    EXPECT_LE(c.worstStartMs, kLengthToleranceMs);
    EXPECT_LE(c.firstMs - r.playMs, kStartMs);
    // Finished comes once the last tone and the interval after it have
    // been heard, not long after (a busy machine may wake the window late).
    EXPECT_GT(r.finishedMs, 0) << "no Finished";
    EXPECT_GE(r.finishedMs, c.endMs + kIntervalMs - kLengthToleranceMs);
    EXPECT_LE(r.finishedMs, c.endMs + kIntervalMs + 300);
    return c;
}

class RealSink : public ::testing::Test {
protected:
    void SetUp() override
    {
        sink = qgetenv("ZR_SOUND_TEST_SINK");
        if (sink.isEmpty())
            GTEST_SKIP() << "no private sound server (scripts/test.sh starts one)";
    }

    QByteArray sink;
    RogerBeepPattern& p = RadioData.RogerBeepTable[0];
};

}  // namespace

TEST_F(RealSink, PatternSoundsExactlyAlsoWhenTheWindowIsBusy)
{
    const std::vector<Segment> want = SetTestPattern(p);
    // One output for all plays, as while the editor stays open.
    auto output = std::make_unique<AudioToneOutput>();
    const AudioToneOutput& audio = *output;
    RogerBeepPlayer player([] { return 1; }, std::move(output));
    ASSERT_TRUE(WaitForOpenSink(audio)) << "the audio output opened no sink";
    for (int busyAtMs : {-1, 600, 100}) {
        SCOPED_TRACE(busyAtMs);
        std::printf("window busy from %d ms:\n", busyAtMs);
        sound::MonitorRecording recording(sink);
        ASSERT_TRUE(recording.Running()) << "parec does not record";
        ExpectPattern(sound::PlayAndRecord(recording, player, busyAtMs), want);
    }
}

// The first Play of a fresh start of the program, right after the editor
// opened: run in a child process.
TEST_F(RealSink, FirstPlayAfterStartUpSoundsAtOnce)
{
    ExpectChildPasses(QStringLiteral("RealSink.FirstPlayChild"), QProcessEnvironment::systemEnvironment());
}

TEST_F(RealSink, FirstPlayChild)
{
    if (!IsSoundChild())
        GTEST_SKIP() << "runs as the child of FirstPlayAfterStartUpSoundsAtOnce";
    const std::vector<Segment> want = SetTestPattern(p);
    sound::MonitorRecording recording(sink);
    ASSERT_TRUE(recording.Running()) << "parec does not record";
    auto player = std::make_unique<RogerBeepPlayer>([] { return 1; });
    ExpectPattern(sound::PlayAndRecord(recording, *player, -1), want);
}

TEST_F(RealSink, StopAndClosingSilenceAtOnce)
{
    p = RogerBeepPattern{};
    p.Tones[0] = {100, 200};  // 1000 Hz, 2 s
    p.RepeatCount = 3;

    // Stop, then the player going away while it plays (the editor closing).
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "stopped");
        sound::MonitorRecording recording(sink);
        ASSERT_TRUE(recording.Running()) << "parec does not record";
        auto output = std::make_unique<AudioToneOutput>();
        const AudioToneOutput& audio = *output;  // gone with the player
        auto player = std::make_unique<RogerBeepPlayer>([] { return 1; }, std::move(output));
        ASSERT_TRUE(WaitForOpenSink(audio)) << "the audio output opened no sink";
        ASSERT_TRUE(player->PreparePatternPlay(1));
        const double playMs = sound::NowMs();
        player->PlayPattern();
        // Stopped once 300 ms of the tone have been heard.
        ASSERT_TRUE(WaitUntil([&audio] { return audio.HeardMs() >= 300; }));
        const double stopMs = sound::NowMs();
        if (destroy)
            player.reset();
        else
            player->Stop();
        // What follows the stop, recorded for 500 ms.
        ASSERT_TRUE(recording.WaitUntilRecorded(stopMs + 500)) << "parec stopped recording";
        const std::vector<Segment> got = recording.Stop();
        Print(got, playMs);
        // One tone, cut short soon after the stop.
        ASSERT_EQ(got.size(), 1u);
        EXPECT_NEAR(got[0].hz, 1000, 20);
        EXPECT_LE(got[0].startMs - playMs, kStartMs);
        const double end = got[0].startMs + got[0].ms;
        std::printf("  silent %.1f ms after the stop\n", end - stopMs);
        EXPECT_LE(end - stopMs, kStopMs);
    }
}
