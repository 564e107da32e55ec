// The roger-beep player on a fake time line: which tones and silences it
// sounds, for how long, how often, and how edits, pattern changes and Stop
// during a playback act.
#include "data/state.h"
#include "dialogs/rogerbeepplayer.h"
#include "support/testenv.h"
#include "tonefakes.h"

#include <gtest/gtest.h>

namespace {

using Steps = std::vector<std::pair<int, int>>;

struct TestTone {
    int freq;      // 10 Hz units
    int duration;  // 10 ms units
};

void SetPattern(int n, std::vector<TestTone> tones, int repeat, int interval)
{
    RogerBeepPattern& p = RadioData.RogerBeepTable[size_t(n - 1)];
    p = RogerBeepPattern{};
    for (size_t i = 0; i < tones.size(); ++i)
        p.Tones[i] = {qint16(tones[i].freq), qint16(tones[i].duration)};
    p.RepeatCount = qint16(repeat);
    p.RepeatInterval = qint16(interval);
}

Steps Repeat(const Steps& pass, int times)
{
    Steps all;
    for (int i = 0; i < times; ++i)
        all.insert(all.end(), pass.begin(), pass.end());
    return all;
}

class PlayerTest : public ::testing::Test {
protected:
    void SetUp() override { RadioData = RadioDataRecord(); }

    std::unique_ptr<RogerBeepPlayer> MakePlayer()
    {
        auto player = std::make_unique<RogerBeepPlayer>(
            [this] { return shown; }, std::make_unique<RecordingToneOutput>(time),
            std::make_unique<FakeToneClock>(time));
        QObject::connect(player.get(), &RogerBeepPlayer::Finished, [this] { ++finished; });
        return player;
    }

    // Plays pattern `shown` to its end; the steps sounded.
    Steps PlayThrough()
    {
        auto player = MakePlayer();
        EXPECT_TRUE(player->PreparePatternPlay(shown));
        player->PlayPattern();
        for (int guard = 0; player->IsPlaying() && guard < 100000; ++guard)
            time.Advance(1000);
        EXPECT_FALSE(player->IsPlaying());
        EXPECT_EQ(finished, 1);
        return time.Steps();
    }

    FakeToneTime time;
    int shown = 1;
    int finished = 0;
};

}  // namespace

struct PlayCase {
    const char* name;
    std::vector<TestTone> tones;
    int repeat;
    int interval;
    Steps want;
};

