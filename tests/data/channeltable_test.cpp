/*
 * Tests the channel-table routines that work on the globals RadioData, ChannelTable and
 * ChannelClipboard. Covered are empty and new records per build, deleting, copying, cutting and
 * pasting by grid and channel number, and the fallbacks of channel, tone-entry, alarm and pattern
 * references. SetUp resets the globals before each test. The helpers build a table with the VFO
 * (number 513) first and then the channels in the order given, each with its own frequency and the
 * name CH<n>, so a moved or copied record can be told apart by name.
 */
#include "data/channeltable.h"
#include "data/freqtext.h"
#include "data/rogerpatterns.h"
#include "data/state.h"
#include "support/testenv.h"
#include "variants/variant.h"

#include <gtest/gtest.h>

namespace {

// A table holding the VFO and the given channels, in that order; every
// channel gets a frequency and a name that tells it apart.
class ChannelTableTest : public ::testing::Test {
protected:
    // Resets the shared globals and drops any redraw handler a previous test installed, so a
    // handler capturing that test's locals cannot fire later.
    void SetUp() override
    {
        InitStartupDefaults();
        RadioData = RadioDataRecord{};
        ChannelTable = ChannelTableArray{};
        ChannelClipboard = ChannelRecord{};
        SetDataRedrawHandler(nullptr);
    }

    static void setChannels(std::initializer_list<int> numbers, bool withVfo = true)
    {
        // Only the count is reset; records left behind the count keep their old contents.
        RadioData.ChannelCount = 0;
        if (withVfo)
            append(VfoChannelNo);
        for (int n : numbers)
            append(n);
    }

    static void append(int number)
    {
        // The frequency is 400 + number % 80 with ".125": channel 7 gets 407.125 and the VFO (513
        // % 80 = 33) gets 433.125.
        ChannelRecord c = NewChannelAtFreq(number, QStringLiteral("%1.125").arg(400 + number % 80));
        c.ChannelName = QStringLiteral("CH%1").arg(number);
        // Writes at the current count with no bound check; callers must stay within the table (the
        // full-table test stops at 513 records).
        ChannelTable[size_t(RadioData.ChannelCount)] = c;
        RadioData.ChannelCount++;
    }

    static QList<int> numbers()
    {
        QList<int> out;
        for (int i = 0; i < RadioData.ChannelCount; ++i)
            out << ChannelTable[size_t(i)].ChannelNo;
        return out;
    }

    static const ChannelRecord& record(int number)
    {
        for (int i = 0; i < RadioData.ChannelCount; ++i)
            if (ChannelTable[size_t(i)].ChannelNo == number)
                return ChannelTable[size_t(i)];
        // For a missing number it records a failure and returns a blank static record, so the test
        // goes on instead of crashing.
        static ChannelRecord none;
        ADD_FAILURE() << "no channel " << number;
        return none;
    }
};

}  // namespace

TEST_F(ChannelTableTest, EmptyChannelOfEachBuild)
{
    struct Case { const Variant* build; qint32 offset; const char* shown; };
    const Case cases[] = {{&UhfVariant(), 0, "0.00"}, {&VhfVariant(), 60000, "600.00"}};
    for (const Case& c : cases) {
        // Switches the build for the calls below; the selection stays in effect after the loop.
        SelectVariant(*c.build);
        const ChannelRecord r = EmptyChannel(7);
        EXPECT_EQ(r.ChannelNo, 7);
        EXPECT_EQ(r.ChannelUsed, 0);
        EXPECT_EQ(r.ScanAdd, 1);
        EXPECT_EQ(r.RxFreq.text(), QStringLiteral("FFFFFFFFF"));
        EXPECT_EQ(r.TxFreq.text(), QStringLiteral("FFFFFFFFF"));
        EXPECT_EQ(r.ChannelName.text(), QStringLiteral("       "));
        EXPECT_EQ(r.OffsetFreq, c.offset);
        // The VHF offset traced: 60000 / 100.0 = 600, which FormatStep125Text shows as "600.00".
        EXPECT_EQ(FormatStep125Text(QString::number(r.OffsetFreq / 100.0)), QLatin1String(c.shown));
        EXPECT_EQ(r.Bandwidth, 2);
        EXPECT_EQ(r.TxPower, 2);
        EXPECT_EQ(r.PttIdCode.text(), QStringLiteral("00000"));
        EXPECT_EQ(r.CtcssIndex1, 0);
        EXPECT_EQ(r.SignallingType, 0);
        EXPECT_EQ(r.ChannelReserved6, 0);
    }
    const ChannelRecord n = NewChannelAtFreq(1, QStringLiteral("445.0000"));
    EXPECT_EQ(n.ChannelUsed, 1);
    // Frequency texts are nine digits with a leading zero: 445.0000 becomes 044500000.
    EXPECT_EQ(n.RxFreq.text(), QStringLiteral("044500000"));
    EXPECT_EQ(n.TxFreq.text(), QStringLiteral("044500000"));
}

