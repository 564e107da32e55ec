/*
 * Checks the option, scan, roger-beep and factory test-area conversions. Each SetCommDataBy… call
 * writes fixed RadioImage addresses and its GetCommDataBy… partner reads them back into the
 * records. Options sit near 0x58C0, the power-on message at 0x40A0, memory indices at 0x5AA0, scan
 * settings at 0x47C0 and the roger-beep patterns from 0x5B00. TestArea moves to and from
 * TestValues only through SetCommData and GetCommData in factory mode.
 */
#include "codecfixture.h"

#include "data/recordio.h"

TEST_F(CodecTest, OptionsBothWays)
{
    OptionRecord& o = RadioData.Signalling.Options;
    o.KeyTone = 1;
    o.TimeOutTimer = 9;
    o.SquelchLevel = 5;
    o.BacklightLevel = 3;
    o.ToneBurstFreq = 1750;
    o.PowerOnPassword = "12";
    o.PowerOnMessage = "HELLO";
    o.FmMonitor = 1;
    o.FreqStep = 6;
    o.TailEliminationMode = 2;
    o.ChannelMenuLock = 1;
    o.FunctionSetLock = 1;
    o.InitOperationLock = 1;
    o.MemoryChannelIndex = 300;
    o.FmRadioOn = 1;
    o.VfoMemoryMode = 1;
    o.FmMemoryChannelIndex = 42;
    SetCommDataByOption();
    ASSERT_TRUE(WriteDataOk);
    struct Byte { qint32 address; int value; };
    // The tone burst is stored in tens of hertz (1750 is 175). Password digits fill 0x58D2-0x58D4,
    // with 8 where no digit is. MemoryChannelIndex 300 is 0x012C, stored low byte first. 0x58DB
    // and 0x5AA4 each pack several flag options. Message letters use the channel-name codes (H=17,
    // O=24, 38 for a blank).
    const Byte bytes[] = {
        {0x58C0, 1}, {0x58C1, 9}, {0x58C3, 5}, {0x58C9, 175}, {0x58D1, 3},
        {0x58D2, 1}, {0x58D3, 2}, {0x58D4, 8},                 // password 12
        {0x58D7, 1}, {0x58D8, 6}, {0x58DA, 2}, {0x58DB, 0x19},
        {0x5AA0, 0x2C}, {0x5AA1, 0x01},                         // 300
        {0x5AA4, 0x05}, {0x5AA5, 42},
        {0x40A0, 17}, {0x40A4, 24}, {0x40A5, 38}, {0x40A7, 38},  // "HELLO" and spaces
    };
    for (const Byte& b : bytes)
        EXPECT_EQ(RadioImage[size_t(b.address)], b.value) << std::hex << b.address;

    RadioData.Signalling.Options = OptionRecord{};
    GetCommDataByOption();
    EXPECT_EQ(o.ToneBurstFreq, 1750);
    // The read pads the password to five characters and the message to eight with spaces.
    EXPECT_EQ(o.PowerOnPassword.text(), "12   ");
    EXPECT_EQ(o.PowerOnMessage.text(), "HELLO   ");
    EXPECT_EQ(o.MemoryChannelIndex, 300);
    EXPECT_EQ(o.FmMemoryChannelIndex, 42);
    EXPECT_EQ(o.ChannelMenuLock, 1);
    // Fields the write never set read back as 0.
    EXPECT_EQ(o.DisplaySubMode, 0);
    EXPECT_EQ(o.FunctionSetLock, 1);
    EXPECT_EQ(o.InitOperationLock, 1);
    EXPECT_EQ(o.FmRadioOn, 1);
    EXPECT_EQ(o.VfoMemoryMode, 1);
    EXPECT_EQ(o.FmVfoMemory, 0);
    EXPECT_EQ(o.FreqStep, 6);
}

