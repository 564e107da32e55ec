/*
 * Checks the channel and FM-preset conversions in both directions. SetCommDataByFrequency encodes
 * ChannelTable and the FM presets into RadioImage, and GetCommDataByFrequency decodes them back
 * into the records, with each test checking the bytes in between. Channel n's 32-byte entry starts
 * at (n-1)*32 and the VFO, numbered 513, starts at 0x4080. The bitmaps at 0x4000 (scan) and 0x4040
 * (in use) hold one bit per channel. The fixture's SetUp does not select a variant, so tests that
 * switch to the VHF build select UHF again at their end.
 */
#include "codecfixture.h"

#include "data/recordio.h"
#include "variants/variant.h"

namespace {

// Searches only the first ChannelCount slots, because a read packs the decoded channels to the
// front with the VFO after them. Returns nullptr when a read dropped the entry with that number.
const ChannelRecord* FindChannel(int number)
{
    for (int i = 0; i < RadioData.ChannelCount; ++i)
        if (ChannelTable[size_t(i)].ChannelNo == number)
            return &ChannelTable[size_t(i)];
    return nullptr;
}

}  // namespace

TEST_F(CodecTest, ChannelEntryOfTheWorkedExampleBothWays)
{
    ChannelRecord ch = Channel(1);
    ch.ScanAdd = 1;
    ch.Bandwidth = 2;
    ch.TxPower = 2;
    ch.ToneType1 = 1;
    ch.CtcssIndex1 = 20;
    ch.ChannelName = "CH1";
    ch.RogerPattern = 1;
    SetTable({ch});
    SetCommDataByFrequency();
    EXPECT_TRUE(WriteDataOk);
    // Bytes 0-3 and 4-7 hold the receive and transmit frequency as the last eight digits in packed
    // BCD with the low pair first, so 043850000 becomes 00 00 85 43. Byte 9 (08) holds Bandwidth 2
    // and byte 10 (08) holds TxPower 2 in bits 2-3. Byte 11 (04) holds ToneType1 1 in bits 2-3 and
    // byte 13 (0x14) holds CtcssIndex1 20. Bytes 21-27 are the name in character codes (C=0C,
    // H=11, 1=01, 26 for blank), and byte 31 is RogerPattern 1.
    EXPECT_EQ(Image(0, 32).toHex(' '),
              QByteArray("00 00 85 43 00 00 85 43 00 08 08 04 00 14 00 00 "
                         "00 00 00 00 00 0c 11 01 26 26 26 26 00 00 00 01"));
    // ScanAdd has no byte in the entry; it lives only as bit 0 of the scan bitmap, next to the
    // in-use bit at 0x4040.
    EXPECT_EQ(RadioImage[0x4000], 1);
    EXPECT_EQ(RadioImage[0x4040], 1);

    // Emptying the table first shows that the read rebuilds every field from the image alone.
    ChannelTable = ChannelTableArray{};
    GetCommDataByFrequency();
    const ChannelRecord* back = FindChannel(1);
    ASSERT_NE(back, nullptr);
    // The read adds back the leading 0 that the eight stored digits leave out.
    EXPECT_EQ(back->RxFreq.text(), "043850000");
    EXPECT_EQ(back->TxFreq.text(), "043850000");
    EXPECT_EQ(back->ScanAdd, 1);
    EXPECT_EQ(back->Bandwidth, 2);
    EXPECT_EQ(back->TxPower, 2);
    EXPECT_EQ(back->ToneType1, 1);
    EXPECT_EQ(back->CtcssIndex1, 20);
    EXPECT_EQ(back->RogerPattern, 1);
    // The raw seven-byte name reads back with a NUL after the last character and spaces filling
    // the rest.
    EXPECT_EQ(back->ChannelName.raw(), QByteArray("CH1\0   ", 7));
}