TEST_F(ChannelTableTest, DeleteKeepsTheOrderAndLeavesAStaleCopy)
{
    setChannels({12, 3, 7, 9});
    // Records behind the deleted one move down one place and the count drops from 5 to 4.
    DeleteChannel(3);
    EXPECT_EQ(numbers(), (QList<int>{513, 12, 7, 9}));
    EXPECT_EQ(RadioData.ChannelCount, 4);
    // The slot freed at the end is not cleared, so it still holds a copy of channel 9.
    EXPECT_EQ(ChannelTable[4].ChannelNo, 9);  // the former last record, behind the count
    // Names are a fixed seven characters, padded with blanks.
    EXPECT_EQ(ChannelTable[4].ChannelName.text(), QStringLiteral("CH9    "));

    // An unknown number is ignored.
    DeleteChannel(44);  // no such channel
    EXPECT_EQ(numbers(), (QList<int>{513, 12, 7, 9}));
    EXPECT_FALSE(ChannelExists(3));
    EXPECT_TRUE(ChannelExists(513));
}

TEST_F(ChannelTableTest, TheVfoRecordIsNeverRemoved)
{
    setChannels({1, 3});
    DeleteChannel(VfoChannelNo);
    EXPECT_EQ(numbers(), (QList<int>{513, 1, 3}));

    // Cutting the VFO copies it and leaves it in place.
    CutChannel(0, VfoChannelNo);
    EXPECT_EQ(ChannelClipboard.ChannelNo, VfoChannelNo);
    EXPECT_EQ(numbers(), (QList<int>{513, 1, 3}));

    // An empty clipboard pasted onto the VFO does nothing.
    CopyChannel(0, 200);
    EXPECT_NE(ChannelClipboard.ChannelUsed, 1);
    PasteChannel(0, VfoChannelNo);
    EXPECT_EQ(numbers(), (QList<int>{513, 1, 3}));

    // A channel pasted onto the VFO gives it the channel's settings, number 513.
    CopyChannel(0, 3);
    PasteChannel(0, VfoChannelNo);
    EXPECT_EQ(numbers(), (QList<int>{513, 1, 3}));
    EXPECT_EQ(record(513).ChannelName.text(), QStringLiteral("CH3    "));
    EXPECT_EQ(record(513).RxFreq.text(), record(3).RxFreq.text());
}

TEST_F(ChannelTableTest, CopyCutAndPaste)
{
    setChannels({1, 5, 9});
    // An empty row copied and pasted onto channel 5 empties channel 5.
    CopyChannel(0, 2);
    PasteChannel(0, 5);
    EXPECT_EQ(numbers(), (QList<int>{513, 1, 9}));

    // A paste onto a free number appends; the table is not sorted.
    CopyChannel(0, 9);
    PasteChannel(0, 4);
    PasteChannel(0, 2);  // the clipboard stays for a second paste
    EXPECT_EQ(numbers(), (QList<int>{513, 1, 9, 4, 2}));
    EXPECT_EQ(record(4).ChannelName.text(), QStringLiteral("CH9    "));

    // A paste onto an existing number overwrites it in place.
    CopyChannel(0, 1);
    PasteChannel(0, 9);
    EXPECT_EQ(numbers(), (QList<int>{513, 1, 9, 4, 2}));
    EXPECT_EQ(record(9).ChannelName.text(), QStringLiteral("CH1    "));

    // Cutting copies and then deletes; the clipboard now holds channel 4, itself a copy of CH9,
    // which is why the paste to 300 is named CH9.
    CutChannel(0, 4);
    EXPECT_EQ(numbers(), (QList<int>{513, 1, 9, 2}));
    PasteChannel(0, 300);
    EXPECT_EQ(numbers(), (QList<int>{513, 1, 9, 2, 300}));
    EXPECT_EQ(record(300).ChannelName.text(), QStringLiteral("CH9    "));
}

