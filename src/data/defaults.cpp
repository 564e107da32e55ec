/*
 * Builds the default radio data that File New starts from, writing straight into the shared
 * RadioData, ChannelTable and EmbeddedInfo. InitDefaultData clears the signalling block and book
 * through ResetAllData, then lays out the channel table: the VFO goes to record 0 and channel 1 is
 * appended after it. The default frequency comes from CurrentVariant and BandLimits, so the band
 * state must be set before InitDefaultData, InitVfoRecord or InitFirstChannel runs. Each routine
 * writes field by field, except the scan and alert routines, which replace their records whole.
 */
#include "data/defaults.h"

#include "data/channeltable.h"
#include "data/freqtext.h"
#include "data/state.h"
#include "data/twotone.h"
#include "variants/variant.h"

#include <QLocale>
#include <cmath>

namespace {
// Returns a reference, so every write through Sig() changes RadioData itself.
SignallingRecord& Sig() { return RadioData.Signalling; }
}  // namespace

void InitDefaultData()
{
    ResetAllData();
    // A count of 1 marks record 0, which InitVfoRecord fills next, as taken; InitFirstChannel then
    // appends at index 1 and leaves the count at 2.
    RadioData.ChannelCount = 1;
    InitFmChannels();
    InitVfoRecord();
    InitFirstChannel();
    InitRogerBeepDefaults();
}

void ResetAllData()
{
    InitDtmfDefaults();
    InitTwoToneDefaults();
    InitSelCallDefaults();
    InitOptionDefaults();
    InitScanDefaults();
    InitAlertDefaults();
    ResetCommuBook();
}

void InitDtmfDefaults()
{
    DtmfRecord& d = Sig().Dtmf;
    for (auto& c : d.Codes) {
        c.Text = "";
        c.Length = 0;
    }
    for (DtmfCodeEntry* c : {&d.PttIdBegin, &d.PttIdEnd}) {
        c->Text = "";
        c->Length = 0;
    }
    for (DtmfShortCodeEntry* c : {&d.KillCode, &d.StunCode}) {
        c->Text = "";
        c->Length = 0;
    }
    d.AniOn = 0;
    d.SendTime = 1;
    d.PttIdMode = 3;
    d.OwnIdLength = 3;
    d.OwnId = QByteArray("000\0", 4);  // "000", NUL, space
    d.Separator = 14;
    d.GroupCode = 10;
    d.DecodeResponse = 0;
    d.FirstDigitDelay = 20;
    d.PreSendDelay = 20;
    d.ResetTime = 0;
    d.PostSendDelay = 20;
    d.PauseTime = 10;
    d.SideTone = 0;
}

void InitTwoToneDefaults()
{
    TwoToneRecord& t = Sig().TwoTone;
    SetWordHighFirst(t.DecodeToneWord1, 3217);   // 321.7 Hz
    SetWordHighFirst(t.DecodeToneWord2, 9281);   // 928.1 Hz
    t.DecodeFormat = 0;                          // A-B
    SetWordHighFirst(t.DecodeTimerWord1, 14920);
    SetWordHighFirst(t.DecodeTimerWord2, 5172);  // stored value, not computed
    t.EncodeSetting4 = 0;
    t.DecodeSetting1 = 0;
    t.SideTone = 0;
    // Tones A to D are written with SetWordLowFirst, unlike the decode words above, which use
    // SetWordHighFirst.
    SetWordLowFirst(t.ToneA, TwoToneDefaultBoxTenths[0]);
    SetWordLowFirst(t.ToneB, TwoToneDefaultBoxTenths[1]);
    SetWordLowFirst(t.ToneC, TwoToneDefaultBoxTenths[2]);
    SetWordLowFirst(t.ToneD, TwoToneDefaultBoxTenths[3]);
    t.EncodeSetting0 = 5;
    t.EncodeSetting1 = 5;
    t.EncodeSetting2 = 10;
    t.EncodeSetting3 = 0;
}

