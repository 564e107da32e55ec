// Channel entries, the channel bitmaps and the FM presets of the image.

#include "link/codec.h"
#include "link/codecbytes.h"
#include "link/frame.h"

#include "data/bandcheck.h"
#include "data/defaults.h"
#include "data/freqtext.h"
#include "data/state.h"
#include "data/texthelpers.h"
#include "platform/messageservice.h"
#include "variants/variant.h"

using namespace CodecBytes;

namespace {

constexpr qint32 ScanBitmap = 0x4000;
constexpr qint32 UsedBitmap = 0x4040;
constexpr qint32 VfoEntry = 0x4080;
constexpr qint32 FmSlots = 0x5900;
constexpr qint32 FmVfoSlot = 0x5A8C;
constexpr qint32 FmUsedBitmap = 0x5A90;
constexpr qint32 FmScanBitmap = 0x5AD0;
constexpr int ChannelEntrySize = 32;
constexpr int NameLength = 7;

const QString NoFreq8 = QStringLiteral("FFFFFFFF");
// Nine characters, so after PutChannelFreq keeps the rightmost eight all four bytes become FF.
const QString NoFreq9 = QStringLiteral("FFFFFFFFF");  // a stored channel frequency: none

// Four BCD bytes of a channel frequency text, the least significant pair
// first: the text is padded with "0" to at least 9 characters and its
// rightmost 8 go on. An empty text stands for no frequency.
void PutChannelFreq(QString text, qint32 address)
{
    if (text.isEmpty())
        text = NoFreq8;
    while (text.size() < 9)
        text += QLatin1Char('0');
    // Padding goes on the right and the first character is dropped: "146520000" keeps "46520000"
    // and is written as 00 00 52 46.
    text = text.right(8);
    for (int j = 0; j < 4; ++j)
        RadioImage[size_t(address + j)] = HexPair(text, 6 - 2 * j);
}

// The 8-digit text of four BCD bytes read most significant first, or
// "FFFFFFFF" when they hold anything but decimal digits.
QString FreqDigits(qint32 address, int count)
{
    QString text;
    // Reads the highest address first, so the bytes 00 00 52 46 give "46520000"; any byte that is
    // not two decimal digits, such as FF, makes the whole frequency none.
    for (int j = count - 1; j >= 0; --j)
        text += ByteToHex2(Get(address + j));
    return AllDigits(text) ? text : NoFreq8;
}

void PutFmSlot(const FmChannelRecord& preset, qint32 address)
{
    QString text = TrimFixedString(preset.FmFreq.text());
    if (text.isEmpty())
        text = NoFreq8;
    while (text.size() < 8)
        text += QLatin1Char('0');
    // Only the first six characters are written, low pair first: "12345600" gives the bytes 56 34
    // 12, and an empty text gives FF FF FF.
    for (int j = 0; j < 3; ++j)
        RadioImage[size_t(address + j)] = HexPair(text, 4 - 2 * j);
}

// The 8-digit FM text of a slot: its six BCD digits (10 kHz units) and "00".
QString FmSlotText(qint32 address)
{
    QString text;
    for (int j = 2; j >= 0; --j)
        text += ByteToHex2(Get(address + j));
    text += QStringLiteral("00");
    return AllDigits(text) ? text : NoFreq8;
}

bool IsValidFmText(const QString& text)
{
    const QString t = TrimFixedString(text);
    return t != NoFreq8 && !t.isEmpty();
}

void GetFmPreset(FmChannelRecord& preset, int k)
{
    // The FM VFO slot has no bitmap bits and counts as used and scanned.
    const bool vfo = k == FmVfoIndex;
    const qint32 address = vfo ? FmVfoSlot : FmSlots + 4 * k;
    const int usedBit = vfo ? 1 : BitmapBit(FmUsedBitmap, k);
    const int scanBit = vfo ? 1 : BitmapBit(FmScanBitmap, k);
    const bool vhf = CurrentVariant().vhfFmDecoding;
    // Unless the variant sets vhfFmDecoding, an unused slot is not decoded: its frequency and
    // number keep their old values.
    if (!vhf && !usedBit) {
        preset.FmChannelUsed = 0;
        preset.FmScanAdd = 1;
        return;
    }
    preset.FmScanAdd = qint16(scanBit);
    preset.FmFreq = FmSlotText(address);
    preset.FmChannelNo = qint16(k + 1);
    // A decoded slot is used only with a valid text and its in-use bit; otherwise it is marked
    // unused with scan on, though its frequency and number were already overwritten.
    if (IsValidFmText(preset.FmFreq.text()) && usedBit) {
        preset.FmChannelUsed = 1;
    } else {
        preset.FmChannelUsed = 0;
        preset.FmScanAdd = 1;
    }
}

}  // namespace