TEST_F(PlayerTest, PlaysEachPatternAsItsTonesSilencesAndIntervals)
{
    const PlayCase cases[] = {
        {"tones, a silence, unused tones passed over, two passes with interval",
         {{80, 15}, {0, 10}, {150, 10}, {120, 0}, {100, 12}},
         2, 25,
         Repeat({{800, 150}, {0, 100}, {1500, 100}, {1000, 120}, {0, 250}}, 2)},
        {"three passes, each followed by a 500 ms pause",
         {{40, 10}},
         3, 50,
         Repeat({{400, 100}, {0, 500}}, 3)},
        {"no interval: the passes follow each other",
         {{255, 1}, {0, 2}},
         2, 0,
         Repeat({{2550, 10}, {0, 20}}, 2)},
        {"below 50 Hz is silence, 50 Hz sounds; negative lengths are passed over",
         {{4, 10}, {5, 10}, {100, -3}, {-20, 5}},
         1, 0,
         {{0, 100}, {50, 100}, {0, 50}}},
        {"a tone of frequency None and 200 ms is 200 ms of silence",
         {{0, 20}, {40, 0}},
         1, 0,
         {{0, 200}}},
        {"tones past the fourteenth do not exist; the last one plays",
         {{40, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0},
          {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {60, 2}},
         1, 0,
         {{400, 10}, {600, 20}}},
    };
    for (const PlayCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetPattern(1, c.tones, c.repeat, c.interval);
        time = FakeToneTime();
        finished = 0;
        EXPECT_EQ(PlayThrough(), c.want);
        EXPECT_EQ(time.log.front().kind, FakeToneTime::Event::Begin);
        EXPECT_EQ(time.log.back().kind, FakeToneTime::Event::EndDrain);
    }
}

TEST_F(PlayerTest, PlaysExactlyTheRepeatCountAlsoAbove256)
{
    for (int repeat : {1, 10, 256, 257, 300}) {
        SCOPED_TRACE(repeat);
        SetPattern(1, {{100, 1}}, repeat, 1);
        time = FakeToneTime();
        finished = 0;
        EXPECT_EQ(PlayThrough(), Repeat({{1000, 10}, {0, 10}}, repeat));
    }
}

TEST_F(PlayerTest, PassesWithoutLengthTakeNoTimeAndEnd)
{
    // A pattern emptied during the playback, with no interval: the remaining
    // passes cost nothing and the playback still ends after its count.
    SetPattern(1, {{100, 1}}, 32767, 0);
    auto player = MakePlayer();
    ASSERT_TRUE(player->PreparePatternPlay(1));
    player->PlayPattern();
    RadioData.RogerBeepTable[0].Tones[0].Duration = 0;
    time.Advance(10);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(time.Steps(), (Steps{{1000, 10}}));
}

TEST_F(PlayerTest, NothingToPlay)
{
    // No tone with a length: nothing to prepare.
    SetPattern(1, {{100, 0}, {100, -1}}, 1, 10);
    auto player = MakePlayer();
    EXPECT_FALSE(player->PreparePatternPlay(1));
    EXPECT_FALSE(player->PreparePatternPlay(0));
    EXPECT_FALSE(player->PreparePatternPlay(9));

    // A repeat count of 0 or less: prepared, but the playback ends at once
    // without a sound.
    for (int repeat : {0, -1}) {
        SetPattern(1, {{100, 10}}, repeat, 10);
        EXPECT_TRUE(player->PreparePatternPlay(1));
        finished = 0;
        player->PlayPattern();
        EXPECT_FALSE(player->IsPlaying());
        EXPECT_EQ(finished, 1);
        EXPECT_TRUE(time.log.empty());
    }
}

TEST_F(PlayerTest, EditsTakeEffectAtTheNextToneAndCountAndIntervalStayLatched)
{
    SetPattern(1, {{40, 10}, {50, 10}, {60, 10}}, 2, 10);
    SetPattern(2, {{70, 20}, {80, 20}, {90, 20}}, 5, 50);
    auto player = MakePlayer();
    ASSERT_TRUE(player->PreparePatternPlay(1));
    player->PlayPattern();
    time.Advance(50);  // in the first tone
    // The sounding tone is not changed; the next one is read when it starts.
    RadioData.RogerBeepTable[0].Tones[0].Freq = 200;
    RadioData.RogerBeepTable[0].Tones[1] = {110, 5};
    time.Advance(70);  // in the second tone (100 to 150 ms)
    // Another pattern shown: its remaining tones follow; the repeat count
    // and interval stay those latched at the start.
    shown = 2;
    RadioData.RogerBeepTable[0].RepeatCount = 9;
    for (int guard = 0; player->IsPlaying() && guard < 100; ++guard)
        time.Advance(1000);
    EXPECT_EQ(time.Steps(), (Steps{{400, 100}, {1100, 50}, {900, 200}, {0, 100},
                                   {700, 200}, {800, 200}, {900, 200}, {0, 100}}));
}

TEST_F(PlayerTest, StopSilencesAtOnceAndEndsThePlayback)
{
    SetPattern(1, {{40, 50}, {50, 50}}, 3, 10);
    auto player = MakePlayer();
    ASSERT_TRUE(player->PreparePatternPlay(1));
    player->PlayPattern();
    time.Advance(120);  // in the first tone
    player->Stop();
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FALSE(time.HasPending());
    ASSERT_FALSE(time.log.empty());
    EXPECT_EQ(time.log.back().kind, FakeToneTime::Event::EndAtOnce);
    EXPECT_EQ(time.log.back().atMs, 120);
    const size_t events = time.log.size();
    time.Advance(10000);
    EXPECT_EQ(time.log.size(), events);
    EXPECT_EQ(finished, 0);

    // Played again, it starts from the first tone.
    ASSERT_TRUE(player->PreparePatternPlay(1));
    player->PlayPattern();
    EXPECT_EQ(time.log.back().kind, FakeToneTime::Event::Tone);
    EXPECT_EQ(time.log.back().hz, 400);
}

TEST_F(PlayerTest, PlayingAgainWhilePlayingStartsOver)
{
    SetPattern(1, {{40, 50}, {50, 50}}, 1, 0);
    auto player = MakePlayer();
    ASSERT_TRUE(player->PreparePatternPlay(1));
    player->PlayPattern();
    time.Advance(100);
    ASSERT_TRUE(player->PreparePatternPlay(1));
    player->PlayPattern();
    time.Advance(10000);
    EXPECT_EQ(time.Steps(), (Steps{{400, 100}, {400, 500}, {500, 500}}));
    EXPECT_EQ(finished, 1);
}

TEST_F(PlayerTest, PatternLengthCountsPositiveLengths)
{
    SetPattern(1, {{40, 10}, {0, 25}, {40, 0}}, 1, 0);
    EXPECT_EQ(GetPatternLength(1), 350);
    // A negative length from a file does not cancel the real ones.
    SetPattern(2, {{40, 10}, {40, -20}}, 1, 0);
    EXPECT_EQ(GetPatternLength(2), 100);
    EXPECT_EQ(GetPatternLength(3), 0);
    EXPECT_EQ(GetPatternLength(0), 0);
    EXPECT_EQ(GetPatternLength(9), 0);
    SetPattern(4, std::vector<TestTone>(14, {40, 32767}), 1, 0);
    EXPECT_EQ(GetPatternLength(4), 14 * 327670);
}
