/*
 * Tests the block planner that decides which 16-byte addresses a read, a write or the
 * embedded-message read requests, and in which order. The range functions keep their state in
 * globals (the image, the include and skip ranges, RangeMode and the progress counters), so the
 * fixture resets all of them before each test. Walk repeatedly feeds each returned address back
 * into NextReadBlock or NextWriteBlock until TransferComplete comes back, which yields a whole
 * pass exactly as a transfer would request it.
 */
#include "link/image.h"
#include "link/ranges.h"

#include <gtest/gtest.h>

namespace {

struct RangesTest : ::testing::Test {
    // Resetting here keeps one test's skip ranges, mode or counters from changing the next test's
    // walk.
    void SetUp() override
    {
        ClearRadioImage();
        InitIncludeRanges();
        SkipRanges.clear();
        RangeMode = RangeEveryBlock;
        TransferBlocksDone = TransferBlocksTotal = 0;
    }
};

void SetChannelBits(int first, int last)
{
    // Bit k sits in byte k / 8 of the bitmap at 0x4040, at bit k % 8; for example k = 10 sets bit
    // 2 of 0x4041.
    for (int k = first; k <= last; ++k)
        RadioImage[0x4040 + k / 8] |= quint8(1 << (k % 8));
}

void SetFmBits(int first, int last)
{
    // Same bit layout as the channel bitmap, but based at 0x5A90.
    for (int k = first; k <= last; ++k)
        RadioImage[0x5A90 + k / 8] |= quint8(1 << (k % 8));
}

// Every block address a whole read pass or write would request, in order.
std::vector<qint32> Walk(bool write, bool testArea = false, qint32 start = -16, qint32 end = 0x5BF0)
{
    std::vector<qint32> out;
    // Starting 16 below 0 makes the first request block 0; the default end 0x5BF0 is the image's
    // last block.
    qint32 a = start;
    for (;;) {
        a = write ? NextWriteBlock(a, end, testArea) : NextReadBlock(a, end, testArea);
        // The cap ends a walk that never reaches TransferComplete, since a full image has only
        // 1472 blocks.
        if (a == TransferComplete || out.size() > 5000)
            return out;
        out.push_back(a);
    }
}

}  // namespace

TEST_F(RangesTest, AddAndNormalizeMergeAndAlign)
{
    AddSkipRange(0x0000, 32);
    AddSkipRange(0x0020, 32);
    ASSERT_EQ(SkipRanges, (std::vector<AddressRange>{{0x0000, 0x003F}}));

    SkipRanges = {{0x0060, 0x006F}, {0x0005, 0x0034}, {0x0035, 0x003F}, {0x0105, 0x010E}, {0x0200, 0x0203}};
    NormalizeSkipRanges(16);
    // 0x0005..0x0034 merges with 0x0035..0x003F, then aligns to 0x0010..0x003F;
    // ranges holding no whole block vanish.
    EXPECT_EQ(SkipRanges, (std::vector<AddressRange>{{0x0010, 0x003F}, {0x0060, 0x006F}}));

    SkipRanges = {{0x0005, 0x0034}};
    NormalizeSkipRanges(16);
    // The start rounds up to 0x0010 and the end rounds down to 0x002F, the last whole block inside
    // 0x0034.
    EXPECT_EQ(SkipRanges, (std::vector<AddressRange>{{0x0010, 0x002F}}));
    SkipRanges = {{0x0005, 0x000E}};
    NormalizeSkipRanges(16);
    // 0x0005..0x000E contains no whole 16-byte block.
    EXPECT_TRUE(SkipRanges.empty());
}

TEST_F(RangesTest, NextTransferAddressByMode)
{
    struct Case { int mode; qint32 in; qint32 out; };
    InitFixedSkipRanges();
    // Pass 1 requests only the bitmap blocks 0x4040..0x407F and 0x5A90, with -1 after the last of
    // them; pass 2 and writes jump over the fixed ranges, for example from 0x58E0 to 0x5900.
    const Case cases[] = {
        {RangeEveryBlock, 0x7A00, 0x7A00},
        {RangeEveryBlock, 0x40B0, 0x40B0},
        {RangeReadPass1, 0x0000, 0x4040},
        {RangeReadPass1, 0x4050, 0x4050},
        {RangeReadPass1, 0x4080, 0x5A90},
        {RangeReadPass1, 0x5AA0, -1},
        {RangeReadPass2, 0x40A0, 0x40A0},
        {RangeReadPass2, 0x40B0, 0x58C0},
        {RangeWrite, 0x58E0, 0x5900},
        {RangeWrite, 0x5AE0, 0x5B00},
    };
    for (const Case& c : cases) {
        RangeMode = c.mode;
        EXPECT_EQ(NextTransferAddress(c.in), c.out) << c.mode << " " << c.in;
    }
}

TEST_F(RangesTest, CountsBeforeAndAfterFixedRanges)
{
    // 0x5BF0 / 16 + 1 = 1472 blocks; the fixed ranges cover 385 + 2 + 1 + 2 = 390 of them, which
    // leaves 1082.
    EXPECT_EQ(CountTransferBlocks(0, 0x5BF0), 1472);
    InitFixedSkipRanges();
    EXPECT_EQ(CountTransferBlocks(0, 0x5BF0), 1082);
}

