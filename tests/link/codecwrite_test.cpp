// What a write's conversion refuses, and the full round trip.

#include "codecfixture.h"

#include "data/recordio.h"
#include "variants/variant.h"

namespace {

// A radio with every channel, FM preset and roger-beep pattern in use and
// fields spread over their ranges, such that a read gives the same records.
void FillEverything()
{
    for (int n = 1; n <= 512; ++n) {
        ChannelRecord& r = ChannelTable[size_t(n - 1)];
        r = ChannelRecord{};
        r.ChannelNo = qint16(n);
        r.ChannelUsed = 1;
        r.ScanAdd = qint16(n % 2);
        // Frequencies are 0 followed by eight digits, so n = 1 gives 040001250 and n = 512 gives
        // 041280000. The ninth digit is 0 because the image does not store it.
        r.RxFreq = QStringLiteral("0%1").arg(40000000 + n * 1250, 8, 10, QLatin1Char('0'));
        r.TxFreq = QStringLiteral("0%1").arg(40000000 + n * 2500, 8, 10, QLatin1Char('0'));
        r.OffsetFreq = n * 1000;
        // Names such as CH001:- use only characters that read back unchanged.
        r.ChannelName = QStringLiteral("CH%1").arg(n, 3, 10, QLatin1Char('0')) + QStringLiteral(":-");
        r.TxInhibit = qint16(n % 2);
        r.Reverse = qint16(n / 2 % 2);
        r.Bandwidth = qint16(n % 4);
        r.DcsInvert2 = qint16(n / 4 % 2);
        // Each DcsHigh flag equals bit 8 of its code, which is what a read sets from that code.
        r.DcsCode2 = qint16(n % 512);
        r.DcsHigh2 = qint16(r.DcsCode2 / 256);
        r.PttIdDecode = qint16(n / 8 % 2);
        r.OffsetDir = qint16(n % 3);
        r.TxPower = qint16(n % 3);
        r.DcsInvert1 = qint16(n / 16 % 2);
        r.DcsCode1 = qint16((n * 7) % 512);
        r.DcsHigh1 = qint16(r.DcsCode1 / 256);
        r.Compander = qint16(n / 32 % 2);
        r.TalkAround = qint16(n / 64 % 2);
        r.ToneType2 = qint16(n % 4);
        r.ToneType1 = qint16((n + 1) % 4);
        r.DtmfCodeNo = qint16(n % 16);
        r.CtcssIndex2 = qint16(n % 51);
        r.CtcssIndex1 = qint16(n % 50);
        r.TwoToneCodeNo = qint16(n % 32);
        r.FiveToneCodeNo = qint16(n % 100);
        r.BusyLock = qint16(n % 3);
        r.DtmfPttId = qint16(n % 4);
        r.FiveTonePttId = qint16(n % 5);
        r.SquelchMode = qint16(n % 6);
        r.CallTonePattern = qint16(n % 9);
        r.RogerPattern = qint16(n % 9);
    }
    // The VFO copies channel 1 with scan off, because the VFO has no scan bit to read back.
    ChannelRecord vfo = ChannelTable[0];
    vfo.ChannelNo = VfoChannelNo;
    vfo.ScanAdd = 0;
    ChannelTable[512] = vfo;
    RadioData.ChannelCount = 513;
    for (int k = 0; k < FmChannelCount; ++k)
        RadioData.FmChannelTable[size_t(k)] = {qint16(k + 1), 1,
            QStringLiteral("%1").arg(760000 + k * 2500, 8, 10, QLatin1Char('0')), qint16(k == 99 ? 1 : k % 2)};
    for (int i = 0; i < RogerBeepPatternCount; ++i) {
        RogerBeepPattern& p = RadioData.RogerBeepTable[size_t(i)];
        p.RepeatCount = qint16(i + 1);
        p.RepeatInterval = qint16(i * 20);
        for (int t = 0; t < RogerBeepPattern::ToneCount; ++t)
            p.Tones[size_t(t)] = {qint16((i * 31 + t * 17) % 256), qint16((t + i) % 256)};
    }
    OptionRecord& o = RadioData.Signalling.Options;
    o.KeyTone = 1; o.TimeOutTimer = 7; o.AutoPowerOff = 2; o.SquelchLevel = 9; o.SpeakerVolume = 4;
    o.PowerOnPasswordOn = 1; o.ScanMethod = 2; o.Contrast = 5; o.DisplayColor = 3; o.BacklightLevel = 2;
    o.ToneBurstFreq = 2100; o.RadioDisplayMode = 1; o.SquelchKeyFunction = 2; o.PowerOnMode = 1;
    o.MicVolume = 3; o.EarphoneVolume = 6; o.PowerOnPassword = "705"; o.FmMonitor = 1; o.FreqStep = 7;
    o.TailEliminationFreq = 1; o.TailEliminationMode = 2; o.ChannelMenuLock = 1; o.DisplaySubMode = 1;
    // MemoryChannelIndex 511 lies within the 16-bit field, whose read turns values with the top
    // bit set into 0.
    o.ChannelAutoSave = 1; o.FunctionSetLock = 0; o.InitOperationLock = 1; o.MemoryChannelIndex = 511;
    o.FmRadioOn = 1; o.FmVfoMemory = 1; o.VfoMemoryMode = 0; o.FmMemoryChannelIndex = 98;
    o.PowerOnMessage = "ZR-512:1";
}

}  // namespace