TEST_F(CodecTest, ChannelFieldsBothWays)
{
    // Each row sets fields of channel 2, expects bytes of its entry, and what
    // the fields read back as.
    struct Case {
        const char* what;
        void (*set)(ChannelRecord&);
        // This is the offset of the first expected byte inside channel 2's entry, which starts at
        // 0x20.
        int byte;
        QByteArray bytes;
        bool (*readBack)(const ChannelRecord&);
    };
    // The offset direction codes are swapped: minus (1) is stored as 2 and plus (2) as 1. A
    // nine-bit DCS code keeps its low byte in byte 15 (code 1) or 14 (code 2). Its bit 8 goes to
    // byte 10 as 0x20 for code 1, or to byte 9 next to DcsInvert2 for code 2, and the read sets
    // the matching DcsHigh flag. OffsetFreq goes big-endian into bytes 16-18, so 500000 is 07 A1
    // 20. Characters outside the set, such as lowercase a, become 0x26 and read back as a space.
    const Case cases[] = {
        {"offset minus", [](ChannelRecord& r) { r.OffsetDir = 1; }, 10, QByteArray("\x02", 1),
         [](const ChannelRecord& r) { return r.OffsetDir == 1; }},
        {"offset plus", [](ChannelRecord& r) { r.OffsetDir = 2; }, 10, QByteArray("\x01", 1),
         [](const ChannelRecord& r) { return r.OffsetDir == 2; }},
        {"DCS 1 with bit 8", [](ChannelRecord& r) { r.DcsCode1 = 0x1A5; }, 10, QByteArray("\x20\x00\x00\x00\x00\xA5", 6),
         [](const ChannelRecord& r) { return r.DcsCode1 == 0x1A5 && r.DcsHigh1 == 1; }},
        {"DCS 2 with bit 8", [](ChannelRecord& r) { r.DcsCode2 = 0x1FF; r.DcsInvert2 = 1; }, 9,
         QByteArray("\x30\x00\x00\x00\x00\xFF", 6),
         [](const ChannelRecord& r) { return r.DcsCode2 == 0x1FF && r.DcsHigh2 == 1 && r.DcsInvert2 == 1; }},
        {"offset 5 MHz", [](ChannelRecord& r) { r.OffsetFreq = 500000; }, 16, QByteArray("\x07\xA1\x20", 3),
         [](const ChannelRecord& r) { return r.OffsetFreq == 500000; }},
        {"name AB", [](ChannelRecord& r) { r.ChannelName = "AB"; }, 21, QByteArray("\x0A\x0B\x26\x26\x26\x26\x26", 7),
         [](const ChannelRecord& r) { return r.ChannelName.raw() == QByteArray("AB\0    ", 7); }},
        {"name with other characters", [](ChannelRecord& r) { r.ChannelName = "a:-Z 9"; }, 21,
         QByteArray("\x26\x24\x25\x23\x26\x09\x26", 7),
         [](const ChannelRecord& r) { return r.ChannelName.raw() == QByteArray(" :-Z 9\0", 7); }},
        {"packed flags", [](ChannelRecord& r) { r.TxInhibit = 1; r.Reverse = 1; r.PttIdDecode = 1; r.Compander = 1; r.TalkAround = 1; r.DcsInvert1 = 1; },
         9, QByteArray("\x43\xD0", 2),
         [](const ChannelRecord& r) { return r.TxInhibit && r.Reverse && r.PttIdDecode && r.Compander && r.TalkAround && r.DcsInvert1; }},
        {"tone types and DTMF code", [](ChannelRecord& r) { r.ToneType2 = 2; r.ToneType1 = 3; r.DtmfCodeNo = 15; }, 11,
         QByteArray("\xFE", 1),
         [](const ChannelRecord& r) { return r.ToneType2 == 2 && r.ToneType1 == 3 && r.DtmfCodeNo == 15; }},
        {"PTT-ID nibbles and tail bytes",
         [](ChannelRecord& r) { r.BusyLock = 2; r.DtmfPttId = 3; r.FiveTonePttId = 12; r.SquelchMode = 4; r.RogerPattern = 8; },
         28, QByteArray("\x02\xC3\x04\x08", 4),
         [](const ChannelRecord& r) { return r.BusyLock == 2 && r.DtmfPttId == 3 && r.FiveTonePttId == 12 && r.SquelchMode == 4 && r.RogerPattern == 8; }},
        {"codes", [](ChannelRecord& r) { r.CallTonePattern = 7; r.TwoToneCodeNo = 31; r.FiveToneCodeNo = 99; }, 8,
         QByteArray("\x07", 1),
         [](const ChannelRecord& r) { return r.CallTonePattern == 7 && r.TwoToneCodeNo == 31 && r.FiveToneCodeNo == 99; }},
        {"no transmit frequency", [](ChannelRecord& r) { r.TxFreq = "FFFFFFFFF"; }, 4, QByteArray("\xFF\xFF\xFF\xFF", 4),
         [](const ChannelRecord& r) { return r.TxFreq.text() == "043850000"; }},
        {"split frequencies", [](ChannelRecord& r) { r.RxFreq = "014452500"; r.TxFreq = "173997500"; }, 0,
         QByteArray("\x00\x25\x45\x14\x00\x75\x99\x73", 8),
         [](const ChannelRecord& r) { return r.RxFreq.text() == "014452500" && r.TxFreq.text() == "073997500"; }},
    };
    // Byte 11 packs DtmfCodeNo<<4 | ToneType1<<2 | ToneType2, so 15, 3, 2 give 0xFE. Byte 29 holds
    // FiveTonePttId in its high nibble and DtmfPttId in its low one (0xC3). A transmit text of
    // FFFFFFFFF is written as FF bytes and reads back equal to receive. A ninth leading digit is
    // not stored, so 173997500 reads back as 073997500.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // TEST_F runs SetUp once per test, so each row calls it again to start from an empty table
        // and a cleared image.
        SetUp();
        ChannelRecord ch = Channel(2);
        c.set(ch);
        SetTable({ch});
        SetCommDataByFrequency();
        ASSERT_TRUE(WriteDataOk);
        // Comparing hex text makes a failure print readable bytes.
        EXPECT_EQ(Image(0x20 + c.byte, int(c.bytes.size())).toHex(' '), c.bytes.toHex(' '));
        ChannelTable = ChannelTableArray{};
        GetCommDataByFrequency();
        const ChannelRecord* back = FindChannel(2);
        ASSERT_NE(back, nullptr);
        EXPECT_TRUE(c.readBack(*back));
    }
}

