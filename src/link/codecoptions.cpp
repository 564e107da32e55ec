// Function options, scan settings, roger-beep patterns and the test area.

#include "link/codec.h"
#include "link/codecbytes.h"
#include "link/frame.h"
#include "link/testdata.h"

#include "data/freqtext.h"
#include "data/state.h"

#include <cmath>

using namespace CodecBytes;

namespace {

// ScanSettings is the first of 13 consecutive image bytes, one for each ScanFields entry, in the
// order that function returns them.
constexpr qint32 ScanSettings = 0x47C0;
constexpr qint32 PowerOnMessageAddress = 0x40A0;
constexpr int PowerOnMessageLength = 8;
// Each of the three password positions holds one digit; a position with no digit gets NoDigit, so
// "12" is stored as 1, 2, 8 and reading stops at the first such byte.
constexpr qint32 PasswordDigits = 0x58D2;
constexpr int PasswordLength = 3;
constexpr int NoDigit = 8;
constexpr qint32 RogerBeepSlots = 0x5B00;

// The scan settings in image order (0x47C0..0x47CC).
std::array<quint8*, 13> ScanFields(ScanRecord& s)
{
    // The pointers aim into `s`, so they are valid only while the record passed in lives; the Set
    // and Get functions use the array position as the offset from ScanSettings.
    return {&s.ScanMode,        &s.PriorityMode,    &s.Priority1Group1, &s.Priority2Group1,
            &s.Priority1Group2, &s.Priority2Group2, &s.Priority1Group3, &s.Priority2Group3,
            &s.RevertChannel,   &s.LookBackTimeA,   &s.LookBackTimeB,   &s.RxResumeDelay,
            &s.TxResumeDelay};
}

// Pairs an image address with a pointer to a record member, so one loop in each direction covers
// every plain option.
struct OptionByte {
    qint32 address;
    qint16 OptionRecord::*field;
};
// The options kept one byte each with their value as is.
const OptionByte PlainOptions[] = {
    {0x58C0, &OptionRecord::KeyTone},          {0x58C1, &OptionRecord::TimeOutTimer},
    {0x58C2, &OptionRecord::AutoPowerOff},     {0x58C3, &OptionRecord::SquelchLevel},
    {0x58C4, &OptionRecord::SpeakerVolume},    {0x58C5, &OptionRecord::PowerOnPasswordOn},
    {0x58C6, &OptionRecord::ScanMethod},       {0x58C7, &OptionRecord::Contrast},
    {0x58C8, &OptionRecord::DisplayColor},     {0x58CA, &OptionRecord::RadioDisplayMode},
    {0x58CB, &OptionRecord::SquelchKeyFunction}, {0x58CC, &OptionRecord::PowerOnMode},
    {0x58CF, &OptionRecord::MicVolume},        {0x58D0, &OptionRecord::EarphoneVolume},
    {0x58D1, &OptionRecord::BacklightLevel},   {0x58D8, &OptionRecord::FreqStep},
    {0x58D9, &OptionRecord::TailEliminationFreq}, {0x58DA, &OptionRecord::TailEliminationMode},
    {0x5AA5, &OptionRecord::FmMemoryChannelIndex},
};

// One flag in a shared byte: on writing, the field is reduced to one bit by ToBits and shifted
// left by `bit`; on reading, only that bit is taken.
struct OptionBit {
    qint32 address;
    int bit;
    qint16 OptionRecord::*field;
};
// The flags share two bytes. SetCommDataByOption picks the accumulator by comparing the address
// with 0x58DB, so any entry with another address goes into the 0x5AA4 byte.
const OptionBit FlagOptions[] = {
    {0x58DB, 0, &OptionRecord::ChannelMenuLock}, {0x58DB, 1, &OptionRecord::DisplaySubMode},
    {0x58DB, 2, &OptionRecord::ChannelAutoSave}, {0x58DB, 3, &OptionRecord::FunctionSetLock},
    {0x58DB, 4, &OptionRecord::InitOperationLock}, {0x5AA4, 0, &OptionRecord::VfoMemoryMode},
    {0x5AA4, 1, &OptionRecord::FmVfoMemory},     {0x5AA4, 2, &OptionRecord::FmRadioOn},
};
constexpr qint32 FmMonitorAddress = 0x58D7;
constexpr qint32 ToneBurstAddress = 0x58C9;
constexpr qint32 MemoryChannelAddress = 0x5AA0;
// Written as 0 on every SetCommDataByOption; GetCommDataByOption does not read them.
constexpr qint32 ZeroBytes[] = {0x58CD, 0x58CE, 0x5AA2, 0x5AA3};

qint32 RogerBeepSlot(int i)
{
    // Two patterns share each 64-byte stride, the second starting 30 bytes after the first:
    // pattern 0 at 0x5B00, 1 at 0x5B1E, 2 at 0x5B40, 3 at 0x5B5E. Within a slot, tone frequencies
    // start at +2 and durations at +16.
    return RogerBeepSlots + (i / 2) * 64 + (i % 2) * 30;
}

OptionRecord& Options()
{
    // A reference into the global RadioData, so both directions work on the live record.
    return RadioData.Signalling.Options;
}

}  // namespace