TEST_F(CodecTest, RoundTripRecordsImageRecords)
{
    // The records are encoded and decoded in each build, and then the decoded records are encoded
    // again.
    for (const Variant* v : {&UhfVariant(), &VhfVariant()}) {
        SelectVariant(*v);
        SetUp();
        FillEverything();
        const ChannelTableArray channels = ChannelTable;
        const RadioDataRecord data = RadioData;
        SetCommData();
        ASSERT_TRUE(WriteDataOk);
        ASSERT_TRUE(Script().shown.isEmpty());
        // This keeps the first image, to compare with the image encoded from the records the read
        // gave.
        const std::array<quint8, RadioImageSize> image = RadioImage;

        RadioData = RadioDataRecord{};
        ChannelTable = ChannelTableArray{};
        GetCommData();
        ASSERT_EQ(RadioData.ChannelCount, 513);
        for (int i = 0; i < 513; ++i)
            EXPECT_EQ(RecordToBytes(ChannelTable[size_t(i)]).toHex(), RecordToBytes(channels[size_t(i)]).toHex()) << i;
        for (int k = 0; k < FmChannelCount; ++k)
            EXPECT_EQ(RecordToBytes(RadioData.FmChannelTable[size_t(k)]).toHex(),
                      RecordToBytes(data.FmChannelTable[size_t(k)]).toHex()) << k;
        EXPECT_EQ(RecordToBytes(RadioData.Signalling.Options).toHex(), RecordToBytes(data.Signalling.Options).toHex());
        for (int i = 0; i < RogerBeepPatternCount; ++i)
            EXPECT_EQ(RecordToBytes(RadioData.RogerBeepTable[size_t(i)]), RecordToBytes(data.RogerBeepTable[size_t(i)]));

        // And the records a read gave encode to the same image.
        ClearRadioImage();
        SetCommData();
        // Equal images show that encoding after a read reproduces the same bytes.
        EXPECT_TRUE(RadioImage == image);
    }
    SelectVariant(UhfVariant());
}