// A channel (or the VFO) that transmits on its receive frequency goes without
// a transmit frequency where that frequency lies outside the band's transmit
// limits, and reads back as it was read before. Every other channel sends its
// transmit frequency. VHF band 0 transmits on 144 to 145.9975 MHz, band 3 on
// 144 to 147.9975 MHz; both receive on 136 to 173.9975 MHz.
TEST_F(CodecTest, TransmittingOnTheReceiveFrequencyOutsideTheTransmitRangeGoesAsNone)
{
    struct Case {
        const char* what;
        int band;
        int number;
        const char* rx;
        const char* tx;
        int inhibit;
        const char* txBytes;  // of the entry
        const char* readTx;   // what the transmit frequency reads back as
    };
    // For band 0, 144.00000 and 145.99750 are the edge values still sent, while 143.99990 and
    // 145.99760 go as FF. With equal frequencies, an inhibited channel also goes as none. A
    // channel whose own transmit frequency differs sends it whatever the band, inhibited or not.
    const Case cases[] = {
        {"receive-only", 0, 1, "016255000", "FFFFFFFFF", 0, "ffffffff", "016255000"},
        {"read back from a receive-only one", 0, 1, "016255000", "016255000", 0, "ffffffff", "016255000"},
        {"blank transmit field", 0, 1, "016255000", "", 0, "ffffffff", "016255000"},
        {"equal, outside band 0", 0, 1, "014652000", "014652000", 0, "ffffffff", "014652000"},
        {"equal, inside band 3", 3, 1, "014652000", "014652000", 0, "00206514", "014652000"},
        {"equal at the low limit", 0, 1, "014400000", "014400000", 0, "00004014", "014400000"},
        {"equal just below it", 0, 1, "014399990", "014399990", 0, "ffffffff", "014399990"},
        {"equal at the high limit", 0, 1, "014599750", "014599750", 0, "50975914", "014599750"},
        {"equal just above it", 0, 1, "014599760", "014599760", 0, "ffffffff", "014599760"},
        {"inhibited, equal", 0, 1, "016255000", "016255000", 1, "ffffffff", "016255000"},
        {"inhibited, its own outside", 0, 1, "015000000", "015050000", 1, "00000515", "015050000"},
        {"its own outside (refused before a write)", 0, 1, "014550000", "016255000", 0, "00502516", "016255000"},
        {"the VFO receive-only", 0, 513, "016240000", "016240000", 0, "ffffffff", "016240000"},
        {"the VFO simplex inside", 0, 513, "014550000", "014550000", 0, "00005514", "014550000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ", band " + std::to_string(c.band));
        // Band numbers and limits depend on the build, so VHF is selected before SetUp takes its
        // default band from it.
        SelectVariant(VhfVariant());
        SetUp();
        // Sets the band that decides the transmit limits and parses those limits again.
        BandIndex = c.band;
        BandText = BandTextOf(c.band);
        ASSERT_TRUE(ParseBandRange());
        ChannelRecord ch = Channel(c.number, c.rx, c.tx);
        ch.TxInhibit = qint16(c.inhibit);
        // This copy shows that the write changes only the image: the record keeps its frequencies
        // even when the entry says none.
        const ChannelRecord kept = ch;
        SetTable({ch});
        SetCommDataByFrequency();
        ASSERT_TRUE(WriteDataOk);
        // Channel n's entry is at (n-1)*32 and the VFO's at 0x4080. For example, channel 1 checks
        // bytes 4-7 and the VFO checks 0x4084-0x4087.
        const qint32 entry = c.number == 513 ? 0x4080 : (c.number - 1) * 32;
        EXPECT_EQ(Image(entry + 4, 4).toHex(), QByteArray(c.txBytes));
        EXPECT_EQ(ChannelTable[0].RxFreq, kept.RxFreq) << "the data on the computer stay";
        EXPECT_EQ(ChannelTable[0].TxFreq, kept.TxFreq);

        ChannelTable = ChannelTableArray{};
        GetCommDataByFrequency();
        const ChannelRecord* back = FindChannel(c.number);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->RxFreq.text(), QLatin1String(c.rx));
        // An FF transmit field reads back as the receive frequency, which is why every row with
        // ffffffff expects rx.
        EXPECT_EQ(back->TxFreq.text(), QLatin1String(c.readTx));
        EXPECT_EQ(back->TxInhibit, c.inhibit);
    }
    SelectVariant(UhfVariant());
}

