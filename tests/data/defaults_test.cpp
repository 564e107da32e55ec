// File New and the default values: what NewData builds, what each default
// routine leaves alone, and the start-up data files byte by byte.

#include "datafixture.h"

#include "data/freqtext.h"
#include "data/modifiedcheck.h"

namespace {

using Defaults = DataTest;

// No Init files exist in the fixture's folder, so NewData is left with two channel records: table
// slot 0 numbered 513 and slot 1 numbered 1. Both get the same frequency text, the one the UHF
// band-2 row of the next test expects.
TEST_F(Defaults, NewDataWithoutInitFilesKeepsVfoAndChannelOne)
{
    NewData();
    EXPECT_EQ(RadioData.ChannelCount, 2);
    const ChannelRecord& vfo = ChannelTable[0];
    const ChannelRecord& ch1 = ChannelTable[1];
    EXPECT_EQ(vfo.ChannelNo, 513);
    EXPECT_EQ(ch1.ChannelNo, 1);
    for (const ChannelRecord* c : {&vfo, &ch1}) {
        EXPECT_EQ(c->RxFreq.text(), "044500000");
        EXPECT_EQ(c->TxFreq.text(), "044500000");
        EXPECT_EQ(c->Bandwidth, 2);
        EXPECT_EQ(c->TxPower, 2);
        EXPECT_EQ(c->ChannelUsed, 1);
        EXPECT_EQ(c->PttIdCode.text(), "00000");
    }
    // The two records share frequency, power and bandwidth but differ in CTCSS: only the VFO gets
    // index 20 on both tones, while channel 1 keeps 0.
    EXPECT_EQ(vfo.CtcssIndex1, 20);
    EXPECT_EQ(vfo.CtcssIndex2, 20);
    EXPECT_EQ(ch1.CtcssIndex1, 0);
    EXPECT_EQ(TrimFixedString(vfo.ChannelName.text()), "");
    // The fresh data count as the saved state, so IsDataChanged is false. An empty Script shows
    // that the missing Init files produced no message.
    EXPECT_TRUE(DataIsNew);
    EXPECT_EQ(DataFileName, "new.dat");
    EXPECT_EQ(BookFileName, "new.cb");
    EXPECT_FALSE(IsDataChanged());
    EXPECT_TRUE(Script().shown.isEmpty());
}

// Each case first calls StartAs to reset the records for its build. BandIndex and BandText are
// then set together, and the range is parsed before NewData. The VHF rows for bands 0, 1 and 4 all
// expect one value, while the UHF value changes with the band.
TEST_F(Defaults, VfoFrequencyFollowsBuildAndBand)
{
    struct Case { const Variant* v; int band; const char* stored; };
    const Case cases[] = {
        {&UhfVariant(), 0, "041500000"}, {&UhfVariant(), 1, "043500000"},
        {&UhfVariant(), 2, "044500000"}, {&UhfVariant(), 3, "042000000"},
        {&UhfVariant(), 4, "043500000"}, {&UhfVariant(), 5, "043500000"},
        {&VhfVariant(), 0, "014450000"}, {&VhfVariant(), 1, "014450000"},
        {&VhfVariant(), 4, "014450000"},
    };
    for (const Case& c : cases) {
        StartAs(*c.v);
        BandIndex = c.band;
        BandText = BandTextOf(c.band);
        ASSERT_TRUE(ParseBandRange());
        NewData();
        EXPECT_EQ(ChannelTable[0].RxFreq.text(), c.stored) << c.v->modelCode.toStdString() << c.band;
        EXPECT_EQ(ChannelTable[1].TxFreq.text(), c.stored) << c.v->modelCode.toStdString() << c.band;
    }
}

// Slots 0 to 98 are presets numbered from 0. Slot 99 is the FM VFO: it is numbered 100, not 99,
// and it is the only entry marked used.
TEST_F(Defaults, FmPresetsAndFmVfo)
{
    NewData();
    for (int i = 0; i < 99; ++i) {
        const FmChannelRecord& f = RadioData.FmChannelTable[size_t(i)];
        EXPECT_EQ(f.FmChannelNo, i);
        EXPECT_EQ(f.FmChannelUsed, 0);
        EXPECT_EQ(f.FmFreq.text(), "00000000");
        EXPECT_EQ(f.FmScanAdd, 1);
    }
    const FmChannelRecord& vfo = RadioData.FmChannelTable[99];
    EXPECT_EQ(vfo.FmChannelNo, 100);
    EXPECT_EQ(vfo.FmChannelUsed, 1);
    EXPECT_EQ(vfo.FmFreq.text(), "01000000");
}

// File New writes only the fields the defaults list: everything else keeps
// what the data held before.
TEST_F(Defaults, FieldsTheDefaultsDoNotListKeepTheirValues)
{
    // Every value here differs from its default, so any field NewData overwrites would show up
    // below.
    RadioData.DataModel = "OTHER";
    RadioData.DataBand = 4;
    RadioData.DataVersion = "V9";
    RadioData.RadioDataReserved = 77;
    RadioData.Signalling.TwoTone.Entries[5].EntryName = "PAIR5";
    RadioData.Signalling.FiveTone.InfoCodes[2].Name = "INFO3";
    RadioData.Signalling.FiveTone.Entries[40].Name = "CALL40";
    RadioData.Signalling.FiveTone.PttIdBegin.CodeLength = 9;
    RadioData.Signalling.FiveTone.PttIdEnd.Code = "12345";
    RadioData.RogerBeepTable[6].Tones[0].Freq = 123;  // pattern 7
    RadioData.RogerBeepTable[0].Tones[7].Freq = 99;   // pattern 1, tone 8
    RadioData.RogerBeepTable[3].Tones[5].Duration = 8;  // pattern 4, tone 6

    NewData();

    // The header is the build's again only because the start-up file's
    // loader makes the data the saved state.
    EXPECT_EQ(RadioData.DataModel.text(), "ZR512H  ");
    EXPECT_EQ(RadioData.DataBand, 2);
    // Untouched fixed-width texts come back padded with spaces to their field width, e.g. "PAIR5"
    // reads back as "PAIR5  ".
    EXPECT_EQ(RadioData.RadioDataReserved, 77);
    EXPECT_EQ(RadioData.Signalling.TwoTone.Entries[5].EntryName.text(), "PAIR5  ");
    EXPECT_EQ(RadioData.Signalling.FiveTone.InfoCodes[2].Name.text(), "INFO3  ");
    EXPECT_EQ(RadioData.Signalling.FiveTone.Entries[40].Name.text(), "CALL40 ");
    EXPECT_EQ(RadioData.Signalling.FiveTone.PttIdBegin.CodeLength, 9);
    // Only the trimmed text is compared, so the padding of this code field is not pinned.
    EXPECT_EQ(TrimFixedString(RadioData.Signalling.FiveTone.PttIdEnd.Code.text()), "12345");
    EXPECT_EQ(RadioData.RogerBeepTable[6].Tones[0].Freq, 123);
    EXPECT_EQ(RadioData.RogerBeepTable[0].Tones[7].Freq, 99);
    EXPECT_EQ(RadioData.RogerBeepTable[3].Tones[5].Duration, 8);
    // The listed fields did get their defaults.
    EXPECT_EQ(RadioData.Signalling.TwoTone.Entries[5].EmptyFlag, 1);
    EXPECT_EQ(RadioData.Signalling.FiveTone.Entries[40].ToneLength, 7);
    EXPECT_EQ(RadioData.RogerBeepTable[0].RepeatCount, 1);
    EXPECT_EQ(RadioData.RogerBeepTable[6].RepeatCount, 0);
}

// raw() exposes the stored bytes that text() and TrimFixedString hide. The own ID is "000", a NUL,
// then a space. Book names, the power-on message and the 5-tone own ID start with NUL, so they
// read back as empty.
TEST_F(Defaults, TextsThatReadBackEmptyOrTrimmed)
{
    NewData();
    const DtmfRecord& d = RadioData.Signalling.Dtmf;
    EXPECT_EQ(d.OwnId.raw(), QByteArray("000\0 ", 5));
    EXPECT_EQ(TrimFixedString(d.OwnId.text()), "000");
    EXPECT_EQ(d.Codes[0].Text.raw(), QByteArray(24, ' '));
    // A book entry's index equals its position, checked at the last entry, 127.
    EXPECT_EQ(RadioData.CommBook[127].BookIndex, 127);
    EXPECT_EQ(RadioData.CommBook[5].BookName.raw(), QByteArray("\0      ", 7));
    EXPECT_EQ(RadioData.Signalling.Options.PowerOnMessage.raw(), QByteArray("\0       ", 8));
    EXPECT_EQ(RadioData.Signalling.FiveTone.OwnId.raw(), QByteArray("\0     ", 6));
}

// Start-up's values that later editors read.
TEST_F(Defaults, StartupClearsEngineeringModeAndChannelNo)
{
    // Both values are set nonzero first, so zeros afterwards prove that InitStartupDefaults writes
    // them.
    EngineeringMode = 1;
    CurrentChannelNo = 7;
    InitStartupDefaults();
    EXPECT_EQ(EngineeringMode, 0);
    EXPECT_EQ(CurrentChannelNo, 0);
}

// The date drives two fields. 2026-12-03 gives the serial "20261203" followed by "00000001", and
// the month leads the manufacture code.
TEST_F(Defaults, EmbeddedInfoFromTheDate)
{
    InitEmbeddedInfoDefaults(QDate(2026, 12, 3));
    EXPECT_EQ(EmbeddedInfo.SerialNumber.text(), "2026120300000001");
    EXPECT_EQ(EmbeddedInfo.ManufactureCode.text(), "12-1-E-1");
    EXPECT_EQ(EmbeddedInfo.UserCode.text(), "001A");
    EXPECT_EQ(EmbeddedInfo.RfFirmwareVersion, "V1.00");
    EXPECT_EQ(EmbeddedInfo.LcdFirmwareVersion, "V1.00");
    EXPECT_EQ(TrimFixedString(EmbeddedInfo.Seller.text()), "");
    // The production date is only required to be non-empty; its format is not pinned.
    EXPECT_FALSE(TrimFixedString(EmbeddedInfo.ProductionDate.text()).isEmpty());
    InitEmbeddedInfoDefaults(QDate(2027, 1, 31));
    // January gives "01", so the month in the manufacture code is zero-padded to two digits.
    EXPECT_EQ(EmbeddedInfo.ManufactureCode.text(), "01-1-E-1");
}

// B builds a byte array from ints, each cut to one byte by char(). Two-byte values appear low byte
// first, e.g. B({2, 0}) for a ChannelCount of 2.
QByteArray B(std::initializer_list<int> v)
{
    QByteArray b;
    for (int x : v)
        b.append(char(x));
    return b;
}

// The start-up data files at the offsets that matter, for both builds.
TEST_F(Defaults, StartupDataFileBytes)
{
    // Offsets are written as a base plus a field offset, e.g. 14 + 502 = 516 for the DTMF send
    // time. Only the span mid(offset, size) is compared.
    struct Expect { int offset; QByteArray bytes; const char* what; };
    const QByteArray vfoVhfOffset = B({0, 0, 0, 0});  // the VFO lists no offset
    // These spans are the same for all three builds. The record sizes can be read off the strides:
    // 14 bytes per FM entry from 6835, 14 per book entry from 8235, 60 per roger pattern from
    // 10027, 53 per 5-tone entry and 116 per channel record from 10507.
    const std::vector<Expect> common = {
        {10, "V100", "DataVersion"},
        {14 + 502, B({1, 0}), "DTMF send time"},
        {14 + 504, B({3, 0}), "DTMF PTT-ID mode"},
        {14 + 508, QByteArray("000\0 ", 5), "DTMF own ID"},
        {14 + 513, B({14, 0, 10, 0}), "separator, group code"},
        {14 + 527, B({10, 0}), "DTMF pause"},
        {545, B({0x0C, 0x91, 0x24, 0x41, 0, 0x3A, 0x48, 0x14, 0x34, 0, 0, 0,
                 0x91, 0x0C, 0x41, 0x24, 0x79, 0x18, 0xD6, 0x4F, 5, 5, 10, 0}), "2-tone header"},
        {545 + 24, B({0, 0, 0x3A, 0x48, 0x14, 0x34, 0x0C, 0x91, 0x24, 0x41}), "2-tone entry 0"},
        {545 + 24 + 17, B({1, 0, 0, 0, 0, 0, 0, 0, 0, 0}), "2-tone entry 1"},
        {1113, B({0, 0, 0, 0, 7, 0, 32, 32, 32, 32, 32, 0, 20, 20, 10, 20, 0, 20, 0, 0, 0, 0, 0, 13, 0}), "5-tone settings"},
        {1113 + 307, B({1, 0, 0, 0, 0, 7}) + QByteArray(40, ' '), "5-tone entry 0"},
        {1113 + 307 + 99 * 53, B({1, 0, 0, 0, 0, 7}), "5-tone entry 99"},
        {6720 + 8, B({1, 0}), "speaker volume"},
        {6720 + 20, B({100, 0}), "tone burst"},
        {6720 + 30, B({1, 0}), "earphone volume"},
        {6720 + 39, B({4, 0}), "frequency step"},
        {6801, B({0, 0, 0, 20, 30, 31, 31, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 1}), "scan"},
        {6819, B({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 5}), "alarm"},
        {6831, B({2, 0}), "ChannelCount"},
        {6835 + 98 * 14, B({98, 0, 0, 0}) + "00000000" + B({1, 0}), "FM preset 98"},
        {6835 + 99 * 14, B({100, 0, 1, 0}) + "01000000" + B({1, 0}), "FM VFO"},
        {8235 + 127 * 14, B({127, 0, 0, ' ', ' ', ' ', ' ', 0}), "book 127"},
        {10027, B({210, 0, 10, 0, 0, 0, 10, 0}), "roger pattern 1"},
        {10027 + 56, B({1, 0, 0, 0}), "roger pattern 1 repeat"},
        {10027 + 4 * 60 + 56, B({1, 0, 0, 0}), "roger pattern 5 repeat"},
        {10027 + 5 * 60 + 56, B({0, 0, 0, 0}), "roger pattern 6 unset"},
        {10507, B({1, 2, 1, 0, 1, 0}), "VFO number, used, scan"},
        {10507 + 24, vfoVhfOffset, "VFO offset"},
        {10507 + 67, B({20, 0, 20, 0}), "VFO CTCSS"},
        {10507 + 111, "00000", "VFO PTT-ID code"},
        {10507 + 116, B({1, 0, 1, 0, 1, 0}), "channel 1 number, used, scan"},
        {10507 + 116 + 28, "       ", "channel 1 name"},
        {10507 + 116 + 67, B({0, 0, 0, 0}), "channel 1 CTCSS"},
        {10507 + 2 * 116, QByteArray(116 * 511, '\0'), "free records"},
    };
    // Only these fields depend on the build: the model text padded to 8 characters, the band, the
    // stored frequency and channel 1's offset. Only the VHF build has a nonzero offset there; the
    // VFO's offset is zero for every build.
    struct Build { const Variant* v; int band; const char* model; const char* freq; QByteArray ch1Offset; };
    const Build builds[] = {
        {&UhfVariant(), 0, "ZR512H  ", "041500000", B({0, 0, 0, 0})},
        {&UhfVariant(), 5, "ZR512H  ", "043500000", B({0, 0, 0, 0})},
        {&VhfVariant(), 3, "ZR512L  ", "014450000", B({0x60, 0xEA, 0, 0})},  // 600.00 kHz
    };
    for (const Build& b : builds) {
        // The file is generated in the fixture's own folder, not in Init, so it does not affect
        // NewData.
        const QString file = path(StartupDataFileName(*b.v, b.band));
        ASSERT_TRUE(GenerateStartupDataFile(*b.v, b.band, file));
        const QByteArray bytes = readFile(file);
        // 70015 is where the last checked span ends: 10507 + 2 × 116 = 10739, plus 511 free
        // records of 116 bytes (59276) gives 70015.
        ASSERT_EQ(bytes.size(), 70015);
        const std::string tag = StartupDataFileName(*b.v, b.band).toStdString();
        EXPECT_EQ(bytes.mid(0, 8), QByteArray(b.model)) << tag;
        // Bytes 8 and 9 hold the band as a two-byte value, e.g. band 5 is 05 00.
        EXPECT_EQ(bytes.mid(8, 2), B({b.band, 0})) << tag;
        // Six bytes into each channel record, the same 9-character frequency text appears twice,
        // filling the 18 bytes.
        EXPECT_EQ(bytes.mid(10507 + 6, 18), QByteArray(b.freq) + b.freq) << tag;
        EXPECT_EQ(bytes.mid(10507 + 116 + 6, 18), QByteArray(b.freq) + b.freq) << tag;
        EXPECT_EQ(bytes.mid(10507 + 116 + 24, 4), b.ch1Offset) << tag;
        for (const Expect& e : common)
            EXPECT_EQ(bytes.mid(e.offset, e.bytes.size()), e.bytes) << tag << ": " << e.what;
    }
}

// The files the build puts beside the programs.
TEST(StartupFiles, BuildFolderHoldsOneFilePerModelAndBand)
{
    // These files are read from the Init folder beside the test program, so this test needs the
    // build to have put them there. A missing file stops that case with its name.
    const QDir init(QCoreApplication::applicationDirPath() + QStringLiteral("/Init"));
    for (const Variant* v : {&UhfVariant(), &VhfVariant()}) {
        // There is one file per entry of the build's band list.
        for (int band = 0; band < v->bandTexts.size(); ++band) {
            QFile f(init.filePath(StartupDataFileName(*v, band)));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
            const QByteArray bytes = f.readAll();
            ASSERT_EQ(bytes.size(), 70015);
            // Only the first six bytes are compared with the model code; the two padding bytes are
            // not checked here.
            EXPECT_EQ(bytes.mid(0, 6), v->modelCode.toLatin1());
            // The quint8 cast keeps the byte from being sign-extended before it is compared with
            // the band.
            EXPECT_EQ(int(quint8(bytes[8])), band);
            EXPECT_EQ(bytes.mid(6831, 2), QByteArray("\x02\x00", 2));
        }
    }
}

}  // namespace