void SetCommDataByScan()
{
    const auto fields = ScanFields(RadioData.Signalling.Scan);
    for (size_t i = 0; i < fields.size(); ++i)
        RadioImage[size_t(ScanSettings) + i] = *fields[i];
}

void GetCommDataByScan()
{
    // The fields are read into a local record, and then the whole record is assigned. Any
    // ScanRecord member outside ScanFields therefore takes the value a fresh ScanRecord holds, not
    // the one it held before.
    ScanRecord scan;
    const auto fields = ScanFields(scan);
    for (size_t i = 0; i < fields.size(); ++i)
        *fields[i] = RadioImage[size_t(ScanSettings) + i];
    RadioData.Signalling.Scan = scan;
}

void SetCommDataByOption()
{
    const OptionRecord& o = Options();
    // A ConversionError thrown anywhere in this block skips every later write. Bytes already put
    // stay in the image, and the failure is reported once through ReportStepError.
    try {
        // The message is padded with spaces to eight codes, and characters past the eighth are
        // dropped. Characters other than digits, capital letters, ':' and '-' become code 38.
        const QString message = TrimFixedString(o.PowerOnMessage.text());
        for (int i = 0; i < PowerOnMessageLength; ++i)
            Put(PowerOnMessageAddress + i,
                CharToRadioCode(i < message.size() ? message.at(i) : QLatin1Char(' ')));
        for (const OptionByte& b : PlainOptions)
            Put(b.address, o.*b.field);
        Put(FmMonitorAddress, o.FmMonitor);
        // Tenths of the tone-burst frequency, a half to the even neighbour.
        Put(ToneBurstAddress, qint64(std::nearbyint(o.ToneBurstFreq / 10.0)));
        for (qint32 a : ZeroBytes)
            Put(a, 0);
        const QString password = TrimFixedString(o.PowerOnPassword.text());
        // Characters past the third are ignored. The explicit '0'..'9' test, not digitValue,
        // decides acceptance, so other Unicode digits also throw ConversionError.
        for (int i = 0; i < PasswordLength; ++i) {
            int digit = NoDigit;
            if (i < password.size()) {
                digit = password.at(i).digitValue();
                if (password.at(i) < QLatin1Char('0') || password.at(i) > QLatin1Char('9'))
                    throw ConversionError{};
            }
            Put(PasswordDigits + i, digit);
        }
        // Index 0 collects the 0x58DB flags and index 1 the 0x5AA4 flags. Both start at zero, so
        // bits with no entry are written as 0.
        std::array<int, 2> flagBytes{};
        for (const OptionBit& f : FlagOptions)
            flagBytes[f.address == 0x58DB ? 0 : 1] |= ToBits(o.*f.field, 1) << f.bit;
        Put(0x58DB, flagBytes[0]);
        Put(0x5AA4, flagBytes[1]);
        // The index is stored low byte first: 300 is written as 0x2C, then 0x01.
        const int index = ToBits(o.MemoryChannelIndex, 16);
        Put(MemoryChannelAddress, index & 0xFF);
        Put(MemoryChannelAddress + 1, index >> 8);
    } catch (const ConversionError&) {
        ReportStepError("SetCommDataByOptionError");
    }
}