void InitSelCallDefaults()
{
    // The 2-tone table: every entry empty with zero words, names kept; then
    // entry 0 in use with the default tone pair.
    for (auto& e : Sig().TwoTone.Entries) {
        e.EmptyFlag = 1;
        e.TimerWord1 = e.TimerWord2 = e.ToneWord1 = e.ToneWord2 = BytePair{0, 0};
    }
    // Entry 0 takes the same four words that InitTwoToneDefaults writes into the header's decode
    // tone and timer words.
    TwoToneEntry& first = Sig().TwoTone.Entries[0];
    first.EmptyFlag = 0;
    SetWordHighFirst(first.TimerWord1, 14920);
    SetWordHighFirst(first.TimerWord2, 5172);
    SetWordHighFirst(first.ToneWord1, 3217);
    SetWordHighFirst(first.ToneWord2, 9281);

    FiveToneRecord& f = Sig().FiveTone;
    f.Reserved = 0;
    f.DecodeResponse = 0;
    f.Standard = 0;
    f.OwnIdLength = 0;
    f.ToneLength = 7;
    f.OwnId.setNulEmpty();
    f.TimeA = 0;
    f.TimeB = 20;
    f.TimeC = 20;
    f.ValueD = 10;
    f.FirstDigitDelay = 20;
    f.PauseTime = 20;
    f.PauseDigit = 0;
    f.SideTone = 0;
    f.AniSeparator = 13;
    for (auto& c : f.InfoCodes) {  // names kept
        c.DecodeFunction = 0;
        c.DecodeResponse = 0;
        c.CodeLength = 0;
        c.Code.setNulEmpty();
    }
    for (auto& e : f.Entries) {  // names kept
        e.EmptyFlag = 1;
        e.Reserved = 0;
        e.Standard = 0;
        e.CodeLength = 0;
        // Tone length 7 is also the fallback that ClampCallListEntry and NormalizeCallListCodes
        // use for lengths outside 3..10.
        e.ToneLength = 7;
        e.Code = "";
    }
    // The PTT-ID begin and end entries keep what they hold.
}

void InitOptionDefaults()
{
    OptionRecord& o = Sig().Options;
    o.KeyTone = 0;
    o.TimeOutTimer = 0;
    o.AutoPowerOff = 0;
    o.SquelchLevel = 0;
    o.SpeakerVolume = 1;
    o.PowerOnPasswordOn = 0;
    o.ScanMethod = 0;
    o.Contrast = 1;
    o.DisplayColor = 0;
    o.BacklightLevel = 0;
    o.ToneBurstFreq = 100;
    o.RadioDisplayMode = 0;
    o.SquelchKeyFunction = 0;
    o.PowerOnMode = 0;
    o.MicVolume = 1;
    o.EarphoneVolume = 1;
    o.PowerOnPassword.setNulEmpty();
    o.FmMonitor = 0;
    o.FreqStep = 4;  // 12.5 kHz
    o.TailEliminationFreq = 0;
    o.TailEliminationMode = 0;
    o.ChannelMenuLock = 0;
    o.DisplaySubMode = 0;
    o.ChannelAutoSave = 0;
    o.FunctionSetLock = 0;
    o.InitOperationLock = 0;
    o.MemoryChannelIndex = 0;
    o.Group2ChannelIndex = 0;
    o.Group3ChannelIndex = 0;
    o.OptionReserved1 = 0;
    o.FmRadioOn = 0;
    o.FmVfoMemory = 0;
    o.VfoMemoryMode = 0;
    o.FmMemoryChannelIndex = 0;
    o.OptionReserved2 = 0;
    o.PowerOnMessage.setNulEmpty();
}

void InitScanDefaults()
{
    ScanRecord s;  // every byte 0, then the non-zero defaults
    s.LookBackTimeA = 20;
    s.LookBackTimeB = 30;
    s.RxResumeDelay = 31;
    s.TxResumeDelay = 31;
    s.Priority2Group1 = 1;
    s.Priority2Group2 = 1;
    s.Priority2Group3 = 1;
    // Assigning the whole local record resets every field not named above, so nothing from the old
    // scan settings survives.
    Sig().Scan = s;
}

void InitAlertDefaults()
{
    AlertRecord a;  // every byte 0, then the non-zero defaults
    a.PreAlertTime = 1;
    a.LoneWorkTime = 5;
    Sig().Alert = a;
}

void ResetCommuBook()
{
    // Each entry is numbered by its position, from 0 to CommBookSize - 1, so the book stays in
    // index order.
    for (int i = 0; i < CommBookSize; ++i) {
        CommBookEntry& e = RadioData.CommBook[size_t(i)];
        e.BookIndex = qint16(i);
        e.BookCallId.setNulEmpty();
        e.BookName.setNulEmpty();
    }
}

void InitFmChannels()
{
    // Every preset is numbered by its position and marked unused. InitVfoRecord later overwrites
    // preset FmVfoIndex, so call it after this routine.
    for (int i = 0; i < FmChannelCount; ++i) {
        FmChannelRecord& f = RadioData.FmChannelTable[size_t(i)];
        f.FmChannelNo = qint16(i);
        f.FmChannelUsed = 0;
        f.FmFreq = "00000000";
        f.FmScanAdd = 1;
    }
}

QString DefaultFreqText()
{
    const Variant& v = CurrentVariant();
    double mhz = 0;
    // With BandLimits[0] at 400 and BandLimits[1] at 489.9, the midpoint is (489 + 400 + 1) / 2 =
    // 445, which is shown as "445.0000". Zero padding to width 8 turns 144.5 into "144.5000" and
    // 45.5 into "045.5000".
    if (v.vfoAtBandMiddle)
        mhz = (std::trunc(BandLimits[1]) + BandLimits[0] + 1) / 2;
    else
        mhz = v.vfoFixedFreqText.toDouble();
    // Pattern "000.0000": three integer digits at least, four decimals.
    return QStringLiteral("%1").arg(mhz, 8, 'f', 4, QLatin1Char('0'));
}