TEST_F(RangesTest, FullReadIsFiveBlocksThenAllTheRest)
{
    SetChannelBits(0, 511);
    SetFmBits(0, 98);
    PrepareReadRanges(RangeReadPass1);
    const std::vector<qint32> blocks = Walk(false);
    ASSERT_GE(blocks.size(), 6u);
    EXPECT_EQ(std::vector<qint32>(blocks.begin(), blocks.begin() + 6),
              (std::vector<qint32>{0x4040, 0x4050, 0x4060, 0x4070, 0x5A90, 0x0000}));
    // Pass 2 counts only its own blocks: 1082 minus the 5 pass-1 blocks gives 1077.
    EXPECT_EQ(blocks.size(), 5u + 1077u);
    EXPECT_EQ(TransferBlocksTotal, 1077);
    EXPECT_EQ(RangeMode, RangeReadPass2);
    EXPECT_EQ(blocks.back(), 0x5BF0);
    // Pass 2 never asks for a bitmap block again, nor for a fixed range.
    for (size_t i = 5; i < blocks.size(); ++i) {
        EXPECT_FALSE(blocks[i] >= 0x4040 && blocks[i] <= 0x407F);
        EXPECT_FALSE(blocks[i] >= 0x40B0 && blocks[i] <= 0x58BF);
    }
    TransferBlocksDone = 1077;
    // When done equals the total the result is 99, not 100.
    EXPECT_EQ(TransferPercent(), 99);
}

TEST_F(RangesTest, ReadPass2SkipsUnusedChannelsAndPresetGroups)
{
    SetChannelBits(2, 2);   // channels 1 and 2 unused, 3 in use
    SetFmBits(5, 5);        // group 1 (presets 4..7) only
    PrepareReadRanges(RangeReadPass2);
    ASSERT_FALSE(SkipRanges.empty());
    // Channels 1 and 2 take 32 bytes each, so together they cover 0x0000..0x003F.
    EXPECT_EQ(SkipRanges.front(), (AddressRange{0x0000, 0x003F}));
    RangeMode = RangeReadPass2;
    EXPECT_EQ(NextTransferAddress(0), 0x0040);
    std::vector<qint32> blocks = Walk(false, false, 0x0040 - 16);
    EXPECT_EQ(blocks.front(), 0x0040);
    EXPECT_EQ(blocks[1], 0x0050);
    EXPECT_EQ(blocks[2], 0x4000);
    // The FM preset blocks: group 1 and the last group (presets 96..99) only.
    std::vector<qint32> fm;
    for (qint32 a : blocks)
        if (a >= 0x5900 && a < 0x5A90)
            fm.push_back(a);
    // Each block from 0x5900 holds four presets, so group 1 is at 0x5910 and group 24 is at
    // 0x5A80.
    EXPECT_EQ(fm, (std::vector<qint32>{0x5910, 0x5A80}));
    EXPECT_EQ(qint32(blocks.size()), TransferBlocksTotal);
}

TEST_F(RangesTest, WriteOfOnlyTheVfoMovesThirtyFourBlocks)
{
    std::array<bool, 512> channels{};
    std::array<bool, 100> fm{};
    RangeMode = RangeWrite;
    InitFixedSkipRanges();
    BuildWriteSkipRangesFrom(channels, fm);
    // The expected blocks below number 11 + 2 + 3 + 2 + 16 = 34.
    EXPECT_EQ(CountTransferBlocks(0, 0x5BF0), 34);
    const std::vector<qint32> blocks = Walk(true);
    std::vector<qint32> expected;
    auto add = [&](qint32 a, qint32 b) { for (qint32 x = a; x <= b; x += 16) expected.push_back(x); };
    add(0x4000, 0x40A0);
    add(0x58C0, 0x58D0);
    add(0x5A80, 0x5AA0);
    add(0x5AC0, 0x5AD0);
    add(0x5B00, 0x5BF0);
    EXPECT_EQ(blocks, expected);
}

TEST_F(RangesTest, WriteOfEverythingMoves1082Blocks)
{
    std::array<bool, 512> channels;
    channels.fill(true);
    std::array<bool, 100> fm;
    fm.fill(true);
    RangeMode = RangeWrite;
    InitFixedSkipRanges();
    BuildWriteSkipRangesFrom(channels, fm);
    EXPECT_EQ(CountTransferBlocks(0, 0x5BF0), 1082);
    EXPECT_EQ(Walk(true).size(), 1082u);
}

TEST_F(RangesTest, TestAreaFollowsTheImageOnlyInFactoryMode)
{
    InitFixedSkipRanges();
    RangeMode = RangeWrite;
    const std::vector<qint32> withArea = Walk(true, true, 0x5BE0);
    EXPECT_EQ(withArea, (std::vector<qint32>{0x5BF0, 0x7FC0, 0x7FD0}));
    EXPECT_EQ(Walk(true, false, 0x5BE0), (std::vector<qint32>{0x5BF0}));
    // The embedded-message read walks 0x7A00..0x7AF0, factory mode or not.
    RangeMode = RangeEveryBlock;
    // An end of 0x7AFF admits blocks 0x7A00..0x7AF0, sixteen in all.
    const std::vector<qint32> info = Walk(false, false, 0x7A00 - 16, 0x7AFF);
    ASSERT_EQ(info.size(), 16u);
    EXPECT_EQ(info.back(), 0x7AF0);
}

TEST_F(RangesTest, PercentNeverPassesAHundred)
{
    struct Case { int done; int total; int percent; };
    // A zero total reports 100, and only a done count above the total reaches 100.
    const Case cases[] = {{0, 1082, 0}, {1082, 1082, 99}, {1083, 1082, 100}, {1100, 1082, 100}, {3, 0, 100}};
    for (const Case& c : cases) {
        TransferBlocksDone = c.done;
        TransferBlocksTotal = c.total;
        EXPECT_EQ(TransferPercent(), c.percent) << c.done << "/" << c.total;
    }
}