TEST_F(ChannelTableTest, OtherGridsAndImpossibleRowsChangeNothing)
{
    setChannels({1, 5});
    CopyChannel(0, 5);
    const ChannelRecord clip = ChannelClipboard;
    CopyChannel(2, 1);
    CutChannel(2, 1);
    PasteChannel(2, 7);
    // Numbers 0 and 514 lie outside 1..513 and are ignored, and the clipboard keeps its copy of
    // channel 5.
    PasteChannel(0, 0);
    PasteChannel(0, 514);
    EXPECT_EQ(numbers(), (QList<int>{513, 1, 5}));
    EXPECT_EQ(ChannelClipboard.ChannelNo, clip.ChannelNo);
    EXPECT_EQ(ChannelClipboard.ChannelUsed, 1);
}

TEST_F(ChannelTableTest, PasteOntoAFullTableAppendsNothing)
{
    setChannels({});
    for (int n = 1; n <= 512; ++n)
        append(n);
    ASSERT_EQ(RadioData.ChannelCount, 513);
    // Duplicate numbers cannot come from a checked file; force a free one.
    ChannelTable[512].ChannelNo = 600;
    CopyChannel(0, 1);
    PasteChannel(0, 512);
    EXPECT_EQ(RadioData.ChannelCount, 513);
    EXPECT_EQ(ChannelTable[512].ChannelNo, 600);
}

TEST_F(ChannelTableTest, ChannelNumberTexts)
{
    EXPECT_EQ(ChannelNumberText(1), QStringLiteral("1"));
    EXPECT_EQ(ChannelNumberText(512), QStringLiteral("512"));
    // Every number above 512, not only 513, is shown as "VFO".
    EXPECT_EQ(ChannelNumberText(513), QStringLiteral("VFO"));
    EXPECT_EQ(ChannelNumberText(600), QStringLiteral("VFO"));
}

TEST_F(ChannelTableTest, ValidChannelIndexFallsBackToTheLastAdded)
{
    struct Case { std::initializer_list<int> channels; int index; int expected; };
    // The index is the channel number minus 1. With {9, 2}, index 4 asks for channel 5, which is
    // missing, so the result is index 1 for channel 2, the last channel added; with no channels at
    // all the result is 0.
    const Case cases[] = {
        {{5}, 4, 4},
        {{9, 2}, 4, 1},       // channel 2 was added last
        {{2, 9}, 4, 8},
        {{1}, 4, 0},
        {{}, 4, 0},
        {{9, 2}, -1, 1},      // from a file: out of range
        {{9, 2}, 512, 1},     // the VFO is no channel reference
    };
    for (const Case& c : cases) {
        setChannels(c.channels);
        EXPECT_EQ(ValidChannelIndex(c.index), c.expected) << "index " << c.index;
    }

    setChannels({3, 8});
    OptionRecord& o = RadioData.Signalling.Options;
    o.MemoryChannelIndex = 2;
    o.Group2ChannelIndex = 5;
    o.Group3ChannelIndex = 30000;
    // Channels 3 and 8 exist, with 8 added last: index 2 (channel 3) stays, while index 5 (channel
    // 6, missing) and index 30000 both become 7.
    RepairOptionChannelRefs();
    EXPECT_EQ(o.MemoryChannelIndex, 2);
    EXPECT_EQ(o.Group2ChannelIndex, 7);
    EXPECT_EQ(o.Group3ChannelIndex, 7);
}