TEST_F(CodecTest, ByteDecodingRules)
{
    // Direction code 3 reads as no offset; power bits 3 read as 2.
    SetImage(0x4040, QByteArray("\x01", 1));
    // Entry bytes 9 and 10 are 80 0F. Byte 10's low two bits are 3 and so are its bits 2-3, while
    // byte 9's bit 7 is kept in SpareBit7 instead of being lost.
    SetImage(0x0000, QByteArray("\x00\x00\x85\x43\x00\x00\x85\x43\x00\x80\x0F", 11));
    GetCommDataByFrequency();
    const ChannelRecord* ch = FindChannel(1);
    ASSERT_NE(ch, nullptr);
    EXPECT_EQ(ch->OffsetDir, 0);
    EXPECT_EQ(ch->TxPower, 2);
    EXPECT_EQ(ch->SpareBit7, 1);
}

TEST_F(CodecTest, BitmapsAndEntryPlaces)
{
    ChannelRecord nine = Channel(9);
    nine.ScanAdd = 1;
    // The VFO carries ScanAdd 1 on input but has no bitmap bit, so it reads back with scan off.
    ChannelRecord vfo = Channel(513, "044500000", "044500000");
    vfo.ScanAdd = 1;
    ChannelRecord ten = Channel(10);  // in use, scan off
    // The VFO comes first on input, but the read below puts it last.
    SetTable({vfo, nine, ten});
    SetCommDataByFrequency();
    // Channels 9 and 10 are bits 0 and 1 of byte (9-1)/8 = 1 in each bitmap. In use gives 0x03;
    // only channel 9 scans, which gives 0x01.
    EXPECT_EQ(RadioImage[0x4041], 0x03);
    EXPECT_EQ(RadioImage[0x4001], 0x01);
    // Channel 9's entry is at (9-1)*32 = 0x100.
    EXPECT_EQ(Image(0x0100, 4).toHex(), "00008543");
    EXPECT_EQ(Image(0x4080, 4).toHex(), "00005044");
    // The VFO has no bitmap bits, so nothing outside channels 9 and 10 is set.
    for (int i = 0; i < 0x40; ++i) {
        if (i != 1) {
            EXPECT_EQ(RadioImage[size_t(0x4000 + i)], 0) << i;
            EXPECT_EQ(RadioImage[size_t(0x4040 + i)], 0) << i;
        }
    }

    ChannelTable = ChannelTableArray{};
    GetCommDataByFrequency();
    ASSERT_EQ(RadioData.ChannelCount, 3);
    EXPECT_EQ(ChannelTable[0].ChannelNo, 9);
    EXPECT_EQ(ChannelTable[1].ChannelNo, 10);
    EXPECT_EQ(ChannelTable[1].ScanAdd, 0);
    EXPECT_EQ(ChannelTable[2].ChannelNo, 513);  // the VFO comes last after a read
    EXPECT_EQ(ChannelTable[2].ScanAdd, 0);
    EXPECT_EQ(ChannelTable[2].RxFreq.text(), "044500000");
}