TEST_F(CodecTest, FieldsWithoutAPlaceInTheImageStopTheWrite)
{
    struct Case {
        const char* what;
        void (*spoil)();
        const char* message;
    };
    // Each spoil puts a value outside its field's width or character set. The write stops with
    // exactly one message, named after the stage that refused it.
    const Case cases[] = {
        {"receive digits not hexadecimal", [] { ChannelTable[1].RxFreq = "04385G000"; }, "SetCommDataByFrequencyError"},
        {"transmit text with blanks", [] { ChannelTable[1].TxFreq = "0438"; }, "SetCommDataByFrequencyError"},
        {"bandwidth wider than its bits", [] { ChannelTable[1].Bandwidth = 4; }, "SetCommDataByFrequencyError"},
        {"flag wider than its bit", [] { ChannelTable[1].TxInhibit = -1; }, "SetCommDataByFrequencyError"},
        {"DTMF code past its nibble", [] { ChannelTable[1].DtmfCodeNo = 16; }, "SetCommDataByFrequencyError"},
        {"DCS code past nine bits", [] { ChannelTable[1].DcsCode1 = 512; }, "SetCommDataByFrequencyError"},
        {"offset direction", [] { ChannelTable[1].OffsetDir = 4; }, "SetCommDataByFrequencyError"},
        {"offset past 24 bits", [] { ChannelTable[1].OffsetFreq = 0x1000000; }, "SetCommDataByFrequencyError"},
        {"negative offset", [] { ChannelTable[1].OffsetFreq = -1; }, "SetCommDataByFrequencyError"},
        {"CTCSS index past a byte", [] { ChannelTable[1].CtcssIndex1 = 256; }, "SetCommDataByFrequencyError"},
        {"channel number", [] { ChannelTable[1].ChannelNo = 600; }, "SetCommDataByFrequencyError"},
        {"FM text", [] { RadioData.FmChannelTable[3].FmFreq = "00X75000"; }, "SetCommDataByFrequencyError"},
        {"password letter", [] { RadioData.Signalling.Options.PowerOnPassword = "1a"; }, "SetCommDataByOptionError"},
        {"option past a byte", [] { RadioData.Signalling.Options.SquelchLevel = 256; }, "SetCommDataByOptionError"},
        {"negative option", [] { RadioData.Signalling.Options.KeyTone = -1; }, "SetCommDataByOptionError"},
        {"tone burst", [] { RadioData.Signalling.Options.ToneBurstFreq = 2560; }, "SetCommDataByOptionError"},
        {"option flag", [] { RadioData.Signalling.Options.FmRadioOn = 2; }, "SetCommDataByOptionError"},
        {"memory channel index", [] { RadioData.Signalling.Options.MemoryChannelIndex = -1; }, "SetCommDataByOptionError"},
        {"roger-beep tone", [] { RadioData.RogerBeepTable[7].Tones[13].Freq = 256; }, "SetCommDataByToneTipsError"},
        {"roger-beep repeat", [] { RadioData.RogerBeepTable[0].RepeatCount = -1; }, "SetCommDataByToneTipsError"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Script().shown.clear();
        // The VFO is at index 0 so the spoiled record at index 1 is channel 1.
        SetTable({Channel(513), Channel(1)});
        // The empty password is encoded as three 8s, so only the spoiled field can stop the write.
        RadioData.Signalling.Options.PowerOnPassword = "";
        c.spoil();
        SetCommData();
        EXPECT_FALSE(WriteDataOk);
        EXPECT_EQ(Script().texts(), QStringList{QString::fromLatin1(c.message)});
    }
}

TEST_F(CodecTest, AFrequencyErrorSkipsTheOptionsButNotThePatterns)
{
    SetTable({Channel(513), Channel(1, "0438500X0")});
    RadioData.Signalling.Options.KeyTone = 1;
    RadioData.RogerBeepTable[0].RepeatCount = 3;
    SetCommData();
    EXPECT_FALSE(WriteDataOk);
    EXPECT_EQ(Script().texts(), QStringList{QStringLiteral("SetCommDataByFrequencyError")});
    // After a frequency error the options stage is skipped but the roger-beep stage still runs.
    EXPECT_EQ(RadioImage[0x58C0], 0);  // options not encoded
    EXPECT_EQ(RadioImage[0x5B00], 3);  // patterns still encoded
    // Presets are encoded after the channels, so the error in channel 1 leaves their slots zero.
    EXPECT_EQ(Image(0x5900, 4), QByteArray(4, '\0'));  // presets after the error untouched
}

TEST_F(CodecTest, ReadAppliesOnlyABandOfThisBuild)
{
    const int bands = int(CurrentVariant().bandTexts.size());
    BandIndex = 2;
    BandText = CurrentVariant().bandTexts.at(2);
    ASSERT_TRUE(ParseBandRange());
    const auto limits = BandLimits;

    // Band 7 is beyond every band of this build, so ApplyRadioBand must refuse it and leave
    // BandIndex, BandText and BandLimits unchanged.
    RadioBand = 7;
    RadioBandText.clear();
    ASSERT_GE(RadioBand, bands);
    EXPECT_FALSE(IsApplicableRadioBand(RadioBand));
    EXPECT_FALSE(ApplyRadioBand());
    EXPECT_EQ(BandIndex, 2);
    EXPECT_EQ(BandText, CurrentVariant().bandTexts.at(2));
    EXPECT_EQ(BandLimits, limits);

    // A valid band replaces the index and text and parses new limits.
    RadioBand = 0;
    RadioBandText = CurrentVariant().bandTexts.at(0);
    EXPECT_TRUE(ApplyRadioBand());
    EXPECT_EQ(BandIndex, 0);
    EXPECT_EQ(BandText, RadioBandText);
    EXPECT_NE(BandLimits, limits);
}

TEST_F(CodecTest, WritePlanFollowsTheRecords)
{
    // The VFO alone needs 34 blocks and each used channel adds two, giving 34 + 2 + 1 = 37 for
    // channel 3 and preset 5.
    struct Case { const char* what; void (*fill)(); int blocks; };
    const Case cases[] = {
        {"only the VFO", [] { SetTable({Channel(513)}); }, 34},
        {"everything", [] { FillEverything(); }, 1082},
        // Channel 3 adds its two blocks; preset 5 its group of four.
        {"channel 3 and preset 5", [] {
             SetTable({Channel(513), Channel(3)});
             RadioData.FmChannelTable[5].FmChannelUsed = 1;
         }, 37},
        // A used record numbered 513 or out of range is no channel.
        {"stray numbers", [] { SetTable({Channel(513), Channel(0), Channel(600)}); }, 34},
    };
    for (const Case& c : cases) {
        SetUp();
        c.fill();
        PrepareWriteRanges();
        // PrepareWriteRanges sets write mode and resets the progress count to zero before any
        // block is sent.
        EXPECT_EQ(RangeMode, RangeWrite);
        EXPECT_EQ(TransferBlocksDone, 0);
        EXPECT_EQ(TransferBlocksTotal, c.blocks) << c.what;
    }
}