TEST_F(CodecTest, ToneBurstRoundsHalvesToEven)
{
    struct Case { int hz; int sent; int readBack; };
    // The stored value is hz/10 with halves going to the even neighbour: 1745 gives 174.5 and then
    // 174, while 1755 gives 175.5 and then 176. The read multiplies by 10.
    const Case cases[] = {{1750, 175, 1750}, {1745, 174, 1740}, {1755, 176, 1760}, {1749, 175, 1750}, {0, 0, 0}};
    for (const Case& c : cases) {
        RadioData.Signalling.Options.ToneBurstFreq = qint16(c.hz);
        SetCommDataByOption();
        EXPECT_EQ(RadioImage[0x58C9], c.sent) << c.hz;
        GetCommDataByOption();
        EXPECT_EQ(RadioData.Signalling.Options.ToneBurstFreq, c.readBack) << c.hz;
    }
    EXPECT_TRUE(WriteDataOk);
}

TEST_F(CodecTest, PasswordDigitsBothWays)
{
    struct Case { const char* text; QByteArray bytes; const char* back; };
    const Case cases[] = {
        {"12", QByteArray("\x01\x02\x08", 3), "12"},
        {"", QByteArray("\x08\x08\x08", 3), ""},
        {"777", QByteArray("\x07\x07\x07", 3), "777"},
    };
    for (const Case& c : cases) {
        RadioData.Signalling.Options.PowerOnPassword = c.text;
        SetCommDataByOption();
        EXPECT_EQ(Image(0x58D2, 3).toHex(), c.bytes.toHex()) << c.text;
        GetCommDataByOption();
        EXPECT_EQ(TrimFixedString(RadioData.Signalling.Options.PowerOnPassword.text()), c.back);
    }
    // A byte of 8 or more ends the password.
    SetImage(0x58D2, QByteArray("\x03\x09\x01", 3));
    GetCommDataByOption();
    // Only the 3 before the byte 9 survives, padded to five.
    EXPECT_EQ(RadioData.Signalling.Options.PowerOnPassword.text(), "3    ");
}

TEST_F(CodecTest, MemoryChannelIndexOutsideTheFieldBecomesTheFirstChannel)
{
    struct Case { QByteArray bytes; int index; };
    // The index is read as a 16-bit little-endian value. FF 7F gives 0x7FFF, while 00 80 and FF FF
    // have their top bit set and give 0.
    const Case cases[] = {
        {QByteArray("\xFF\x7F", 2), 0x7FFF},
        {QByteArray("\x00\x80", 2), 0},
        {QByteArray("\xFF\xFF", 2), 0},
    };
    for (const Case& c : cases) {
        SetImage(0x5AA0, c.bytes);
        GetCommDataByOption();
        EXPECT_EQ(RadioData.Signalling.Options.MemoryChannelIndex, c.index) << c.bytes.toHex().constData();
    }
}

TEST_F(CodecTest, ScanSettingsHaveAPlaceButAReadClearsThem)
{
    ScanRecord& s = RadioData.Signalling.Scan;
    s.ScanMode = 1;
    s.Priority1Group1 = 3;
    s.TxResumeDelay = 13;
    s.ScanEntryTone = 9;  // no place in the image
    SetCommDataByScan();
    EXPECT_EQ(RadioImage[0x47C0], 1);
    EXPECT_EQ(RadioImage[0x47C2], 3);
    EXPECT_EQ(RadioImage[0x47CC], 13);
    GetCommDataByScan();
    EXPECT_EQ(s.ScanMode, 1);
    EXPECT_EQ(s.ScanEntryTone, 0);
    ClearRadioImage();
    GetCommDataByScan();
    // A cleared image reads as an all-zero record, fields with a place included.
    EXPECT_EQ(RecordToBytes(s), QByteArray(ScanRecord::FileSize, '\0'));
}