void GetCommDataByOption()
{
    OptionRecord& o = Options();
    QString message;
    for (int i = 0; i < PowerOnMessageLength; ++i)
        message += RadioCodeToChar(Get(PowerOnMessageAddress + i));
    o.PowerOnMessage = TrimFixedString(message);
    for (const OptionByte& b : PlainOptions)
        o.*b.field = Get(b.address);
    // Ten times the stored byte: 175 reads as 1750.
    o.ToneBurstFreq = qint16(Get(ToneBurstAddress) * 10);
    // Only bit 0 is read back, though SetCommDataByOption writes FmMonitor as a whole byte.
    o.FmMonitor = Bit(FmMonitorAddress, 0);
    for (const OptionBit& f : FlagOptions)
        o.*f.field = qint16(Bit(f.address, f.bit));
    QString password;
    for (int i = 0; i < PasswordLength; ++i) {
        // Digits are taken in order until the first byte of NoDigit or more, so 1, 2, 8 reads as
        // "12", and an 8 in the first position gives an empty password.
        const quint8 digit = Get(PasswordDigits + i);
        if (digit >= NoDigit)
            break;
        password += QChar('0' + digit);
    }
    o.PowerOnPassword = password;
    // The radio keeps a 16-bit word; an index past the signed 16-bit range is
    // no channel of ours and becomes the first channel.
    const int index = Get(MemoryChannelAddress + 1) * 256 + Get(MemoryChannelAddress);
    o.MemoryChannelIndex = qint16(index <= 0x7FFF ? index : 0);
}

// Patterns are written in table order: repeat count, interval, then each tone's frequency and
// duration at the slot offsets. A ConversionError stops the remaining writes and is reported once.
void SetCommDataByToneTips(const std::array<RogerBeepPattern, RogerBeepPatternCount>& table)
{
    try {
        for (int i = 0; i < RogerBeepPatternCount; ++i) {
            const RogerBeepPattern& p = table[size_t(i)];
            const qint32 s = RogerBeepSlot(i);
            Put(s, p.RepeatCount);
            Put(s + 1, p.RepeatInterval);
            for (int j = 0; j < RogerBeepPattern::ToneCount; ++j) {
                Put(s + 2 + j, p.Tones[size_t(j)].Freq);
                Put(s + 16 + j, p.Tones[size_t(j)].Duration);
            }
        }
    } catch (const ConversionError&) {
        ReportStepError("SetCommDataByToneTipsError");
    }
}

// This mirrors SetCommDataByToneTips byte for byte, taking every byte as is with no range check.
void GetCommDataByToneTips(std::array<RogerBeepPattern, RogerBeepPatternCount>& table)
{
    for (int i = 0; i < RogerBeepPatternCount; ++i) {
        RogerBeepPattern& p = table[size_t(i)];
        const qint32 s = RogerBeepSlot(i);
        p.RepeatCount = Get(s);
        p.RepeatInterval = Get(s + 1);
        for (int j = 0; j < RogerBeepPattern::ToneCount; ++j) {
            p.Tones[size_t(j)].Freq = Get(s + 2 + j);
            p.Tones[size_t(j)].Duration = Get(s + 16 + j);
        }
    }
}

// A value for which IsWideTestValue is true takes two bytes, high byte first. `x` counts the extra
// bytes used so far, so value i lands at byte i + x. For example, a wide value 0x1234 at index 0
// fills bytes 0 and 1, and value 1 goes to byte 2. The loop stops once i + x reaches TestAreaSize.
void PackTestArea(const std::array<qint32, 32>& values)
{
    int x = 0;
    for (int i = 0; i + x < TestAreaSize; ++i) {
        const quint32 v = quint32(values[size_t(i)]);
        if (IsWideTestValue(i)) {
            TestArea[size_t(i + x)] = quint8(v >> 8);
            ++x;
        }
        TestArea[size_t(i + x)] = quint8(v);
    }
}

void UnpackTestArea(std::array<qint32, 32>& values)
{
    int x = 0;
    // Uses the same layout walk as PackTestArea: a wide value reads its high byte, then the next
    // byte as its low byte, as v * 256 + low.
    for (int i = 0; i + x < TestAreaSize; ++i) {
        qint32 v = TestArea[size_t(i + x)];
        if (IsWideTestValue(i)) {
            ++x;
            v = v * 256 + TestArea[size_t(i + x)];
        }
        values[size_t(i)] = v;
    }
}
