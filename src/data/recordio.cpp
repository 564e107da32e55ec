/*
 * Defines, once per record type, the ordered field list that ByteWriter and ByteReader both walk,
 * and builds the public WriteRecord/ReadRecord pairs and the whole-file helpers on it. Each Fields
 * function names its members in file order and hands them to Each. Visit then routes each member
 * by type: scalars, BytePairs and FixedText go to io.field, std::arrays are walked element by
 * element, and records recurse into their own Fields. The IO type alone decides the direction.
 */
#include "data/recordio.h"

#include <type_traits>

// Each record's fields are listed once, in file order, by a Fields() template
// that both ByteWriter and ByteReader walk, so reading and writing cannot
// drift apart. A field's width comes from its type (quint8, qint16, qint32,
// BytePair, FixedText<N>); arrays are walked element by element.

namespace {

// Every Fields overload is declared before Visit, so Visit's recursive call finds overloads
// defined further down. They sit in an anonymous namespace, where argument-dependent lookup would
// not reach them.
#define ZR_DECLARE_FIELDS(Type) template <class IO> void Fields(IO& io, Type& r);
ZR_FILE_RECORDS(ZR_DECLARE_FIELDS)
#undef ZR_DECLARE_FIELDS

template <class T>
constexpr bool IsScalarField = std::is_same_v<T, quint8> || std::is_same_v<T, qint16> ||
                               std::is_same_v<T, qint32> || std::is_same_v<T, BytePair>;

// Any type that is not a scalar field and has no more specialised overload is taken to be a nested
// record with its own Fields.
template <class IO, class T>
void Visit(IO& io, T& f)
{
    if constexpr (IsScalarField<T>)
        io.field(f);
    else
        Fields(io, f);  // a nested record
}

// FixedText<N> is chosen over the generic overload, so text is read or written as one block of N
// bytes.
template <class IO, int N>
void Visit(IO& io, FixedText<N>& t)
{
    io.field(t);
}

template <class IO, class T, std::size_t N>
void Visit(IO& io, std::array<T, N>& items)
{
    // BytePair is itself std::array<quint8, 2>, so it reaches this overload. This check sends it
    // whole to io.field instead of as two separate quint8 fields. The bytes are the same either
    // way.
    if constexpr (IsScalarField<std::array<T, N>>) {
        io.field(items);
    } else {
        for (T& item : items)
            Visit(io, item);
    }
}

// The comma fold visits its operands left to right, which fixes the file order of the fields.
template <class IO, class... F>
void Each(IO& io, F&... fields)
{
    (Visit(io, fields), ...);
}

template <class IO> void Fields(IO& io, DtmfCodeEntry& r) { Each(io, r.Text, r.Length); }
template <class IO> void Fields(IO& io, DtmfShortCodeEntry& r) { Each(io, r.Text, r.Length); }

template <class IO> void Fields(IO& io, DtmfRecord& r)
{
    // The 16 codes take 16 × 26 = 416 bytes, which is why PttIdBegin sits at offset 416.
    Each(io, r.Codes, r.PttIdBegin, r.PttIdEnd, r.KillCode, r.StunCode, r.AniOn, r.SendTime,
         r.PttIdMode, r.OwnIdLength, r.OwnId, r.Separator, r.GroupCode, r.DecodeResponse,
         r.FirstDigitDelay, r.PreSendDelay, r.ResetTime, r.PostSendDelay, r.PauseTime, r.SideTone);
}

template <class IO> void Fields(IO& io, TwoToneEntry& r)
{
    Each(io, r.EmptyFlag, r.TimerWord1, r.TimerWord2, r.ToneWord1, r.ToneWord2, r.EntryName);
}

template <class IO> void Fields(IO& io, TwoToneRecord& r)
{
    // The 24 header bytes plus 32 entries × 17 bytes = 568, the record's FileSize.
    Each(io, r.DecodeToneWord1, r.DecodeToneWord2, r.DecodeFormat, r.DecodeTimerWord1,
         r.DecodeTimerWord2, r.EncodeSetting4, r.DecodeSetting1, r.SideTone, r.ToneA, r.ToneB,
         r.ToneC, r.ToneD, r.EncodeSetting0, r.EncodeSetting1, r.EncodeSetting2, r.EncodeSetting3,
         r.Entries);
}

template <class IO> void Fields(IO& io, InfoCodeRecord& r)
{
    Each(io, r.DecodeFunction, r.DecodeResponse, r.CodeLength, r.Code, r.Name);
}

template <class IO> void Fields(IO& io, FiveToneEntry& r)
{
    Each(io, r.EmptyFlag, r.Reserved, r.Standard, r.CodeLength, r.ToneLength, r.Code, r.Name);
}

template <class IO> void Fields(IO& io, FiveToneRecord& r)
{
    // The entries start at offset 307, and 307 + 100 × 53 = 5607, the record's FileSize.
    Each(io, r.Reserved, r.DecodeResponse, r.Standard, r.OwnIdLength, r.ToneLength, r.OwnId,
         r.TimeA, r.TimeB, r.TimeC, r.ValueD, r.FirstDigitDelay, r.PauseTime, r.PauseDigit,
         r.SideTone, r.AniSeparator, r.InfoCodes, r.PttIdBegin, r.PttIdEnd, r.Entries);
}

// Sixteen Integers, the password, then eighteen Integers and the power-on
// message.
template <class IO> void Fields(IO& io, OptionRecord& r)
{
    // Sixteen qint16 fields take 32 bytes, so the password starts at offset 32 and the next group
    // at 37.
    Each(io, r.KeyTone, r.TimeOutTimer, r.AutoPowerOff, r.SquelchLevel, r.SpeakerVolume,
         r.PowerOnPasswordOn, r.ScanMethod, r.Contrast, r.DisplayColor, r.BacklightLevel,
         r.ToneBurstFreq, r.RadioDisplayMode, r.SquelchKeyFunction, r.PowerOnMode, r.MicVolume,
         r.EarphoneVolume, r.PowerOnPassword);
    Each(io, r.FmMonitor, r.FreqStep, r.TailEliminationFreq, r.TailEliminationMode,
         r.ChannelMenuLock, r.DisplaySubMode, r.ChannelAutoSave, r.FunctionSetLock,
         r.InitOperationLock, r.MemoryChannelIndex, r.Group2ChannelIndex, r.Group3ChannelIndex,
         r.OptionReserved1, r.FmRadioOn, r.FmVfoMemory, r.VfoMemoryMode, r.FmMemoryChannelIndex,
         r.OptionReserved2, r.PowerOnMessage);
}

template <class IO> void Fields(IO& io, ScanRecord& r)
{
    Each(io, r.ScanMode, r.PriorityMode, r.RevertChannel, r.LookBackTimeA, r.LookBackTimeB,
         r.RxResumeDelay, r.TxResumeDelay, r.ScanReserved7, r.ScanEntryTone, r.ScanReserved9,
         r.ScanReserved10, r.Priority1Group1, r.ScanReserved12, r.Priority2Group1,
         r.Priority1Group2, r.Priority2Group2, r.Priority1Group3, r.Priority2Group3);
}

template <class IO> void Fields(IO& io, AlertRecord& r)
{
    Each(io, r.AlarmType, r.AlarmIdType, r.AlarmIdCode, r.AlarmTime, r.AlarmTxTime, r.AlarmRxTime,
         r.AlarmChannelSelect, r.AlarmChannel, r.AlarmPeriod, r.LoneWorkAutoDetect,
         r.PreAlertTime, r.LoneWorkTime);
}

template <class IO> void Fields(IO& io, SignallingRecord& r)
{
    Each(io, r.Dtmf, r.TwoTone, r.FiveTone, r.Options, r.Scan, r.Alert);
}

template <class IO> void Fields(IO& io, FmChannelRecord& r)
{
    Each(io, r.FmChannelNo, r.FmChannelUsed, r.FmFreq, r.FmScanAdd);
}

template <class IO> void Fields(IO& io, CommBookEntry& r) { Each(io, r.BookIndex, r.BookCallId, r.BookName); }
template <class IO> void Fields(IO& io, RogerBeepTone& r) { Each(io, r.Freq, r.Duration); }

template <class IO> void Fields(IO& io, RogerBeepPattern& r)
{
    Each(io, r.Tones, r.RepeatCount, r.RepeatInterval);
}

// Unlike the modified check, this list includes the header fields, RadioDataReserved and the FM
// and book positions.
template <class IO> void Fields(IO& io, RadioDataRecord& r)
{
    Each(io, r.DataModel, r.DataBand, r.DataVersion, r.Signalling, r.ChannelCount,
         r.RadioDataReserved, r.FmChannelTable, r.CommBook, r.RogerBeepTable);
}

template <class IO> void Fields(IO& io, ChannelRecord& r)
{
    // Values the comparison skips (DcsHigh1/2, PttIdFlag, ChannelReserved6) are still read and
    // written here.
    Each(io, r.ChannelNo, r.ChannelUsed, r.ScanAdd, r.RxFreq, r.TxFreq, r.OffsetFreq,
         r.ChannelName, r.TxInhibit, r.Reverse, r.Bandwidth, r.DcsInvert2, r.DcsHigh2,
         r.PttIdDecode, r.SpareBit7, r.OffsetDir, r.TxPower, r.DcsInvert1, r.DcsHigh1,
         r.Compander, r.TalkAround, r.ToneType2, r.ToneType1, r.DtmfCodeNo, r.CtcssIndex2,
         r.CtcssIndex1, r.DcsCode2, r.DcsCode1, r.SignallingType, r.TwoToneCodeNo,
         r.FiveToneCodeNo, r.BusyLock, r.DtmfPttId, r.FiveTonePttId, r.SquelchMode,
         r.CallTonePattern, r.RogerPattern, r.PttIdFlag, r.ChannelReserved1, r.ChannelReserved2,
         r.ChannelReserved3, r.ChannelReserved4, r.ChannelReserved5, r.Scrambler, r.DisplayMode,
         r.ChannelReserved6, r.PttIdCode);
}

}  // namespace

