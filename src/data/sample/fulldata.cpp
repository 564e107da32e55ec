#include "data/sample/fulldata.h"

#include "data/channeltable.h"
#include "data/defaults.h"
#include "data/state.h"

namespace {

QByteArray nine(qint64 tensOfHz)
{
    return QByteArray::number(tensOfHz).rightJustified(9, '0');
}

// A name in the radio's character set; a shorter one ends in a NUL, as a read
// gives it back.
QByteArray radioName(int n)
{
    static const char alphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ:-";
    QByteArray name;
    const int length = 1 + n % 7;
    for (int i = 0; i < length; ++i)
        name.append(alphabet[(n * 7 + i * 5) % 38]);
    if (length < 7)
        name.append('\0');
    return name;
}

constexpr qint64 Step = 1250;  // 12.5 kHz in 10 Hz units

// One pair of the band's limits in 10 Hz units, both included.
struct Window {
    qint64 low;
    qint64 high;
    // `freq` brought into the window: going round it from `low` (past the
    // last 12.5 kHz step from `low` at or below `high` it starts at `low`
    // again), then down to a 12.5 kHz step from `low`. The result lies within
    // low..high whatever the limits; a frequency on that grid within the
    // window stays as it is. A window without limits keeps `freq`.
    qint64 wrap(qint64 freq) const
    {
        if (high < low)
            return freq;
        const qint64 span = ((high - low) / Step + 1) * Step;
        const qint64 within = ((freq - low) % span + span) % span;
        return low + within / Step * Step;
    }
};

Window limits(double low, double high)
{
    if (low <= 0)
        return {40000000, 0};  // no band chosen: from 400 MHz up, unbounded
    return {qRound64(low * 100000), qRound64(high * 100000)};
}

void FillChannels()
{
    const Window rxBand = limits(BandLimits[0], BandLimits[1]);
    const Window txBand = limits(BandLimits[2], BandLimits[3]);
    for (int n = 1; n <= ChannelTableSize; ++n) {
        ChannelRecord c = EmptyChannel(n);
        const bool vfo = n == VfoChannelNo;
        c.ChannelUsed = 1;
        c.ScanAdd = vfo ? 0 : qint16(n % 2);
        // Receive climbs 12.5 kHz a channel from the lowest receive
        // frequency; transmit lies 0, 5 or 10 MHz above it, both going round
        // their own window where the band is narrower than that.
        const qint64 rx = rxBand.wrap(rxBand.low + qint64(n) * Step);
        const qint32 offset = ((n + 2) % 3) * 500000;
        c.RxFreq = nine(rx);
        c.TxFreq = nine(txBand.wrap(rx + offset));
        c.OffsetFreq = offset;
        c.OffsetDir = qint16(n % 3);
        c.ChannelName = radioName(n);
        c.TxInhibit = qint16(n % 2);
        c.Reverse = qint16((n / 2) % 2);
        c.Bandwidth = qint16(n % 3);
        c.DcsInvert2 = qint16(n % 2);
        c.PttIdDecode = qint16((n / 5) % 2);
        c.SpareBit7 = 0;
        c.TxPower = qint16(n % 3);
        c.DcsInvert1 = qint16((n / 7) % 2);
        c.Compander = qint16((n / 11) % 2);
        c.TalkAround = qint16((n / 13) % 2);
        c.ToneType1 = qint16(n % 4);
        c.ToneType2 = qint16((n + 1) % 4);
        c.DtmfCodeNo = qint16(n % 16);
        c.CtcssIndex1 = qint16(n % 51);
        c.CtcssIndex2 = qint16((n + 7) % 51);
        c.DcsCode1 = qint16((n * 3) % 512);
        c.DcsCode2 = qint16(n % 512);
        c.DcsHigh1 = qint16(c.DcsCode1 / 256);
        c.DcsHigh2 = qint16(c.DcsCode2 / 256);
        c.TwoToneCodeNo = qint16(n % 32);
        c.FiveToneCodeNo = qint16(n % 100);
        c.BusyLock = qint16(n % 3);
        c.DtmfPttId = qint16(n % 4);
        c.FiveTonePttId = qint16((n + 1) % 4);
        c.SquelchMode = qint16(n % 4);
        c.CallTonePattern = qint16(n % 9);
        c.RogerPattern = qint16(n % 9);
        ChannelTable[size_t(n - 1)] = c;
    }
    RadioData.ChannelCount = qint16(ChannelTableSize);
}

void FillFmPresetsAndRogerBeeps()
{
    for (int k = 0; k < FmChannelCount; ++k) {
        FmChannelRecord& f = RadioData.FmChannelTable[size_t(k)];
        f.FmChannelNo = qint16(k + 1);
        f.FmChannelUsed = 1;
        f.FmScanAdd = k == FmVfoIndex ? 1 : qint16(k % 2);
        f.FmFreq = QByteArray::number(876000 + k * 1000).rightJustified(8, '0');
    }
    for (int i = 0; i < RogerBeepPatternCount; ++i) {
        RogerBeepPattern& p = RadioData.RogerBeepTable[size_t(i)];
        p.RepeatCount = qint16(1 + i);
        p.RepeatInterval = qint16(10 + i);
        for (int t = 0; t < RogerBeepPattern::ToneCount; ++t) {
            p.Tones[size_t(t)].Freq = qint16(50 + i * 14 + t);
            p.Tones[size_t(t)].Duration = qint16(1 + t);
        }
    }
}

void FillOptions()
{
    OptionRecord& o = RadioData.Signalling.Options;
    o.KeyTone = 1;
    o.TimeOutTimer = 3;
    o.AutoPowerOff = 2;
    o.SquelchLevel = 5;
    o.SpeakerVolume = 4;
    o.PowerOnPasswordOn = 1;
    o.ScanMethod = 1;
    o.Contrast = 6;
    o.DisplayColor = 2;
    o.ToneBurstFreq = 1750;
    o.RadioDisplayMode = 1;
    o.SquelchKeyFunction = 2;
    o.PowerOnMode = 1;
    o.MicVolume = 3;
    o.EarphoneVolume = 2;
    o.BacklightLevel = 4;
    o.PowerOnPassword = "123";
    o.FmMonitor = 1;
    o.FreqStep = 3;
    o.TailEliminationFreq = 1;
    o.TailEliminationMode = 2;
    o.ChannelMenuLock = 1;
    o.DisplaySubMode = 0;
    o.ChannelAutoSave = 1;
    o.FunctionSetLock = 0;
    o.InitOperationLock = 1;
    o.MemoryChannelIndex = 300;
    o.VfoMemoryMode = 1;
    o.FmVfoMemory = 0;
    o.FmRadioOn = 1;
    o.FmMemoryChannelIndex = 42;
    o.PowerOnMessage = "ZR-512";
}

void FillSignalling()
{
    SignallingRecord& s = RadioData.Signalling;
    // Every 2-tone entry holds the default pair of entry 0.
    for (int i = 0; i < TwoToneRecord::EntryCount; ++i) {
        TwoToneEntry& e = s.TwoTone.Entries[size_t(i)];
        e = s.TwoTone.Entries[0];
        e.EmptyFlag = 0;
        e.EntryName = QStringLiteral("TT%1").arg(i);
    }
    for (int i = 0; i < FiveToneRecord::EntryCount; ++i) {
        FiveToneEntry& e = s.FiveTone.Entries[size_t(i)];
        e.EmptyFlag = 0;
        e.Standard = quint8(i % 14);
        e.CodeLength = 5;
        e.ToneLength = quint8(3 + i % 8);
        e.Code = QStringLiteral("%1").arg(12000 + i);
        e.Name = QStringLiteral("FT%1").arg(i);
    }
    for (int i = 0; i < 8; ++i) {
        InfoCodeRecord& c = s.FiveTone.InfoCodes[size_t(i)];
        c.DecodeFunction = quint8(i % 7);
        c.DecodeResponse = quint8(i % 3);
        c.CodeLength = 5;
        c.Code = QStringLiteral("%1").arg(54320 + i);
        c.Name = QStringLiteral("INFO%1").arg(i + 1);
    }
    for (int i = 0; i < 16; ++i) {
        DtmfCodeEntry& c = s.Dtmf.Codes[size_t(i)];
        c.Text = QStringLiteral("%1E%2F").arg(100 + i).arg(i % 10);
        c.Length = 6;
    }
}

void FillBookAndEmbeddedInfo()
{
    for (int i = 0; i < CommBookSize; ++i) {
        CommBookEntry& e = RadioData.CommBook[size_t(i)];
        e.BookIndex = qint16(i);
        e.BookCallId = QStringLiteral("%1").arg(10000 + i);
        e.BookName = QStringLiteral("NAME%1").arg(i, 3, 10, QLatin1Char('0'));
    }
    EmbeddedInfo.InfoBandIndex = 0;
    EmbeddedInfo.SerialNumber = "SN-0012345";
    EmbeddedInfo.ProductionDate = "2025-03-04";
    EmbeddedInfo.MaintenanceDate = "2026-01-02";
    EmbeddedInfo.MaintenanceReason = "Replaced the antenna";
    EmbeddedInfo.AreaCode = QStringLiteral("0086");
    EmbeddedInfo.ManufactureCode = "BATCH-07";
    EmbeddedInfo.UserCode = "12";
    EmbeddedInfo.DealerCode = "DLR-01";
    EmbeddedInfo.StockDate = "2025-04-01";
    EmbeddedInfo.SellDate = "2025-05-01";
    EmbeddedInfo.Seller = "Wang";
    EmbeddedInfo.RfFirmwareVersion = QStringLiteral("V2.05");
    EmbeddedInfo.LcdFirmwareVersion = QStringLiteral("V1.123");
}

}  // namespace

void FillFullData()
{
    ResetAllData();
    FillChannels();
    FillFmPresetsAndRogerBeeps();
    FillOptions();
    FillSignalling();
    FillBookAndEmbeddedInfo();
}