bool SetCommDataByChannel(const ChannelRecord& r, qint32 a)
{
    try {
        PutChannelFreq(TrimFixedString(r.RxFreq.text()), a);
        // A channel transmitting on its receive frequency outside the band's
        // transmit limits goes without a transmit frequency (FF FF FF FF),
        // which reads back as transmitting on the receive frequency.
        PutChannelFreq(SendsNoTransmitFreq(r) ? NoFreq9 : r.TxFreq.text(), a + 4);
        Put(a + 8, r.CallTonePattern);
        // DcsCode2 / 256 is bit 8 of the code: code 0x123 puts 1 in bit 5 here and 0x23 in byte
        // 14; a code of 512 or more fails.
        Put(a + 9, ToBits(r.TxInhibit, 1) | ToBits(r.Reverse, 1) << 1 | ToBits(r.Bandwidth, 2) << 2
                       | ToBits(r.DcsInvert2, 1) << 4 | ToBits(r.DcsCode2 / 256, 1) << 5
                       | ToBits(r.PttIdDecode, 1) << 6);
        // The direction is stored mirrored: 1 becomes 2 and 2 becomes 1, while 0, negatives and 3
        // store 0; 4 or more fails ToBits.
        const int direction = r.OffsetDir > 0 ? 3 - r.OffsetDir : 0;
        Put(a + 10, ToBits(direction, 2) | ToBits(r.TxPower, 2) << 2 | ToBits(r.DcsInvert1, 1) << 4
                        | ToBits(r.DcsCode1 / 256, 1) << 5 | ToBits(r.Compander, 1) << 6
                        | ToBits(r.TalkAround, 1) << 7);
        Put(a + 11, ToBits(r.ToneType2, 2) | ToBits(r.ToneType1, 2) << 2 | ToBits(r.DtmfCodeNo, 4) << 4);
        Put(a + 12, r.CtcssIndex2);
        Put(a + 13, r.CtcssIndex1);
        Put(a + 14, ToBits(r.DcsCode2, 9) & 0xFF);
        Put(a + 15, ToBits(r.DcsCode1, 9) & 0xFF);
        // Twenty-four bits, high byte first: 600000 (0x0927C0) gives 09 27 C0.
        const qint32 offset = ToBits(r.OffsetFreq, 24);
        Put(a + 16, offset >> 16);
        Put(a + 17, (offset >> 8) & 0xFF);
        Put(a + 18, offset & 0xFF);
        Put(a + 19, r.TwoToneCodeNo);
        Put(a + 20, r.FiveToneCodeNo);
        QString name = TrimFixedString(r.ChannelName.text());
        // A long name is cut to seven characters with a message and the write goes on; a short one
        // is padded with spaces.
        if (name.size() > NameLength) {
            name.truncate(NameLength);
            ShowMessage(QStringLiteral("Name is too long!"));
        }
        for (int i = 0; i < NameLength; ++i)
            Put(a + 21 + i, CharToRadioCode(i < name.size() ? name.at(i) : QLatin1Char(' ')));
        Put(a + 28, r.BusyLock);
        Put(a + 29, ToBits(r.DtmfPttId, 4) | ToBits(r.FiveTonePttId, 4) << 4);
        Put(a + 30, r.SquelchMode);
        Put(a + 31, r.RogerPattern);
    } catch (const ConversionError&) {
        return false;
    }
    return true;
}

void GetCommDataByChannel(ChannelRecord& r, qint32 a)
{
    const QString rx = FreqDigits(a, 4);
    // An undecodable receive frequency marks the channel unused and leaves its other fields
    // unchanged.
    if (rx == NoFreq8) {
        r.ChannelUsed = 0;
        return;
    }
    // The leading '0' restores nine characters: the first digit PutChannelFreq dropped always
    // comes back as 0.
    r.RxFreq = QLatin1Char('0') + rx;
    const QString tx = FreqDigits(a + 4, 4);
    // A transmit field that is not all decimal digits reads as transmitting on the receive
    // frequency.
    r.TxFreq = tx == NoFreq8 ? r.RxFreq.text() : QLatin1Char('0') + tx;
    r.CallTonePattern = Get(a + 8);
    const quint8 b9 = Get(a + 9);
    r.TxInhibit = b9 & 1;
    r.Reverse = (b9 >> 1) & 1;
    r.Bandwidth = (b9 >> 2) & 3;
    r.DcsInvert2 = (b9 >> 4) & 1;
    r.DcsHigh2 = (b9 >> 5) & 1;
    r.PttIdDecode = (b9 >> 6) & 1;
    r.SpareBit7 = (b9 >> 7) & 1;
    const quint8 b10 = Get(a + 10);
    const int direction = b10 & 3;
    r.OffsetDir = qint16(direction > 0 ? 3 - direction : 0);
    r.TxPower = (b10 >> 2) & 3;
    if (r.TxPower == 3)
        r.TxPower = 2;
    r.DcsInvert1 = (b10 >> 4) & 1;
    r.DcsHigh1 = (b10 >> 5) & 1;
    r.Compander = (b10 >> 6) & 1;
    r.TalkAround = (b10 >> 7) & 1;
    const quint8 b11 = Get(a + 11);
    r.ToneType2 = b11 & 3;
    r.ToneType1 = (b11 >> 2) & 3;
    r.DtmfCodeNo = (b11 >> 4) & 15;
    r.CtcssIndex2 = Get(a + 12);
    r.CtcssIndex1 = Get(a + 13);
    // The high bit from byte 9 or 10 is bit 8: high 1 and byte 0x23 give 0x123.
    r.DcsCode2 = qint16(r.DcsHigh2 * 256 + Get(a + 14));
    r.DcsCode1 = qint16(r.DcsHigh1 * 256 + Get(a + 15));
    r.OffsetFreq = qint32(Get(a + 16)) << 16 | qint32(Get(a + 17)) << 8 | Get(a + 18);
    r.TwoToneCodeNo = Get(a + 19);
    r.FiveToneCodeNo = Get(a + 20);
    QString name;
    for (int i = 0; i < NameLength; ++i)
        name += RadioCodeToChar(Get(a + 21 + i));
    name = TrimFixedString(name);
    // A trimmed name shorter than seven characters gets one NUL character appended.
    if (name.size() < NameLength)
        name += QChar(0);
    r.ChannelName = name;
    r.BusyLock = Get(a + 28);
    const quint8 b29 = Get(a + 29);
    r.DtmfPttId = b29 & 15;
    r.FiveTonePttId = b29 >> 4;
    r.SquelchMode = Get(a + 30);
    r.RogerPattern = Get(a + 31);
}