// The writer only reads the fields it is handed, so the record's constness is
// set aside to share the one field list with the reader.
#define ZR_DEFINE_RECORD_IO(Type)                                                         \
    void WriteRecord(ByteWriter& w, const Type& r) { Fields(w, const_cast<Type&>(r)); }   \
    void ReadRecord(ByteReader& in, Type& r) { Fields(in, r); }
// Expands outside the anonymous namespace, so these definitions match the declarations in
// recordio.h.
ZR_FILE_RECORDS(ZR_DEFINE_RECORD_IO)
#undef ZR_DEFINE_RECORD_IO

QByteArray DataFileBytes(const RadioDataRecord& data, const ChannelTableArray& channels)
{
    QByteArray out;
    // Example: 10,507 + 513 × 116 = 70,015 bytes, so the buffer never grows while writing.
    out.reserve(DataFileSize);
    ByteWriter w(out);
    WriteRecord(w, data);
    // All 513 records are written, the unused ones after ChannelCount included, so the image is
    // always DataFileSize bytes.
    for (const auto& c : channels)
        WriteRecord(w, c);
    return out;
}

bool ParseDataFileBytes(const QByteArray& bytes, RadioDataRecord& data, ChannelTableArray& channels)
{
    // The size is checked before any field is read, so a wrong-sized input leaves data and
    // channels untouched.
    if (bytes.size() != DataFileSize)
        return false;
    ByteReader in(bytes);
    ReadRecord(in, data);
    for (auto& c : channels)
        ReadRecord(in, c);
    // The records are filled in place. ok() reports whether every field found its bytes.
    return in.ok();
}
