// Byte layout of the records in a data file: sizes, field offsets, byte
// order, and that reading then writing gives back the same bytes.

#include "data/recordio.h"
#include "support/testenv.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <functional>
#include <memory>

namespace {

// Both halves of a data file in one object: DataFileBytes writes the data record and then the
// channels, and ParseDataFileBytes fills both. Tests allocate it with make_unique, which keeps the
// channel table off the stack.
struct FileImage {
    RadioDataRecord data;
    ChannelTableArray channels;
};

TEST(RecordIo, RecordSizesMatchTheFileLayout)
{
    // These are the serialized size of each record. The offset constants below are sums of them,
    // for example Sig + 531 + 568 gives the FiveToneRecord base.
    EXPECT_EQ(RecordToBytes(DtmfRecord()).size(), 531);
    EXPECT_EQ(RecordToBytes(TwoToneRecord()).size(), 568);
    EXPECT_EQ(RecordToBytes(FiveToneRecord()).size(), 5607);
    EXPECT_EQ(RecordToBytes(OptionRecord()).size(), 81);
    EXPECT_EQ(RecordToBytes(ScanRecord()).size(), 18);
    EXPECT_EQ(RecordToBytes(AlertRecord()).size(), 12);
    EXPECT_EQ(RecordToBytes(SignallingRecord()).size(), 6817);
    EXPECT_EQ(RecordToBytes(FmChannelRecord()).size(), 14);
    EXPECT_EQ(RecordToBytes(CommBookEntry()).size(), 14);
    EXPECT_EQ(RecordToBytes(RogerBeepPattern()).size(), 60);
    EXPECT_EQ(RecordToBytes(ChannelRecord()).size(), 116);
    // The whole data record is 10507 bytes, and channel record 0 starts right after it (Chan). The
    // channel part is 70015 − 10507 = 59508 = 513 × 116 bytes, so the file holds 513 channel
    // records.
    auto img = std::make_unique<FileImage>();
    EXPECT_EQ(RecordToBytes(img->data).size(), 10507);
    EXPECT_EQ(DataFileBytes(img->data, img->channels).size(), 70015);
}

// One field set to a marked value and where its bytes must land in a data
// file (offset from the start of the file).
struct FieldCase {
    const char* name;
    // Changes one field of a fresh image. The expected bytes then show how that field is encoded:
    // padding, byte order and sign.
    std::function<void(FileImage&)> set;
    int offset;
    QByteArray bytes;
};

// Builds raw bytes from small ints. char(x) keeps only the low 8 bits, so 0xFE and 255 each give
// one byte.
QByteArray B(std::initializer_list<int> v)
{
    QByteArray b;
    for (int x : v)
        b.append(char(x));
    return b;
}

// Sig = 14 comes after the 8-byte model, the 2-byte band and the 4-byte version at offsets 0, 8
// and 10. Each later base adds record sizes checked above: TwoT skips the 531-byte DTMF record,
// FiveT also the 568-byte 2-tone record, and Opt also the 5607-byte 5-tone record. The scan and
// alert records then sit at Sig + 6787 and Sig + 6805.
constexpr int Sig = 14;              // SignallingRecord in the file
constexpr int TwoT = Sig + 531;      // TwoToneRecord
constexpr int FiveT = Sig + 1099;    // FiveToneRecord
constexpr int Opt = Sig + 6706;      // OptionRecord
// 6831 + 2 + 2 + 100 × 14 + 128 × 14 + 8 × 60 = 10507. So ChannelCount, the reserved word, the FM
// table, the comm book and the roger patterns fill the space before the channel table.
constexpr int Chan = 10507;          // ChannelTable record 0

TEST(RecordIo, FieldsLandAtTheirFileOffsets)
{
    // Traced encodings: text fields are padded with spaces to their width ("ZR512H" fills 8
    // bytes). Plain words are low byte first (0x0102 → 2,1; 511 → 0xFF,1; -2 → 0xFE,0xFF). The
    // 2-tone decode words are high byte first (3217 = 0x0C91 → 0x0C,0x91), while ToneD is low byte
    // first (20438 = 0x4FD6 → 0xD6,0x4F). OffsetFreq is a 4-byte little-endian signed value
    // (-500000 = 0xFFF85EE0 → E0,5E,F8,FF).
    const std::vector<FieldCase> cases = {
        {"DataModel", [](FileImage& f) { f.data.DataModel = "ZR512H"; }, 0, "ZR512H  "},
        {"DataBand", [](FileImage& f) { f.data.DataBand = 0x0102; }, 8, B({2, 1})},
        {"DataVersion", [](FileImage& f) { f.data.DataVersion = "V100"; }, 10, "V100"},
        {"Dtmf M3 text", [](FileImage& f) { f.data.Signalling.Dtmf.Codes[2].Text = "12"; }, Sig + 52, "12" + QByteArray(22, ' ')},
        {"Dtmf M16 length", [](FileImage& f) { f.data.Signalling.Dtmf.Codes[15].Length = 7; }, Sig + 414, B({7, 0})},
        {"Dtmf kill length", [](FileImage& f) { f.data.Signalling.Dtmf.KillCode.Length = 3; }, Sig + 482, B({3, 0})},
        {"Dtmf AniOn", [](FileImage& f) { f.data.Signalling.Dtmf.AniOn = 1; }, Sig + 500, B({1, 0})},
        {"Dtmf OwnId", [](FileImage& f) { f.data.Signalling.Dtmf.OwnId = "123"; }, Sig + 508, "123  "},
        {"Dtmf Separator", [](FileImage& f) { f.data.Signalling.Dtmf.Separator = 14; }, Sig + 513, B({14, 0})},
        {"Dtmf SideTone", [](FileImage& f) { f.data.Signalling.Dtmf.SideTone = -2; }, Sig + 529, B({0xFE, 0xFF})},
        {"2-tone decode word", [](FileImage& f) { SetWordHighFirst(f.data.Signalling.TwoTone.DecodeToneWord1, 3217); }, TwoT, B({0x0C, 0x91})},
        {"2-tone timer word 2", [](FileImage& f) { SetWordHighFirst(f.data.Signalling.TwoTone.DecodeTimerWord2, 5172); }, TwoT + 7, B({0x14, 0x34})},
        {"2-tone tone D", [](FileImage& f) { SetWordLowFirst(f.data.Signalling.TwoTone.ToneD, 20438); }, TwoT + 18, B({0xD6, 0x4F})},
        {"2-tone setting 3", [](FileImage& f) { f.data.Signalling.TwoTone.EncodeSetting3 = 9; }, TwoT + 23, B({9})},
        {"2-tone entry 2 flag", [](FileImage& f) { f.data.Signalling.TwoTone.Entries[1].EmptyFlag = 1; }, TwoT + 24 + 17, B({1, 0})},
        {"2-tone entry 32 name", [](FileImage& f) { f.data.Signalling.TwoTone.Entries[31].EntryName = "LAST"; }, TwoT + 24 + 31 * 17 + 10, "LAST   "},
        {"5-tone OwnId", [](FileImage& f) { f.data.Signalling.FiveTone.OwnId = "12345"; }, FiveT + 5, "12345 "},
        {"5-tone AniSeparator", [](FileImage& f) { f.data.Signalling.FiveTone.AniSeparator = 13; }, FiveT + 23, B({13, 0})},
        {"5-tone info 8 name", [](FileImage& f) { f.data.Signalling.FiveTone.InfoCodes[7].Name = "INFO"; }, FiveT + 25 + 7 * 22 + 15, "INFO   "},
        {"5-tone PTT-ID end length", [](FileImage& f) { f.data.Signalling.FiveTone.PttIdEnd.CodeLength = 4; }, FiveT + 254 + 4, B({4})},
        {"5-tone entry 100 name", [](FileImage& f) { f.data.Signalling.FiveTone.Entries[99].Name = "Z"; }, FiveT + 307 + 99 * 53 + 46, "Z      "},
        {"EarphoneVolume", [](FileImage& f) { f.data.Signalling.Options.EarphoneVolume = 36; }, Opt + 30, B({36, 0})},
        {"PowerOnPassword", [](FileImage& f) { f.data.Signalling.Options.PowerOnPassword = "123"; }, Opt + 32, "123  "},
        {"FmMonitor", [](FileImage& f) { f.data.Signalling.Options.FmMonitor = 1; }, Opt + 37, B({1, 0})},
        {"Group3ChannelIndex", [](FileImage& f) { f.data.Signalling.Options.Group3ChannelIndex = 511; }, Opt + 59, B({0xFF, 1})},
        {"PowerOnMessage", [](FileImage& f) { f.data.Signalling.Options.PowerOnMessage = "HELLO"; }, Opt + 73, "HELLO   "},
        {"Scan LookBackTimeA", [](FileImage& f) { f.data.Signalling.Scan.LookBackTimeA = 20; }, Sig + 6787 + 3, B({20})},
        {"Scan Priority2Group3", [](FileImage& f) { f.data.Signalling.Scan.Priority2Group3 = 1; }, Sig + 6787 + 17, B({1})},
        {"Alert LoneWorkTime", [](FileImage& f) { f.data.Signalling.Alert.LoneWorkTime = 5; }, Sig + 6805 + 11, B({5})},
        {"ChannelCount", [](FileImage& f) { f.data.ChannelCount = 513; }, 6831, B({1, 2})},
        {"RadioDataReserved", [](FileImage& f) { f.data.RadioDataReserved = 7; }, 6833, B({7, 0})},
        {"FM VFO number", [](FileImage& f) { f.data.FmChannelTable[99].FmChannelNo = 100; }, 6835 + 99 * 14, B({100, 0})},
        {"FM VFO freq", [](FileImage& f) { f.data.FmChannelTable[99].FmFreq = "01000000"; }, 6835 + 99 * 14 + 4, "01000000"},
        {"Book 128 name", [](FileImage& f) { f.data.CommBook[127].BookName = "ABC"; }, 8235 + 127 * 14 + 7, "ABC    "},
        {"Roger 8 interval", [](FileImage& f) { f.data.RogerBeepTable[7].RepeatInterval = 3; }, 10027 + 7 * 60 + 58, B({3, 0})},
        {"Roger 1 tone 14", [](FileImage& f) { f.data.RogerBeepTable[0].Tones[13].Duration = 4; }, 10027 + 13 * 4 + 2, B({4, 0})},
        {"VFO number", [](FileImage& f) { f.channels[0].ChannelNo = 513; }, Chan, B({1, 2})},
        {"RxFreq", [](FileImage& f) { f.channels[0].RxFreq = "044500000"; }, Chan + 6, "044500000"},
        {"OffsetFreq", [](FileImage& f) { f.channels[0].OffsetFreq = -500000; }, Chan + 24, B({0xE0, 0x5E, 0xF8, 0xFF})},
        {"ChannelName", [](FileImage& f) { f.channels[0].ChannelName = "AB"; }, Chan + 28, "AB     "},
        {"TxInhibit", [](FileImage& f) { f.channels[0].TxInhibit = 1; }, Chan + 35, B({1, 0})},
        {"RogerPattern", [](FileImage& f) { f.channels[0].RogerPattern = 8; }, Chan + 91, B({8, 0})},
        {"DisplayMode", [](FileImage& f) { f.channels[0].DisplayMode = 2; }, Chan + 107, B({2, 0})},
        {"ChannelReserved6", [](FileImage& f) { f.channels[0].ChannelReserved6 = 9; }, Chan + 109, B({9, 0})},
        {"PttIdCode", [](FileImage& f) { f.channels[0].PttIdCode = "00000"; }, Chan + 111, "00000"},
        {"last record", [](FileImage& f) { f.channels[512].PttIdCode = "12"; }, Chan + 512 * 116 + 111, "12   "},
    };
    for (const auto& c : cases) {
        // A fresh default image for each case keeps one case's field out of the next case's bytes.
        auto img = std::make_unique<FileImage>();
        // The default file is taken before the change, so the comparison below can catch any byte
        // outside the field's span that moved.
        const QByteArray before = DataFileBytes(img->data, img->channels);
        c.set(*img);
        const QByteArray after = DataFileBytes(img->data, img->channels);
        // ASSERT ends this case on a wrong size, because the offset checks would then compare
        // misplaced bytes.
        ASSERT_EQ(after.size(), DataFileSize) << c.name;
        EXPECT_EQ(after.mid(c.offset, c.bytes.size()), c.bytes) << c.name;
        // Nothing else moved.
        QByteArray expect = before;
        // Splices the expected bytes into the unchanged file. Equality with the new file shows the
        // field wrote exactly its span and nothing shifted.
        expect.replace(c.offset, c.bytes.size(), c.bytes);
        EXPECT_EQ(after, expect) << c.name;
    }
}

TEST(RecordIo, RandomFileReadsAndWritesBackByteIdentical)
{
    // A fixed seed gives the same 20 files on every run, so a failure can be reproduced.
    QRandomGenerator rng(12345);
    for (int round = 0; round < 20; ++round) {
        QByteArray file(DataFileSize, '\0');
        for (auto& b : file)
            b = char(rng.bounded(256));
        auto img = std::make_unique<FileImage>();
        // Random bytes of the right size must parse and write back unchanged. So no field may
        // normalize or drop a byte on read or on write, reserved fields included.
        ASSERT_TRUE(ParseDataFileBytes(file, img->data, img->channels));
        EXPECT_EQ(DataFileBytes(img->data, img->channels), file);
    }
}

TEST(RecordIo, WrongSizeIsRefusedAndLeavesRecordsAlone)
{
    auto img = std::make_unique<FileImage>();
    // Marker values set before the failed parses. They must survive every refused size.
    img->data.DataBand = 4;
    img->channels[3].ChannelNo = 9;
    // An empty file, one a byte short and one a byte long are all refused.
    for (int size : {0, DataFileSize - 1, DataFileSize + 1}) {
        EXPECT_FALSE(ParseDataFileBytes(QByteArray(size, '\x01'), img->data, img->channels));
        EXPECT_EQ(img->data.DataBand, 4);
        EXPECT_EQ(img->channels[3].ChannelNo, 9);
    }
    ChannelRecord ch;
    ch.ChannelNo = 5;
    // 115 is one byte short of a 116-byte channel record, and the record keeps its value when the
    // read fails.
    EXPECT_FALSE(RecordFromBytes(QByteArray(115, '\x01'), ch));
    EXPECT_EQ(ch.ChannelNo, 5);
}

TEST(FixedText, PadsCutsAndKeepsRawBytes)
{
    // A default FixedText is all NUL bytes, not spaces.
    FixedText<5> t;
    EXPECT_EQ(t.raw(), QByteArray(5, '\0'));
    t = QStringLiteral("AB");
    EXPECT_EQ(t.raw(), QByteArray("AB   "));
    // Longer input is cut to the width, five bytes here.
    t = QByteArray("ABCDEFG");
    EXPECT_EQ(t.raw(), QByteArray("ABCDE"));
    // setNulEmpty writes a NUL first byte followed by spaces. text() returns all five characters,
    // NUL included, rather than stopping at it.
    t.setNulEmpty();
    EXPECT_EQ(t.raw(), QByteArray("\0    ", 5));
    EXPECT_EQ(t.text(), QString::fromLatin1("\0    ", 5));
    // Bytes above 0x7F are stored as given and padded with spaces. text() turns each byte into one
    // character, so assigning its result back gives an equal value.
    const QByteArray high("\xB0\xA1\xFF", 3);
    t = high;
    EXPECT_EQ(t.raw(), high + "  ");
    FixedText<5> copy = t.text();  // text() keeps every byte
    EXPECT_EQ(copy, t);
}

}  // namespace