ChannelRecord DefaultVfoRecord()
{
    // The text is converted once and used for both receive and transmit, so with an offset of 0
    // the VFO starts on a single frequency.
    const QString stored = FreqTextToStored(DefaultFreqText());
    ChannelRecord vfo;  // OffsetFreq and every field not named below: 0
    vfo.ChannelNo = VfoChannelNo;
    vfo.ChannelUsed = 1;
    vfo.ScanAdd = 1;
    vfo.RxFreq = stored;
    vfo.TxFreq = stored;
    vfo.ChannelName.setNulEmpty();
    vfo.Bandwidth = 2;
    vfo.TxPower = 2;
    vfo.CtcssIndex1 = 20;
    vfo.CtcssIndex2 = 20;
    vfo.PttIdCode = "00000";
    return vfo;
}

void InitVfoRecord()
{
    // Overwrites whatever record 0 held, so this runs after ChannelCount is set but before any
    // channel is appended.
    ChannelTable[0] = DefaultVfoRecord();

    FmChannelRecord& fm = RadioData.FmChannelTable[FmVfoIndex];
    fm.FmChannelNo = 100;
    fm.FmChannelUsed = 1;
    fm.FmFreq = "01000000";  // 100.0 MHz
    fm.FmScanAdd = 1;
}

void InitFirstChannel()
{
    // The channel goes at the current count. If there is no free record, both the table and the
    // count stay as they were.
    const int at = RadioData.ChannelCount;
    if (at < 0 || at >= ChannelTableSize)
        return;  // no free record
    // The record is built by NewChannelAtFreq with number 1 and the same default text that the VFO
    // uses.
    ChannelTable[size_t(at)] = NewChannelAtFreq(1, DefaultFreqText());
    RadioData.ChannelCount = qint16(at + 1);
}

void InitRogerBeepDefaults()
{
    struct Tone { qint16 freq, duration; };
    // Patterns are numbered from 1, so pattern p goes to index p - 1. Tones are written from slot
    // 0 in order, and slots after the last listed tone keep their old values. Pattern 2 lists 14
    // tones, so Tones must have at least 14 slots.
    auto set = [](int pattern, std::initializer_list<Tone> tones) {
        RogerBeepPattern& p = RadioData.RogerBeepTable[size_t(pattern - 1)];
        int t = 0;
        for (const Tone& tone : tones) {
            p.Tones[size_t(t)].Freq = tone.freq;
            p.Tones[size_t(t)].Duration = tone.duration;
            ++t;
        }
        p.RepeatCount = 1;
        p.RepeatInterval = 0;
    };
    set(1, {{210, 10}, {0, 10}, {210, 10}, {0, 10}, {210, 10}, {0, 10}, {210, 10}});
    set(2, {{80, 4}, {0, 4}, {80, 4}, {0, 4}, {80, 4}, {0, 4}, {80, 4},
            {0, 4}, {80, 4}, {0, 4}, {80, 4}, {0, 4}, {80, 4}, {0, 4}});
    set(3, {{170, 3}, {90, 3}, {170, 3}, {90, 3}, {170, 3}, {90, 3}, {170, 3}});
    set(4, {{64, 6}, {94, 6}, {134, 6}, {163, 6}, {192, 6}});
    set(5, {{150, 20}, {70, 20}, {150, 20}, {70, 20}, {150, 20}, {70, 20}});
}

void InitEmbeddedInfoDefaults()
{
    InitEmbeddedInfoDefaults(QDate::currentDate());
}

// The three dates and the stock and sell dates share one text: the system locale's short date with
// a NUL appended.
void InitEmbeddedInfoDefaults(const QDate& today)
{
    const QString dateText = QLocale::system().toString(today, QLocale::ShortFormat);
    const QString withNul = dateText + QChar(0);
    EmbeddedInfoRecord& e = EmbeddedInfo;
    e.InfoBandIndex = 0;
    // Eight date digits followed by "00000001", 16 characters in all.
    e.SerialNumber = today.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("00000001");
    e.ProductionDate = withNul;
    e.MaintenanceDate = withNul;
    e.MaintenanceReason.setNulEmpty();
    // A null string, not a NUL-terminated empty one as the other text fields get.
    e.AreaCode = QString();
    // Month, "-1-E-1" and a NUL, cut to 8 characters: the NUL falls away.
    e.ManufactureCode = today.toString(QStringLiteral("MM")) + QStringLiteral("-1-E-1") + QChar(0);
    e.UserCode = "001A";
    e.DealerCode.setNulEmpty();
    e.StockDate = withNul;
    e.SellDate = withNul;
    e.Seller.setNulEmpty();
    e.RfFirmwareVersion = QStringLiteral("V1.00");
    e.LcdFirmwareVersion = QStringLiteral("V1.00");
}
