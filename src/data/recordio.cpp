#include "data/recordio.h"

// Each pair below lists the fields in file order; a writer and its reader
// must stay mirror images of each other (the round-trip tests check it).

void WriteRecord(ByteWriter& w, const DtmfCodeEntry& r) { w.text(r.Text); w.i16(r.Length); }
void ReadRecord(ByteReader& in, DtmfCodeEntry& r) { in.text(r.Text); r.Length = in.i16(); }

void WriteRecord(ByteWriter& w, const DtmfShortCodeEntry& r) { w.text(r.Text); w.i16(r.Length); }
void ReadRecord(ByteReader& in, DtmfShortCodeEntry& r) { in.text(r.Text); r.Length = in.i16(); }

void WriteRecord(ByteWriter& w, const DtmfRecord& r)
{
    for (const auto& c : r.Codes)
        WriteRecord(w, c);
    WriteRecord(w, r.PttIdBegin);
    WriteRecord(w, r.PttIdEnd);
    WriteRecord(w, r.KillCode);
    WriteRecord(w, r.StunCode);
    w.i16(r.AniOn);
    w.i16(r.SendTime);
    w.i16(r.PttIdMode);
    w.i16(r.OwnIdLength);
    w.text(r.OwnId);
    w.i16(r.Separator);
    w.i16(r.GroupCode);
    w.i16(r.DecodeResponse);
    w.i16(r.FirstDigitDelay);
    w.i16(r.PreSendDelay);
    w.i16(r.ResetTime);
    w.i16(r.PostSendDelay);
    w.i16(r.PauseTime);
    w.i16(r.SideTone);
}

void ReadRecord(ByteReader& in, DtmfRecord& r)
{
    for (auto& c : r.Codes)
        ReadRecord(in, c);
    ReadRecord(in, r.PttIdBegin);
    ReadRecord(in, r.PttIdEnd);
    ReadRecord(in, r.KillCode);
    ReadRecord(in, r.StunCode);
    r.AniOn = in.i16();
    r.SendTime = in.i16();
    r.PttIdMode = in.i16();
    r.OwnIdLength = in.i16();
    in.text(r.OwnId);
    r.Separator = in.i16();
    r.GroupCode = in.i16();
    r.DecodeResponse = in.i16();
    r.FirstDigitDelay = in.i16();
    r.PreSendDelay = in.i16();
    r.ResetTime = in.i16();
    r.PostSendDelay = in.i16();
    r.PauseTime = in.i16();
    r.SideTone = in.i16();
}

void WriteRecord(ByteWriter& w, const TwoToneEntry& r)
{
    w.i16(r.EmptyFlag);
    w.pair(r.TimerWord1);
    w.pair(r.TimerWord2);
    w.pair(r.ToneWord1);
    w.pair(r.ToneWord2);
    w.text(r.EntryName);
}

void ReadRecord(ByteReader& in, TwoToneEntry& r)
{
    r.EmptyFlag = in.i16();
    in.pair(r.TimerWord1);
    in.pair(r.TimerWord2);
    in.pair(r.ToneWord1);
    in.pair(r.ToneWord2);
    in.text(r.EntryName);
}

void WriteRecord(ByteWriter& w, const TwoToneRecord& r)
{
    w.pair(r.DecodeToneWord1);
    w.pair(r.DecodeToneWord2);
    w.u8(r.DecodeFormat);
    w.pair(r.DecodeTimerWord1);
    w.pair(r.DecodeTimerWord2);
    w.u8(r.EncodeSetting4);
    w.u8(r.DecodeSetting1);
    w.u8(r.SideTone);
    w.pair(r.ToneA);
    w.pair(r.ToneB);
    w.pair(r.ToneC);
    w.pair(r.ToneD);
    w.u8(r.EncodeSetting0);
    w.u8(r.EncodeSetting1);
    w.u8(r.EncodeSetting2);
    w.u8(r.EncodeSetting3);
    for (const auto& e : r.Entries)
        WriteRecord(w, e);
}

void ReadRecord(ByteReader& in, TwoToneRecord& r)
{
    in.pair(r.DecodeToneWord1);
    in.pair(r.DecodeToneWord2);
    r.DecodeFormat = in.u8();
    in.pair(r.DecodeTimerWord1);
    in.pair(r.DecodeTimerWord2);
    r.EncodeSetting4 = in.u8();
    r.DecodeSetting1 = in.u8();
    r.SideTone = in.u8();
    in.pair(r.ToneA);
    in.pair(r.ToneB);
    in.pair(r.ToneC);
    in.pair(r.ToneD);
    r.EncodeSetting0 = in.u8();
    r.EncodeSetting1 = in.u8();
    r.EncodeSetting2 = in.u8();
    r.EncodeSetting3 = in.u8();
    for (auto& e : r.Entries)
        ReadRecord(in, e);
}

