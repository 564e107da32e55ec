// The modified check, one edit at a time.

#include "datafixture.h"

#include "data/modifiedcheck.h"

#include <functional>

namespace {

// NewData fills the tables, then channel 1 is copied into 2–4 with numbers 20, 30 and 40, so index
// 0 plus four channels match the count of 5. PrepareFileCopy must run last, since it takes the
// saved snapshot that IsDataChanged compares against.
class ModifiedCheck : public DataTest {
protected:
    void SetUp() override
    {
        DataTest::SetUp();
        NewData();
        // A few more channels, so that order and lookup by number matter.
        for (int n = 2; n <= 4; ++n) {
            ChannelTable[size_t(n)] = ChannelTable[1];
            ChannelTable[size_t(n)].ChannelNo = qint16(n * 10);
        }
        RadioData.ChannelCount = 5;
        RadioData.Signalling.Dtmf.Codes[3].Text = "123";
        RadioData.Signalling.Dtmf.Codes[3].Length = 3;
        PrepareFileCopy();
    }
};

// "what" names the edit in failure messages, apply performs it on the globals, and changed is what
// IsDataChanged must then report.
struct Edit {
    const char* what;
    std::function<void()> apply;
    bool changed;
};

SignallingRecord& Sig() { return RadioData.Signalling; }

TEST_F(ModifiedCheck, EachEditCountsOrNot)
{
    // Channels are matched by ChannelNo rather than by position, so swapping channels or moving
    // index 0 to the end counts as no change. Some fields (DcsHigh, PttIdFlag, ChannelReserved6,
    // header fields, FM preset numbers, book index) are left out of the comparison. Records past
    // ChannelCount are also not compared. A DTMF code is compared only up to its Length, so text
    // past 3 characters does not count.
    const std::vector<Edit> edits = {
        // Channels.
        {"RxFreq", [] { ChannelTable[1].RxFreq = "044600000"; }, true},
        {"TxFreq of the VFO", [] { ChannelTable[0].TxFreq = "044600000"; }, true},
        {"ChannelName", [] { ChannelTable[2].ChannelName = "A"; }, true},
        {"PttIdCode", [] { ChannelTable[2].PttIdCode = "12"; }, true},
        {"OffsetFreq", [] { ChannelTable[3].OffsetFreq = 500; }, true},
        {"ScanAdd", [] { ChannelTable[1].ScanAdd = 0; }, true},
        {"ChannelUsed", [] { ChannelTable[1].ChannelUsed = 0; }, true},
        {"TxInhibit", [] { ChannelTable[4].TxInhibit = 1; }, true},
        {"ChannelReserved5", [] { ChannelTable[4].ChannelReserved5 = 1; }, true},
        {"DisplayMode", [] { ChannelTable[4].DisplayMode = 1; }, true},
        {"channel count", [] { RadioData.ChannelCount = 4; }, true},
        {"a channel renumbered", [] { ChannelTable[3].ChannelNo = 31; }, true},
        {"channel order", [] { std::swap(ChannelTable[1], ChannelTable[3]); }, false},
        {"VFO moved last", [] { std::rotate(ChannelTable.begin(), ChannelTable.begin() + 1, ChannelTable.begin() + 5); }, false},
        {"DcsHigh1", [] { ChannelTable[1].DcsHigh1 = 1; }, false},
        {"DcsHigh2", [] { ChannelTable[1].DcsHigh2 = 1; }, false},
        {"PttIdFlag", [] { ChannelTable[1].PttIdFlag = 1; }, false},
        {"ChannelReserved6", [] { ChannelTable[1].ChannelReserved6 = 1; }, false},
        {"free record", [] { ChannelTable[5].ChannelNo = 99; ChannelTable[5].ScanAdd = 1; }, false},
        {"name padded with NUL", [] { ChannelTable[1].ChannelName = QByteArray("\0XY", 3); }, false},
        // Header and reserved fields.
        {"DataModel", [] { RadioData.DataModel = "X"; }, false},
        {"DataBand", [] { RadioData.DataBand = 5; }, false},
        {"DataVersion", [] { RadioData.DataVersion = "V2"; }, false},
        {"RadioDataReserved", [] { RadioData.RadioDataReserved = 3; }, false},
        // Roger beep.
        {"roger tone 14 of pattern 8", [] { RadioData.RogerBeepTable[7].Tones[13].Freq = 5; }, true},
        {"roger repeat interval", [] { RadioData.RogerBeepTable[2].RepeatInterval = 5; }, true},
        // FM presets and the FM VFO.
        {"FM preset frequency", [] { RadioData.FmChannelTable[10].FmFreq = "00875000"; }, true},
        {"FM preset used", [] { RadioData.FmChannelTable[10].FmChannelUsed = 1; }, true},
        {"FM preset scan", [] { RadioData.FmChannelTable[98].FmScanAdd = 0; }, true},
        {"FM VFO frequency", [] { RadioData.FmChannelTable[99].FmFreq = "00990000"; }, true},
        {"FM preset number", [] { RadioData.FmChannelTable[10].FmChannelNo = 11; }, false},
        // Options.
        {"EarphoneVolume", [] { Sig().Options.EarphoneVolume = 20; }, true},
        {"Group2ChannelIndex", [] { Sig().Options.Group2ChannelIndex = 3; }, true},
        {"Group3ChannelIndex", [] { Sig().Options.Group3ChannelIndex = 3; }, true},
        {"KeyTone", [] { Sig().Options.KeyTone = 2; }, true},
        {"FmMemoryChannelIndex", [] { Sig().Options.FmMemoryChannelIndex = 2; }, true},
        {"PowerOnMessage", [] { Sig().Options.PowerOnMessage = "HI"; }, true},
        {"PowerOnPassword", [] { Sig().Options.PowerOnPassword = "123"; }, true},
        {"OptionReserved1", [] { Sig().Options.OptionReserved1 = 1; }, false},
        {"OptionReserved2", [] { Sig().Options.OptionReserved2 = 1; }, false},
        // DTMF.
        {"DTMF decode response", [] { Sig().Dtmf.DecodeResponse = 2; }, true},
        {"DTMF own ID", [] { Sig().Dtmf.OwnId = "456"; }, true},
        {"DTMF side tone", [] { Sig().Dtmf.SideTone = 1; }, true},
        {"DTMF code within length", [] { Sig().Dtmf.Codes[3].Text = "124"; }, true},
        {"DTMF code length", [] { Sig().Dtmf.Codes[3].Length = 2; }, true},
        {"DTMF code beyond length", [] { Sig().Dtmf.Codes[3].Text = "123999"; }, false},
        {"DTMF stun code", [] { Sig().Dtmf.StunCode.Text = "9"; Sig().Dtmf.StunCode.Length = 1; }, true},
        // 2-tone.
        {"2-tone decode format", [] { Sig().TwoTone.DecodeFormat = 3; }, true},
        {"2-tone tone A", [] { SetWordLowFirst(Sig().TwoTone.ToneA, 3000); }, true},
        {"2-tone decode tone", [] { SetWordHighFirst(Sig().TwoTone.DecodeToneWord2, 3000); }, true},
        {"2-tone entry in use", [] { Sig().TwoTone.Entries[9].EmptyFlag = 0; }, true},
        {"2-tone entry tone word", [] { SetWordHighFirst(Sig().TwoTone.Entries[0].ToneWord2, 1); }, true},
        {"2-tone entry timer word", [] { SetWordHighFirst(Sig().TwoTone.Entries[0].TimerWord1, 1); }, true},
        {"2-tone entry name", [] { Sig().TwoTone.Entries[31].EntryName = "N"; }, true},
        // 5-tone.
        {"5-tone standard", [] { Sig().FiveTone.Standard = 4; }, true},
        {"5-tone own ID", [] { Sig().FiveTone.OwnIdLength = 5; Sig().FiveTone.OwnId = "12345"; }, true},
        {"5-tone AniSeparator", [] { Sig().FiveTone.AniSeparator = 1; }, true},
        {"5-tone entry in use", [] { Sig().FiveTone.Entries[99].EmptyFlag = 0; }, true},
        {"5-tone entry name", [] { Sig().FiveTone.Entries[0].Name = "CALL"; }, true},
        {"5-tone entry code", [] { Sig().FiveTone.Entries[5].CodeLength = 2; Sig().FiveTone.Entries[5].Code = "12"; }, true},
        {"5-tone entry tone length", [] { Sig().FiveTone.Entries[5].ToneLength = 9; }, true},
        {"5-tone info code", [] { Sig().FiveTone.InfoCodes[7].DecodeFunction = 2; }, true},
        {"5-tone info name", [] { Sig().FiveTone.InfoCodes[0].Name = "I"; }, true},
        {"5-tone PTT-ID code", [] { Sig().FiveTone.PttIdEnd.CodeLength = 3; Sig().FiveTone.PttIdEnd.Code = "123"; }, true},
        // Book, scan, alarm.
        {"book name", [] { RadioData.CommBook[127].BookName = "BOB"; }, true},
        {"book call ID", [] { RadioData.CommBook[0].BookCallId = "1"; }, true},
        {"book index", [] { RadioData.CommBook[0].BookIndex = 9; }, false},
        {"scan reserved byte", [] { Sig().Scan.ScanReserved12 = 1; }, true},
        {"scan priority", [] { Sig().Scan.Priority2Group3 = 7; }, true},
        {"alarm channel", [] { Sig().Alert.AlarmChannel = 7; }, true},
        {"alarm lone-work time", [] { Sig().Alert.LoneWorkTime = 9; }, true},
    };
    // Each edit is applied to the same baseline, copied back from these two copies first. The
    // ASSERT confirms the restore reads as unchanged, so one edit's effect cannot carry into the
    // next case.
    auto keepCurrent = std::make_unique<ChannelTableArray>(ChannelTable);
    const RadioDataRecord keepData = RadioData;
    for (const Edit& e : edits) {
        RadioData = keepData;
        ChannelTable = *keepCurrent;
        ASSERT_FALSE(IsDataChanged()) << e.what;
        e.apply();
        EXPECT_EQ(IsDataChanged(), e.changed) << e.what;
    }
}

TEST_F(ModifiedCheck, ChannelMissingFromTheCurrentTableCounts)
{
    // Same count, but channel 30 replaced by a channel 31.
    ChannelTable[3].ChannelNo = 31;
    // The count still matches, yet saved channel 30 has no partner, and that alone makes the data
    // changed.
    EXPECT_TRUE(IsDataChanged());
    // FindChannelByNumber gives the index in the current table of the channel with the saved
    // record's number, or -1 when none has it.
    EXPECT_EQ(FindChannelByNumber(SavedChannelTable[3]), -1);
    EXPECT_EQ(FindChannelByNumber(SavedChannelTable[4]), 4);
}

TEST_F(ModifiedCheck, CountsOutOfRangeNeverReadPastTheTable)
{
    // A count past the table compares the whole table and nothing beyond it. Both sides are set so
    // the count itself does not differ.
    RadioData.ChannelCount = SavedRadioData.ChannelCount = 600;
    EXPECT_FALSE(IsDataChanged());  // 513 records compared, none beyond
    // ... and the last record of the table is one of them.
    const ChannelRecord last = ChannelTable[ChannelTableSize - 1];
    ChannelTable[ChannelTableSize - 1].RxFreq = "044600000";
    EXPECT_TRUE(IsDataChanged());
    // The last record is restored before the next check so only the negative count is being
    // tested.
    ChannelTable[ChannelTableSize - 1] = last;
    RadioData.ChannelCount = SavedRadioData.ChannelCount = -4;
    EXPECT_FALSE(IsDataChanged());
    // With Length 300 on both sides, the comparison is capped to the code field rather than
    // reading past it.
    RadioData.Signalling.Dtmf.Codes[0].Length = SavedRadioData.Signalling.Dtmf.Codes[0].Length = 300;
    EXPECT_FALSE(IsDataChanged());
    // The whole field is compared, however long the code claims to be.
    RadioData.Signalling.Dtmf.Codes[0].Text = "123456789012345678901234";
    EXPECT_TRUE(IsDataChanged());
}

}  // namespace