TEST_F(CodecTest, OnlyTheVfoEncodesOneEntryAndNoBits)
{
    SetTable({Channel(513)});
    SetCommDataByFrequency();
    EXPECT_EQ(Image(0x4080, 4).toHex(), "00008543");
    // Neither bitmap gets a bit and channel 1's entry stays zero, so the VFO never occupies a
    // channel slot.
    EXPECT_EQ(Image(0x4000, 0x80), QByteArray(0x80, '\0'));
    EXPECT_EQ(Image(0x0000, 32), QByteArray(32, '\0'));
}

TEST_F(CodecTest, ReadDropsEntriesWithoutReceiveFrequency)
{
    SetImage(0x4040, QByteArray("\x03", 1));                      // channels 1 and 2 in use
    SetImage(0x0000, QByteArray("\xFF\xFF\xFF\xFF", 4));         // no frequency
    SetImage(0x0020, QByteArray("\x00\x00\x8A\x43", 4));         // not decimal
    SetImage(0x4080, QByteArray("\x00\x00\x85\x43", 4));
    GetCommDataByFrequency();
    // Both channel entries are dropped even though their in-use bits are set, which leaves only
    // the VFO.
    ASSERT_EQ(RadioData.ChannelCount, 1);
    EXPECT_EQ(ChannelTable[0].ChannelNo, 513);
}

TEST_F(CodecTest, UndecodableVfoEntryGivesTheDefaultVfo)
{
    // The VFO's entry of a blank radio: its frequency bytes are FF.
    struct Case { const Variant& variant; int band; const char* freq; const char* bytes; };
    // The default VFO frequency follows the selected build and band; the bytes are that
    // frequency's BCD entry.
    const Case cases[] = {
        {UhfVariant(), 2, "044500000", "00005044"},
        {UhfVariant(), 0, "041500000", "00005041"},
        {VhfVariant(), 1, "014450000", "00004514"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.freq);
        SelectVariant(c.variant);
        SetUp();
        BandIndex = c.band;
        BandText = CurrentVariant().bandTexts.at(c.band);
        ASSERT_TRUE(ParseBandRange());
        // All-FF bytes give the VFO entry no decodable receive frequency.
        SetImage(0x4080, QByteArray(32, '\xFF'));
        SetImage(0x4040, QByteArray("\x01", 1));
        SetImage(0x0000, QByteArray("\x00\x00\x85\x43", 4));
        ChannelTable[1].Scrambler = 5;  // slot contents a read does not carry
        GetCommDataByFrequency();
        // The read gives two records: channel 1 from the valid entry at 0, then the substituted
        // VFO.
        ASSERT_EQ(RadioData.ChannelCount, 2);
        const ChannelRecord& vfo = ChannelTable[1];
        EXPECT_EQ(vfo.ChannelNo, 513);
        EXPECT_EQ(vfo.ChannelUsed, 1);
        EXPECT_EQ(vfo.RxFreq.text(), c.freq);
        EXPECT_EQ(vfo.TxFreq.text(), c.freq);
        EXPECT_EQ(vfo.Bandwidth, 2);
        EXPECT_EQ(vfo.ScanAdd, 0);
        EXPECT_EQ(ChannelTable[0].ChannelNo, 1);  // the decoded channel stays
        // A later write sends that VFO, not 0 Hz.
        ClearRadioImage();
        // The image is cleared before writing again, so the bytes checked can come only from the
        // substituted record.
        SetCommDataByFrequency();
        EXPECT_EQ(Image(0x4080, 4).toHex(), c.bytes);
        EXPECT_TRUE(WriteDataOk);
    }
    SelectVariant(UhfVariant());
}