TEST_F(ChannelTableTest, ToneEntryReferencesStayWithinEntriesInUse)
{
    auto& two = RadioData.Signalling.TwoTone.Entries;
    auto& five = RadioData.Signalling.FiveTone.Entries;
    for (auto& e : two)
        e.EmptyFlag = 1;
    for (auto& e : five)
        e.EmptyFlag = 1;
    // With every entry empty both lookups fall back to 0.
    EXPECT_EQ(ValidTwoToneIndex(7), 0);  // every entry empty
    EXPECT_EQ(ValidFiveToneIndex(50), 0);

    two[3].EmptyFlag = 0;
    two[9].EmptyFlag = 0;
    five[99].EmptyFlag = 0;
    five[40].EmptyFlag = 0;
    struct Case { int index; int two; int five; };
    const Case cases[] = {
        {7, 3, 40}, {9, 9, 40}, {3, 3, 40}, {99, 3, 99}, {-1, 3, 40}, {32, 3, 40},
        {100, 3, 40}, {32767, 3, 40},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ValidTwoToneIndex(c.index), c.two) << c.index;
        EXPECT_EQ(ValidFiveToneIndex(c.index), c.five) << c.index;
    }

    setChannels({1, 2, 3, 4});
    ChannelTable[1].SignallingType = 2;
    ChannelTable[1].TwoToneCodeNo = 31;
    ChannelTable[1].FiveToneCodeNo = 77;  // not its signalling: stays
    ChannelTable[2].SignallingType = 3;
    ChannelTable[2].FiveToneCodeNo = -4;
    ChannelTable[3].SignallingType = 1;
    ChannelTable[3].TwoToneCodeNo = 31;
    ChannelTable[0].SignallingType = 2;  // the VFO too
    ChannelTable[0].TwoToneCodeNo = 9;
    int redraws = 0;
    SetDataRedrawHandler([&] { ++redraws; });
    // Only the reference matching the channel's signalling type is repaired (type 2 two-tone, type
    // 3 five-tone). Type 1 leaves its 31 alone, and the VFO keeps 9 only because entry 9 is in
    // use.
    RepairChannelToneRefs();
    // One redraw for the whole repair, not one per changed channel.
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(ChannelTable[1].TwoToneCodeNo, 3);
    EXPECT_EQ(ChannelTable[1].FiveToneCodeNo, 77);
    EXPECT_EQ(ChannelTable[2].FiveToneCodeNo, 40);
    EXPECT_EQ(ChannelTable[3].TwoToneCodeNo, 31);
    EXPECT_EQ(ChannelTable[0].TwoToneCodeNo, 9);
    SetDataRedrawHandler(nullptr);

    AlertRecord& a = RadioData.Signalling.Alert;
    struct AlertCase { quint8 type; quint8 code; quint8 expected; };
    // Only alarm type 2 is checked against the five-tone entries: 200 and the empty 41 fall back
    // to 40, and types 1 and 0 keep any code.
    const AlertCase alerts[] = {{2, 200, 40}, {2, 99, 99}, {2, 41, 40}, {1, 200, 200}, {0, 7, 7}};
    for (const AlertCase& c : alerts) {
        a.AlarmIdType = c.type;
        a.AlarmIdCode = c.code;
        RepairAlertToneRef();
        EXPECT_EQ(a.AlarmIdCode, c.expected) << int(c.type) << "/" << int(c.code);
    }
}

TEST_F(ChannelTableTest, PatternValidityAndChannelRepair)
{
    // Patterns 1..5 as the defaults hold them, 6 silent but timed, 7 with
    // no length, 8 switched off.
    for (int n = 1; n <= 6; ++n) {
        // Pattern n sits at index n - 1 and gets one repeat and a 3-unit tone in slot n.
        RadioData.RogerBeepTable[size_t(n - 1)].RepeatCount = 1;
        RadioData.RogerBeepTable[size_t(n - 1)].Tones[size_t(n)].Duration = 3;
    }
    RadioData.RogerBeepTable[5].Tones[6].Freq = 0;
    RadioData.RogerBeepTable[6].RepeatCount = 2;
    RadioData.RogerBeepTable[7].Tones[0].Duration = 4;

    struct Case { int n; int valid; const char* text; };
    // A pattern counts only with a repeat count and a tone duration: 6 passes although its tone
    // frequency is 0, 7 has no duration, and 8 has a repeat count of 0 from the reset. Texts show
    // the number for 1..8 even where the pattern is invalid, and "Off" otherwise.
    const Case cases[] = {{0, 0, "Off"}, {1, 1, "1"}, {5, 5, "5"}, {6, 6, "6"}, {7, 0, "7"},
                          {8, 0, "8"}, {9, 0, "Off"}, {-3, 0, "Off"}};
    for (const Case& c : cases) {
        EXPECT_EQ(ValidPatternNo(c.n), c.valid) << c.n;
        EXPECT_EQ(PatternNoText(c.n), QLatin1String(c.text)) << c.n;
    }
    EXPECT_EQ(CountValidPatterns(), 6);
    LangIndex = 2;
    EXPECT_EQ(PatternNoText(0), QStringLiteral("关"));
    // Put back to 1 so later code in the test reads the first language's texts again.
    LangIndex = 1;

    setChannels({1, 2});
    ChannelTable[0].CallTonePattern = 7;   // the VFO
    ChannelTable[1].CallTonePattern = 5;
    ChannelTable[1].RogerPattern = 8;
    ChannelTable[2].RogerPattern = 300;
    ChannelTable[3].RogerPattern = 8;      // behind the count: not a used record
    // Invalid pattern numbers become 0 in every used record, the VFO included; 300 lies outside
    // 1..8.
    ValidateChannelPatterns();
    EXPECT_EQ(ChannelTable[0].CallTonePattern, 0);
    EXPECT_EQ(ChannelTable[1].CallTonePattern, 5);
    EXPECT_EQ(ChannelTable[1].RogerPattern, 0);
    EXPECT_EQ(ChannelTable[2].RogerPattern, 0);
    EXPECT_EQ(ChannelTable[3].RogerPattern, 8);
}
