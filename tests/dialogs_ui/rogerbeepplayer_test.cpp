// The roger-beep player on a fake time line: which tones and silences it
// plans, where on the playback's time, for how long, how often, how far
// ahead, when it finishes, and how edits, pattern changes and Stop during a
// playback act.
#include "data/rogerpatterns.h"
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
        EXPECT_EQ(time.log.back().kind, FakeToneTime::Event::Finish);
    }
}

TEST_F(PlayerTest, PlansSampleExactAheadOfWhatIsHeardWhateverTheTimerDoes)
{
    // 800 Hz 150 ms, silence 100 ms, 1500 Hz 100 ms, 1000 Hz 120 ms, three
    // passes 250 ms apart: 2160 ms in all.
    SetPattern(1, {{80, 15}, {0, 10}, {150, 10}, {100, 12}}, 3, 25);
    auto player = MakePlayer();
    ASSERT_TRUE(player->PreparePatternPlay(1));
    player->PlayPattern();
    // Every tone within the planning distance is planned at once.
    const int ahead = RogerBeepPlayer::kPlanAheadMs;
    for (const FakeToneTime::Event& e : time.log)
        if (e.kind == FakeToneTime::Event::Plan)
            EXPECT_LT(e.atMs, ahead);
    EXPECT_EQ(time.PlannedAt(350), 0);
    EXPECT_EQ(time.PlannedAt(470), -1);

    // The window is busy for 150 ms, and then the clock's calls come late
    // by odd amounts: the plan keeps its places on the time line.
    time.now += 150;
    while (player->IsPlaying()) {
        time.Advance(37);
        ASSERT_LT(time.now, 5000);
        time.now += 11;
    }
    const Steps pass = {{800, 150}, {0, 100}, {1500, 100}, {1000, 120}, {0, 250}};
    EXPECT_EQ(time.Steps(), Repeat(pass, 3));
    // Every piece starts where the one before it ended, and is planned
    // before it is heard.
    qint64 at = 0;
    for (const FakeToneTime::Event& e : time.log) {
        if (e.kind != FakeToneTime::Event::Plan)
            continue;
        EXPECT_EQ(e.atMs, at);
        EXPECT_LT(e.madeAt, e.atMs + 1) << e.atMs;
        at += e.ms;
    }
    EXPECT_EQ(at, 2160);
    // Finished only once the end has been heard, at the first wake after it.
    EXPECT_EQ(finished, 1);
    EXPECT_GE(time.now, 2160);
}

TEST_F(PlayerTest, FinishesWhenTheEndIsHeardNotWhenItIsPlanned)
{
    SetPattern(1, {{100, 10}, {0, 5}}, 2, 0);  // 300 ms in all
    auto player = MakePlayer();
    ASSERT_TRUE(player->PreparePatternPlay(1));
    player->PlayPattern();
    // All of it is planned at once ...
    ASSERT_EQ(time.log.back().kind, FakeToneTime::Event::Finish);
    EXPECT_EQ(time.log.back().madeAt, 0);
    // ... but it plays until the output has sounded it.
    time.Advance(299);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(finished, 0);
    time.Advance(1);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(finished, 1);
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
    // What was planned before the edit still plays.
    const int planned = RogerBeepPlayer::kPlanAheadMs / 10;
    time.Advance(RogerBeepPlayer::kPlanAheadMs);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(time.Steps(), Steps(size_t(planned), {1000, 10}));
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

TEST_F(PlayerTest, EditsTakeEffectFromTheFirstToneNotPlannedAndCountAndIntervalStayLatched)
{
    // Tones of 200 ms: at the start, the first two lie within the planning
    // distance; each later one is planned when it comes within it.
    static_assert(RogerBeepPlayer::kPlanAheadMs == 400);
    SetPattern(1, {{40, 20}, {50, 20}, {60, 20}, {70, 20}}, 2, 10);
    SetPattern(2, {{70, 20}, {80, 20}, {90, 20}, {100, 20}}, 5, 50);
    auto player = MakePlayer();
    ASSERT_TRUE(player->PreparePatternPlay(1));
    player->PlayPattern();
    time.Advance(1);
    // Planned tones are not changed; the next one is read when it is planned.
    RadioData.RogerBeepTable[0].Tones[1].Freq = 200;
    RadioData.RogerBeepTable[0].Tones[2] = {110, 5};
    time.Advance(40);  // tone 3 (from 400 ms) planned, tone 4 (from 450 ms) not yet
    // Another pattern shown: its remaining tones follow; the repeat count
    // and interval stay those latched at the start.
    shown = 2;
    RadioData.RogerBeepTable[0].RepeatCount = 9;
    for (int guard = 0; player->IsPlaying() && guard < 100; ++guard)
        time.Advance(1000);
    EXPECT_EQ(time.Steps(), (Steps{{400, 200}, {500, 200}, {1100, 50}, {1000, 200}, {0, 100},
                                   {700, 200}, {800, 200}, {900, 200}, {1000, 200}, {0, 100}}));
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
    EXPECT_EQ(time.log.back().kind, FakeToneTime::Event::Stop);
    EXPECT_EQ(time.log.back().atMs, 120);
    EXPECT_EQ(time.Steps(), (Steps{{400, 120}}));
    const size_t events = time.log.size();
    time.Advance(10000);
    EXPECT_EQ(time.log.size(), events);
    EXPECT_EQ(finished, 0);

    // Played again, it starts from the first tone at the start of its time.
    ASSERT_TRUE(player->PreparePatternPlay(1));
    player->PlayPattern();
    EXPECT_EQ(time.log[events].kind, FakeToneTime::Event::Begin);
    EXPECT_EQ(time.log[events + 1].kind, FakeToneTime::Event::Plan);
    EXPECT_EQ(time.log[events + 1].hz, 400);
    EXPECT_EQ(time.log[events + 1].atMs, 0);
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