TEST_F(CodecTest, FmPresetsBothWays)
{
    // The fields are number, in use, frequency text and scan.
    RadioData.FmChannelTable[0] = {1, 1, "00875000", 1};
    RadioData.FmChannelTable[1] = {2, 1, "01080099", 0};  // the last two digits have no place
    RadioData.FmChannelTable[2] = {3, 0, "", 1};           // unused presets are encoded too
    RadioData.FmChannelTable[98] = {99, 1, "00760000", 1};
    RadioData.FmChannelTable[99] = {100, 1, "01000000", 1};  // the FM VFO
    for (int k = 3; k < 98; ++k)
        RadioData.FmChannelTable[size_t(k)] = {qint16(k + 1), 0, "00000000", 0};
    SetCommDataByFrequency();
    ASSERT_TRUE(WriteDataOk);
    // Each preset takes four bytes. The first six digits go into three packed-BCD bytes, low pair
    // first, and the fourth byte is 00. So 00875000 becomes 50 87 00, 01080099 loses its 99, and
    // the unused preset's empty text becomes FF FF FF.
    EXPECT_EQ(Image(0x5900, 12).toHex(' '), "50 87 00 00 00 08 01 00 ff ff ff 00");
    EXPECT_EQ(Image(0x5900 + 4 * 98, 3).toHex(' '), "00 76 00");
    // The FM VFO uses preset 99's slot, 0x5900 + 4*99 = 0x5A8C.
    EXPECT_EQ(Image(0x5A8C, 3).toHex(' '), "00 00 01");
    // Preset bitmaps are 0x5A90 (in use) and 0x5AD0 (scan). Presets 0 and 1 in use give 0x03; scan
    // on presets 0 and 2 gives 0x05, although preset 2 is unused.
    EXPECT_EQ(RadioImage[0x5A90], 0x03);
    EXPECT_EQ(RadioImage[0x5AD0], 0x05);
    // Preset 98 is bit 98 % 8 = 2 of byte 98 / 8 = 12.
    EXPECT_EQ(RadioImage[0x5A9C], 0x04);  // preset 98
    EXPECT_EQ(RadioImage[0x5ADC], 0x04);

    RadioData.FmChannelTable = {};
    GetCommDataByFrequency();
    const auto& fm = RadioData.FmChannelTable;
    EXPECT_EQ(fm[0].FmFreq.text(), "00875000");
    EXPECT_EQ(fm[0].FmChannelUsed, 1);
    EXPECT_EQ(fm[0].FmScanAdd, 1);
    EXPECT_EQ(fm[0].FmChannelNo, 1);
    EXPECT_EQ(fm[1].FmFreq.text(), "01080000");
    EXPECT_EQ(fm[1].FmScanAdd, 0);
    EXPECT_EQ(fm[98].FmFreq.text(), "00760000");
    EXPECT_EQ(fm[99].FmFreq.text(), "01000000");
    EXPECT_EQ(fm[99].FmChannelUsed, 1);
    EXPECT_EQ(fm[99].FmScanAdd, 1);
    EXPECT_EQ(fm[99].FmChannelNo, 100);
}

TEST_F(CodecTest, FmDecodingOfTheTwoBuilds)
{
    // Preset 0: valid bytes, in-use bit 0. Preset 1: in use, bytes not decimal.
    struct Case { const Variant& variant; const char* text0; int number0; const char* text1; };
    const Case cases[] = {
        {UhfVariant(), "12345678", 7, "FFFFFFFF"},  // an unused preset keeps number and text
        {VhfVariant(), "00875000", 1, "FFFFFFFF"},  // every preset is decoded
    };
    for (const Case& c : cases) {
        SelectVariant(c.variant);
        SetUp();
        // Preset 0 holds valid bytes 50 87 00, and preset 1 holds 00 A0 00, whose A is no decimal
        // digit.
        SetImage(0x5900, QByteArray("\x50\x87\x00\x00\x00\xA0\x00", 7));
        SetImage(0x5A90, QByteArray("\x02", 1));
        SetImage(0x5AD0, QByteArray("\x00", 1));
        // These prefilled values show which fields the read overwrites and which it leaves.
        RadioData.FmChannelTable[0] = {7, 1, "12345678", 0};
        RadioData.FmChannelTable[1] = {8, 1, "00900000", 0};
        GetCommDataByFrequency();
        const auto& fm = RadioData.FmChannelTable;
        EXPECT_EQ(fm[0].FmChannelUsed, 0) << c.variant.modelCode.toStdString();
        EXPECT_EQ(fm[0].FmScanAdd, 1);
        EXPECT_EQ(fm[0].FmFreq.text(), c.text0);
        EXPECT_EQ(fm[0].FmChannelNo, c.number0);
        EXPECT_EQ(fm[1].FmChannelUsed, 0);
        EXPECT_EQ(fm[1].FmScanAdd, 1);
        EXPECT_EQ(fm[1].FmFreq.text(), c.text1);
        // The number is set from the slot index (k + 1) in both builds, while the undecodable text
        // becomes FFFFFFFF.
        EXPECT_EQ(fm[1].FmChannelNo, 2);
    }
    SelectVariant(UhfVariant());
}