void WriteRecord(ByteWriter& w, const InfoCodeRecord& r)
{
    w.u8(r.DecodeFunction);
    w.u8(r.DecodeResponse);
    w.u8(r.CodeLength);
    w.text(r.Code);
    w.text(r.Name);
}

void ReadRecord(ByteReader& in, InfoCodeRecord& r)
{
    r.DecodeFunction = in.u8();
    r.DecodeResponse = in.u8();
    r.CodeLength = in.u8();
    in.text(r.Code);
    in.text(r.Name);
}

void WriteRecord(ByteWriter& w, const FiveToneEntry& r)
{
    w.i16(r.EmptyFlag);
    w.u8(r.Reserved);
    w.u8(r.Standard);
    w.u8(r.CodeLength);
    w.u8(r.ToneLength);
    w.text(r.Code);
    w.text(r.Name);
}

void ReadRecord(ByteReader& in, FiveToneEntry& r)
{
    r.EmptyFlag = in.i16();
    r.Reserved = in.u8();
    r.Standard = in.u8();
    r.CodeLength = in.u8();
    r.ToneLength = in.u8();
    in.text(r.Code);
    in.text(r.Name);
}

void WriteRecord(ByteWriter& w, const FiveToneRecord& r)
{
    w.u8(r.Reserved);
    w.u8(r.DecodeResponse);
    w.u8(r.Standard);
    w.u8(r.OwnIdLength);
    w.u8(r.ToneLength);
    w.text(r.OwnId);
    w.u8(r.TimeA);
    w.u8(r.TimeB);
    w.u8(r.TimeC);
    w.u8(r.ValueD);
    w.i16(r.FirstDigitDelay);
    w.i16(r.PauseTime);
    w.i16(r.PauseDigit);
    w.i16(r.SideTone);
    w.i16(r.AniSeparator);
    for (const auto& c : r.InfoCodes)
        WriteRecord(w, c);
    WriteRecord(w, r.PttIdBegin);
    WriteRecord(w, r.PttIdEnd);
    for (const auto& e : r.Entries)
        WriteRecord(w, e);
}

void ReadRecord(ByteReader& in, FiveToneRecord& r)
{
    r.Reserved = in.u8();
    r.DecodeResponse = in.u8();
    r.Standard = in.u8();
    r.OwnIdLength = in.u8();
    r.ToneLength = in.u8();
    in.text(r.OwnId);
    r.TimeA = in.u8();
    r.TimeB = in.u8();
    r.TimeC = in.u8();
    r.ValueD = in.u8();
    r.FirstDigitDelay = in.i16();
    r.PauseTime = in.i16();
    r.PauseDigit = in.i16();
    r.SideTone = in.i16();
    r.AniSeparator = in.i16();
    for (auto& c : r.InfoCodes)
        ReadRecord(in, c);
    ReadRecord(in, r.PttIdBegin);
    ReadRecord(in, r.PttIdEnd);
    for (auto& e : r.Entries)
        ReadRecord(in, e);
}

// The option record: sixteen Integers, the password, then twenty Integers
// and the power-on message.
void WriteRecord(ByteWriter& w, const OptionRecord& r)
{
    for (qint16 v : {r.KeyTone, r.TimeOutTimer, r.AutoPowerOff, r.SquelchLevel, r.SpeakerVolume,
                     r.PowerOnPasswordOn, r.ScanMethod, r.Contrast, r.DisplayColor, r.BacklightLevel,
                     r.ToneBurstFreq, r.RadioDisplayMode, r.SquelchKeyFunction, r.PowerOnMode,
                     r.MicVolume, r.EarphoneVolume})
        w.i16(v);
    w.text(r.PowerOnPassword);
    for (qint16 v : {r.FmMonitor, r.FreqStep, r.TailEliminationFreq, r.TailEliminationMode,
                     r.ChannelMenuLock, r.DisplaySubMode, r.ChannelAutoSave, r.FunctionSetLock,
                     r.InitOperationLock, r.MemoryChannelIndex, r.Group2ChannelIndex,
                     r.Group3ChannelIndex, r.OptionReserved1, r.FmRadioOn, r.FmVfoMemory,
                     r.VfoMemoryMode, r.FmMemoryChannelIndex, r.OptionReserved2})
        w.i16(v);
    w.text(r.PowerOnMessage);
}