void SetCommDataByFrequency()
{
    try {
        const int count = qBound(0, int(RadioData.ChannelCount), ChannelTableSize);
        for (int i = 0; i < count; ++i) {
            const ChannelRecord& r = ChannelTable[size_t(i)];
            const int n = r.ChannelNo;
            qint32 address = VfoEntry;
            if (n != VfoChannelNo) {
                // A number outside 1..512 other than the VFO's, a flag other than 0 or 1, or any
                // failed entry ends the step through ReportStepError; entries and bits already
                // written stay.
                if (n < 1 || n > 512)
                    throw ConversionError{};
                // Bits are only set with |=, so bits of channels absent from the table keep
                // whatever the image held.
                SetBitmapBit(UsedBitmap, n - 1, r.ChannelUsed);
                SetBitmapBit(ScanBitmap, n - 1, r.ScanAdd);
                address = (n - 1) * ChannelEntrySize;
            }
            if (!SetCommDataByChannel(r, address))
                throw ConversionError{};
        }
        // Entry FmVfoIndex goes to the FM VFO slot without bitmap bits; the others go to 0x5900 +
        // 4k, so preset 10 is at 0x5928.
        for (int k = 0; k < FmChannelCount; ++k) {
            const FmChannelRecord& p = RadioData.FmChannelTable[size_t(k)];
            qint32 address = FmVfoSlot;
            if (k != FmVfoIndex) {
                address = FmSlots + 4 * k;
                SetBitmapBit(FmUsedBitmap, k, p.FmChannelUsed);
                SetBitmapBit(FmScanBitmap, k, p.FmScanAdd);
            }
            PutFmSlot(p, address);
        }
    } catch (const ConversionError&) {
        ReportStepError("SetCommDataByFrequencyError");
    }
}

void GetCommDataByFrequency()
{
    // Used channels are packed to the front of ChannelTable in number order, the VFO last.
    int count = 0;
    bool haveVfo = false;
    for (int n = 1; n <= VfoChannelNo; ++n) {
        // Each candidate starts as a copy of the slot it would fill, so fields the decoder does
        // not set keep that slot's old values.
        ChannelRecord r = ChannelTable[size_t(count)];
        r.ChannelNo = qint16(n);
        qint32 address = VfoEntry;
        if (n == VfoChannelNo) {
            r.ChannelUsed = 1;
            r.ScanAdd = 0;
        } else {
            address = (n - 1) * ChannelEntrySize;
            r.ChannelUsed = qint16(BitmapBit(UsedBitmap, n - 1));
            r.ScanAdd = qint16(BitmapBit(ScanBitmap, n - 1));
        }
        if (r.ChannelUsed == 1)
            GetCommDataByChannel(r, address);
        // Tested again because GetCommDataByChannel clears ChannelUsed when the receive frequency
        // does not decode; such a channel is dropped.
        if (r.ChannelUsed == 1) {
            ChannelTable[size_t(count++)] = r;
            haveVfo = haveVfo || n == VfoChannelNo;
        }
    }
    // A VFO entry that does not decode keeps a usable VFO: the default one.
    if (!haveVfo) {
        ChannelRecord vfo = DefaultVfoRecord();
        vfo.ScanAdd = 0;
        ChannelTable[size_t(count++)] = vfo;
    }
    RadioData.ChannelCount = qint16(count);
    for (int k = 0; k < FmChannelCount; ++k)
        GetFmPreset(RadioData.FmChannelTable[size_t(k)], k);
}