TEST_F(CodecTest, RogerBeepSlotsBothWays)
{
    auto& table = RadioData.RogerBeepTable;
    for (int i = 0; i < RogerBeepPatternCount; ++i) {
        table[size_t(i)].RepeatCount = qint16(i + 1);
        table[size_t(i)].RepeatInterval = qint16(10 * i);
        table[size_t(i)].Tones[0] = {qint16(200 + i), 10};
        table[size_t(i)].Tones[13] = {255, qint16(i)};
    }
    SetCommDataByToneTips(table);
    ASSERT_TRUE(WriteDataOk);
    struct Slot { int pattern; qint32 address; };
    // Patterns are paired in 64-byte blocks: the even one at 0x5B00 + 64*k and the odd one 30
    // bytes later. Each holds the count, the interval, 14 tone frequencies and then 14 durations,
    // so Tones[13] falls at +15 and +29.
    const Slot places[] = {{0, 0x5B00}, {1, 0x5B1E}, {2, 0x5B40}, {3, 0x5B5E}, {7, 0x5BDE}};
    for (const Slot& s : places) {
        EXPECT_EQ(RadioImage[size_t(s.address)], s.pattern + 1);
        EXPECT_EQ(RadioImage[size_t(s.address + 1)], 10 * s.pattern);
        EXPECT_EQ(RadioImage[size_t(s.address + 2)], 200 + s.pattern);
        EXPECT_EQ(RadioImage[size_t(s.address + 15)], 255);
        EXPECT_EQ(RadioImage[size_t(s.address + 16)], 10);
        EXPECT_EQ(RadioImage[size_t(s.address + 29)], s.pattern);
    }
    EXPECT_EQ(Image(0x5B3C, 4), QByteArray(4, '\0'));  // the unused bytes after a pair
    std::array<RogerBeepPattern, RogerBeepPatternCount> back{};
    GetCommDataByToneTips(back);
    for (int i = 0; i < RogerBeepPatternCount; ++i)
        EXPECT_EQ(RecordToBytes(back[size_t(i)]), RecordToBytes(table[size_t(i)])) << i;
}

TEST_F(CodecTest, TestAreaPacking)
{
    std::array<qint32, 32> values{};
    for (int i = 0; i < 32; ++i)
        values[size_t(i)] = i;
    values[6] = 1023;
    values[22] = 0x0203;
    values[23] = 0xAB;
    values[3] = 0x1FF;  // wider than its byte: cut
    values[4] = -1;     // two's complement
    values[7] = -2;
    // In the checks below, values 6, 7, 18 and 22 take two bytes, high byte first. Most others
    // take one byte, keeping only the low eight bits, and values from 24 up have no place.
    PackTestArea(values);
    EXPECT_EQ(TestArea[3], 0xFF);
    EXPECT_EQ(TestArea[4], 0xFF);
    EXPECT_EQ(TestArea[5], 5);
    EXPECT_EQ(TestArea[6], 0x03);
    EXPECT_EQ(TestArea[7], 0xFF);
    EXPECT_EQ(TestArea[8], 0xFF);
    EXPECT_EQ(TestArea[9], 0xFE);
    EXPECT_EQ(TestArea[12], 9);   // value 9
    EXPECT_EQ(TestArea[20], 17);  // value 17
    EXPECT_EQ(TestArea[21], 0);   // value 18, high byte
    EXPECT_EQ(TestArea[22], 18);
    EXPECT_EQ(TestArea[29], 0x02);  // value 22
    EXPECT_EQ(TestArea[30], 0x03);
    EXPECT_EQ(TestArea[31], 0xAB);  // value 23

    std::array<qint32, 32> back{};
    back[24] = 77;
    back[31] = -5;
    UnpackTestArea(back);
    EXPECT_EQ(back[6], 1023);
    // Unpacking does not sign-extend, so -2 stored as FF FE comes back as 0xFFFE.
    EXPECT_EQ(back[7], 0xFFFE);
    EXPECT_EQ(back[3], 0xFF);
    EXPECT_EQ(back[22], 0x0203);
    EXPECT_EQ(back[23], 0xAB);
    EXPECT_EQ(back[17], 17);
    EXPECT_EQ(back[24], 77);  // no place: untouched
    EXPECT_EQ(back[31], -5);
}

TEST_F(CodecTest, TestAreaGoesWithTheDataOnlyInFactoryMode)
{
    TestValues.fill(0);
    TestValues[0] = 42;
    TestArea.fill(0x11);
    SetTable({Channel(513)});
    // With factory mode off, SetCommData leaves TestArea as it was.
    SetCommData();
    EXPECT_EQ(TestArea[0], 0x11);
    TestModeOn = 1;
    SetCommData();
    EXPECT_EQ(TestArea[0], 42);
    TestArea[0] = 43;
    // In factory mode the read copies TestArea back into TestValues.
    GetCommData();
    EXPECT_EQ(TestValues[0], 43);
    TestModeOn = 0;
    TestArea[0] = 44;
    // With factory mode off, the read leaves TestValues at 43.
    GetCommData();
    EXPECT_EQ(TestValues[0], 43);
}