void ReadRecord(ByteReader& in, OptionRecord& r)
{
    for (qint16* f : {&r.KeyTone, &r.TimeOutTimer, &r.AutoPowerOff, &r.SquelchLevel, &r.SpeakerVolume,
                      &r.PowerOnPasswordOn, &r.ScanMethod, &r.Contrast, &r.DisplayColor,
                      &r.BacklightLevel, &r.ToneBurstFreq, &r.RadioDisplayMode,
                      &r.SquelchKeyFunction, &r.PowerOnMode, &r.MicVolume, &r.EarphoneVolume})
        *f = in.i16();
    in.text(r.PowerOnPassword);
    for (qint16* f : {&r.FmMonitor, &r.FreqStep, &r.TailEliminationFreq, &r.TailEliminationMode,
                      &r.ChannelMenuLock, &r.DisplaySubMode, &r.ChannelAutoSave, &r.FunctionSetLock,
                      &r.InitOperationLock, &r.MemoryChannelIndex, &r.Group2ChannelIndex,
                      &r.Group3ChannelIndex, &r.OptionReserved1, &r.FmRadioOn, &r.FmVfoMemory,
                      &r.VfoMemoryMode, &r.FmMemoryChannelIndex, &r.OptionReserved2})
        *f = in.i16();
    in.text(r.PowerOnMessage);
}

namespace {
// The byte fields of the scan and alert records, in file order.
template <class Rec, class Ptr>
std::array<Ptr, 18> ScanFields(Rec& r)
{
    return {&r.ScanMode, &r.PriorityMode, &r.RevertChannel, &r.LookBackTimeA, &r.LookBackTimeB,
            &r.RxResumeDelay, &r.TxResumeDelay, &r.ScanReserved7, &r.ScanEntryTone,
            &r.ScanReserved9, &r.ScanReserved10, &r.Priority1Group1, &r.ScanReserved12,
            &r.Priority2Group1, &r.Priority1Group2, &r.Priority2Group2, &r.Priority1Group3,
            &r.Priority2Group3};
}

template <class Rec, class Ptr>
std::array<Ptr, 12> AlertFields(Rec& r)
{
    return {&r.AlarmType, &r.AlarmIdType, &r.AlarmIdCode, &r.AlarmTime, &r.AlarmTxTime,
            &r.AlarmRxTime, &r.AlarmChannelSelect, &r.AlarmChannel, &r.AlarmPeriod,
            &r.LoneWorkAutoDetect, &r.PreAlertTime, &r.LoneWorkTime};
}
}  // namespace

void WriteRecord(ByteWriter& w, const ScanRecord& r)
{
    for (const quint8* f : ScanFields<const ScanRecord, const quint8*>(r))
        w.u8(*f);
}

void ReadRecord(ByteReader& in, ScanRecord& r)
{
    for (quint8* f : ScanFields<ScanRecord, quint8*>(r))
        *f = in.u8();
}

void WriteRecord(ByteWriter& w, const AlertRecord& r)
{
    for (const quint8* f : AlertFields<const AlertRecord, const quint8*>(r))
        w.u8(*f);
}

void ReadRecord(ByteReader& in, AlertRecord& r)
{
    for (quint8* f : AlertFields<AlertRecord, quint8*>(r))
        *f = in.u8();
}

void WriteRecord(ByteWriter& w, const SignallingRecord& r)
{
    WriteRecord(w, r.Dtmf);
    WriteRecord(w, r.TwoTone);
    WriteRecord(w, r.FiveTone);
    WriteRecord(w, r.Options);
    WriteRecord(w, r.Scan);
    WriteRecord(w, r.Alert);
}

void ReadRecord(ByteReader& in, SignallingRecord& r)
{
    ReadRecord(in, r.Dtmf);
    ReadRecord(in, r.TwoTone);
    ReadRecord(in, r.FiveTone);
    ReadRecord(in, r.Options);
    ReadRecord(in, r.Scan);
    ReadRecord(in, r.Alert);
}

void WriteRecord(ByteWriter& w, const FmChannelRecord& r)
{
    w.i16(r.FmChannelNo);
    w.i16(r.FmChannelUsed);
    w.text(r.FmFreq);
    w.i16(r.FmScanAdd);
}

void ReadRecord(ByteReader& in, FmChannelRecord& r)
{
    r.FmChannelNo = in.i16();
    r.FmChannelUsed = in.i16();
    in.text(r.FmFreq);
    r.FmScanAdd = in.i16();
}

void WriteRecord(ByteWriter& w, const CommBookEntry& r)
{
    w.i16(r.BookIndex);
    w.text(r.BookCallId);
    w.text(r.BookName);
}

void ReadRecord(ByteReader& in, CommBookEntry& r)
{
    r.BookIndex = in.i16();
    in.text(r.BookCallId);
    in.text(r.BookName);
}

void WriteRecord(ByteWriter& w, const RogerBeepTone& r) { w.i16(r.Freq); w.i16(r.Duration); }
void ReadRecord(ByteReader& in, RogerBeepTone& r) { r.Freq = in.i16(); r.Duration = in.i16(); }

void WriteRecord(ByteWriter& w, const RogerBeepPattern& r)
{
    for (const auto& t : r.Tones)
        WriteRecord(w, t);
    w.i16(r.RepeatCount);
    w.i16(r.RepeatInterval);
}

void ReadRecord(ByteReader& in, RogerBeepPattern& r)
{
    for (auto& t : r.Tones)
        ReadRecord(in, t);
    r.RepeatCount = in.i16();
    r.RepeatInterval = in.i16();
}

void WriteRecord(ByteWriter& w, const RadioDataRecord& r)
{
    w.text(r.DataModel);
    w.i16(r.DataBand);
    w.text(r.DataVersion);
    WriteRecord(w, r.Signalling);
    w.i16(r.ChannelCount);
    w.i16(r.RadioDataReserved);
    for (const auto& f : r.FmChannelTable)
        WriteRecord(w, f);
    for (const auto& b : r.CommBook)
        WriteRecord(w, b);
    for (const auto& p : r.RogerBeepTable)
        WriteRecord(w, p);
}

void ReadRecord(ByteReader& in, RadioDataRecord& r)
{
    in.text(r.DataModel);
    r.DataBand = in.i16();
    in.text(r.DataVersion);
    ReadRecord(in, r.Signalling);
    r.ChannelCount = in.i16();
    r.RadioDataReserved = in.i16();
    for (auto& f : r.FmChannelTable)
        ReadRecord(in, f);
    for (auto& b : r.CommBook)
        ReadRecord(in, b);
    for (auto& p : r.RogerBeepTable)
        ReadRecord(in, p);
}

namespace {
// The Integers of a channel record from TxInhibit to ChannelReserved6, in
// file order.
template <class Rec, class Ptr>
std::array<Ptr, 38> ChannelIntegers(Rec& r)
{
    return {&r.TxInhibit, &r.Reverse, &r.Bandwidth, &r.DcsInvert2, &r.DcsHigh2, &r.PttIdDecode,
            &r.SpareBit7, &r.OffsetDir, &r.TxPower, &r.DcsInvert1, &r.DcsHigh1, &r.Compander,
            &r.TalkAround, &r.ToneType2, &r.ToneType1, &r.DtmfCodeNo, &r.CtcssIndex2,
            &r.CtcssIndex1, &r.DcsCode2, &r.DcsCode1, &r.SignallingType, &r.TwoToneCodeNo,
            &r.FiveToneCodeNo, &r.BusyLock, &r.DtmfPttId, &r.FiveTonePttId, &r.SquelchMode,
            &r.CallTonePattern, &r.RogerPattern, &r.PttIdFlag, &r.ChannelReserved1,
            &r.ChannelReserved2, &r.ChannelReserved3, &r.ChannelReserved4, &r.ChannelReserved5,
            &r.Scrambler, &r.DisplayMode, &r.ChannelReserved6};
}
}  // namespace

void WriteRecord(ByteWriter& w, const ChannelRecord& r)
{
    w.i16(r.ChannelNo);
    w.i16(r.ChannelUsed);
    w.i16(r.ScanAdd);
    w.text(r.RxFreq);
    w.text(r.TxFreq);
    w.i32(r.OffsetFreq);
    w.text(r.ChannelName);
    for (const qint16* f : ChannelIntegers<const ChannelRecord, const qint16*>(r))
        w.i16(*f);
    w.text(r.PttIdCode);
}

void ReadRecord(ByteReader& in, ChannelRecord& r)
{
    r.ChannelNo = in.i16();
    r.ChannelUsed = in.i16();
    r.ScanAdd = in.i16();
    in.text(r.RxFreq);
    in.text(r.TxFreq);
    r.OffsetFreq = in.i32();
    in.text(r.ChannelName);
    for (qint16* f : ChannelIntegers<ChannelRecord, qint16*>(r))
        *f = in.i16();
    in.text(r.PttIdCode);
}

QByteArray DataFileBytes(const RadioDataRecord& data, const ChannelTableArray& channels)
{
    QByteArray out;
    out.reserve(DataFileSize);
    ByteWriter w(out);
    WriteRecord(w, data);
    for (const auto& c : channels)
        WriteRecord(w, c);
    return out;
}

bool ParseDataFileBytes(const QByteArray& bytes, RadioDataRecord& data, ChannelTableArray& channels)
{
    if (bytes.size() != DataFileSize)
        return false;
    ByteReader in(bytes);
    ReadRecord(in, data);
    for (auto& c : channels)
        ReadRecord(in, c);
    return in.ok();
}
