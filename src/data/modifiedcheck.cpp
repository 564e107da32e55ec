/*
 * Decides whether the in-memory radio data differ from the saved copy by comparing field by field,
 * never as raw bytes. IsSameData checks the roger-beep patterns, then the channel count and the
 * used channels, then the signalling blocks, the communication book and the FM presets, and stops
 * at the first difference. IsDataChanged only negates that result. The per-record helpers group
 * numeric fields with std::tie so that one tuple comparison covers them. Text goes through Read,
 * so bytes a reader cannot see are not counted as a change. Both sides come from the shared
 * globals (RadioData, ChannelTable and their Saved counterparts), so the answer reflects whatever
 * they hold at the moment of the call.
 */
#include "data/modifiedcheck.h"

#include "data/state.h"

#include <algorithm>
#include <cstring>
#include <tuple>

namespace {

// A text field as readers see it: trailing spaces removed, then cut before
// the first NUL. Works on the raw bytes (Latin-1, one byte per character).
struct TextView {
    // Points into the FixedText's own storage, so a view is valid only while that text lives.
    const char* p;
    // Visible length, from 0 to N.
    int n;
    // Lengths are compared first, so memcmp never reads past the shorter view. Two empty views are
    // equal.
    bool operator==(const TextView& o) const { return n == o.n && std::memcmp(p, o.p, size_t(n)) == 0; }
    bool operator!=(const TextView& o) const { return !(*this == o); }
};

// Trailing spaces are trimmed before the NUL cut. With N=7 and "AB\0 C  ", trimming leaves n=5 and
// the NUL then cuts it to "AB". With "AB \0", the last byte is not a space, so nothing is trimmed
// and the read text is "AB " with its space.
template <int N>
TextView Read(const FixedText<N>& t)
{
    const char* p = t.data();
    int n = N;
    while (n > 0 && p[n - 1] == ' ')
        --n;
    const void* nul = std::memchr(p, '\0', size_t(n));
    if (nul)
        n = int(static_cast<const char*>(nul) - p);
    return {p, n};
}

// Both texts share one N, so fields of different widths cannot be compared by mistake.
template <int N>
bool SameText(const FixedText<N>& a, const FixedText<N>& b)
{
    return Read(a) == Read(b);
}

// A code kept with its length: the lengths must agree, and for a length of
// 1 or more the first `length` characters of the read texts must agree (a
// length beyond the field compares the whole field).
template <int N>
bool SameCode(int lengthA, const FixedText<N>& a, int lengthB, const FixedText<N>& b)
{
    if (lengthA != lengthB)
        return false;
    // A zero or negative length makes the texts irrelevant: the codes count as equal whatever they
    // hold.
    if (lengthA < 1)
        return true;
    TextView x = Read(a), y = Read(b);
    // Example: lengths 3 and 3 with texts "123 " and "1234" read as "123" and "1234". Both are cut
    // to 3 characters, so they are equal. A read text shorter than the length stays as it is.
    const int n = std::min(lengthA, N);
    x.n = std::min(x.n, n);
    y.n = std::min(y.n, n);
    return x == y;
}

// All 14 tones are compared, including those that follow a silent or zero-duration tone.
bool SamePattern(const RogerBeepPattern& a, const RogerBeepPattern& b)
{
    if (a.RepeatCount != b.RepeatCount || a.RepeatInterval != b.RepeatInterval)
        return false;
    for (int t = 0; t < RogerBeepPattern::ToneCount; ++t) {
        const RogerBeepTone& x = a.Tones[size_t(t)];
        const RogerBeepTone& y = b.Tones[size_t(t)];
        if (x.Freq != y.Freq || x.Duration != y.Duration)
            return false;
    }
    return true;
}

// The compared numbers of a channel: everything from TxInhibit to
// DisplayMode except the values only the radio sets (DcsHigh2, DcsHigh1,
// PttIdFlag).
auto ChannelNumbers(const ChannelRecord& c)
{
    // std::tie holds references, so no copy is made, and tuple == compares member by member.
    // ChannelNo is left out because the caller pairs channels by number before calling this.
    return std::tie(c.OffsetFreq, c.ChannelUsed, c.ScanAdd, c.TxInhibit, c.Reverse, c.Bandwidth,
                    c.DcsInvert2, c.PttIdDecode, c.SpareBit7, c.OffsetDir, c.TxPower,
                    c.DcsInvert1, c.Compander, c.TalkAround, c.ToneType2, c.ToneType1,
                    c.DtmfCodeNo, c.CtcssIndex2, c.CtcssIndex1, c.DcsCode2, c.DcsCode1,
                    c.SignallingType, c.TwoToneCodeNo, c.FiveToneCodeNo, c.BusyLock, c.DtmfPttId,
                    c.FiveTonePttId, c.SquelchMode, c.CallTonePattern, c.RogerPattern,
                    c.ChannelReserved1, c.ChannelReserved2, c.ChannelReserved3,
                    c.ChannelReserved4, c.ChannelReserved5, c.Scrambler, c.DisplayMode);
}

bool SameChannel(const ChannelRecord& a, const ChannelRecord& b)
{
    // The numeric tuple is checked first, so the four text reads happen only when all the numbers
    // already match.
    return ChannelNumbers(a) == ChannelNumbers(b) && SameText(a.RxFreq, b.RxFreq)
        && SameText(a.TxFreq, b.TxFreq) && SameText(a.ChannelName, b.ChannelName)
        && SameText(a.PttIdCode, b.PttIdCode);
}

bool SameDtmf(const DtmfRecord& a, const DtmfRecord& b)
{
    // Every lambda here builds the same tuple shape for both sides, so a field added to one side's
    // list is added to both.
    auto numbers = [](const DtmfRecord& d) {
        return std::tie(d.AniOn, d.SendTime, d.PttIdMode, d.OwnIdLength, d.Separator, d.GroupCode,
                        d.DecodeResponse, d.FirstDigitDelay, d.PreSendDelay, d.ResetTime,
                        d.PostSendDelay, d.PauseTime, d.SideTone);
    };
    if (numbers(a) != numbers(b) || !SameText(a.OwnId, b.OwnId))
        return false;
    // a and b have the same std::array type, so a's size also bounds b.
    for (size_t i = 0; i < a.Codes.size(); ++i)
        if (!SameCode(a.Codes[i].Length, a.Codes[i].Text, b.Codes[i].Length, b.Codes[i].Text))
            return false;
    return SameCode(a.PttIdBegin.Length, a.PttIdBegin.Text, b.PttIdBegin.Length, b.PttIdBegin.Text)
        && SameCode(a.PttIdEnd.Length, a.PttIdEnd.Text, b.PttIdEnd.Length, b.PttIdEnd.Text)
        && SameCode(a.KillCode.Length, a.KillCode.Text, b.KillCode.Length, b.KillCode.Text)
        && SameCode(a.StunCode.Length, a.StunCode.Text, b.StunCode.Length, b.StunCode.Text);
}

bool SameTwoTone(const TwoToneRecord& a, const TwoToneRecord& b)
{
    // BytePairs are compared as raw stored bytes, so equality needs none of the byte-order
    // helpers.
    auto header = [](const TwoToneRecord& t) {
        return std::tie(t.DecodeToneWord1, t.DecodeToneWord2, t.DecodeFormat, t.DecodeTimerWord1,
                        t.DecodeTimerWord2, t.EncodeSetting4, t.DecodeSetting1, t.SideTone,
                        t.ToneA, t.ToneB, t.ToneC, t.ToneD, t.EncodeSetting0, t.EncodeSetting1,
                        t.EncodeSetting2, t.EncodeSetting3);
    };
    if (header(a) != header(b))
        return false;
    for (size_t i = 0; i < a.Entries.size(); ++i) {
        const TwoToneEntry& x = a.Entries[i];
        const TwoToneEntry& y = b.Entries[i];
        // Entries flagged empty still have their words and name compared, so stale content left
        // behind in an empty entry counts.
        if (std::tie(x.EmptyFlag, x.TimerWord1, x.TimerWord2, x.ToneWord1, x.ToneWord2)
                != std::tie(y.EmptyFlag, y.TimerWord1, y.TimerWord2, y.ToneWord1, y.ToneWord2)
            || !SameText(x.EntryName, y.EntryName))
            return false;
    }
    return true;
}

// CodeLength decides how much of Code counts. ToneLength is compared only as a plain number.
bool SameFiveToneEntry(const FiveToneEntry& x, const FiveToneEntry& y)
{
    return std::tie(x.EmptyFlag, x.Reserved, x.Standard, x.ToneLength)
            == std::tie(y.EmptyFlag, y.Reserved, y.Standard, y.ToneLength)
        && SameCode(x.CodeLength, x.Code, y.CodeLength, y.Code) && SameText(x.Name, y.Name);
}

bool SameFiveTone(const FiveToneRecord& a, const FiveToneRecord& b)
{
    auto settings = [](const FiveToneRecord& f) {
        return std::tie(f.Reserved, f.DecodeResponse, f.Standard, f.ToneLength, f.TimeA, f.TimeB,
                        f.TimeC, f.ValueD, f.FirstDigitDelay, f.PauseTime, f.PauseDigit,
                        f.SideTone, f.AniSeparator);
    };
    // OwnIdLength (a quint8, widened to int) decides how many characters of OwnId count.
    if (settings(a) != settings(b) || !SameCode(a.OwnIdLength, a.OwnId, b.OwnIdLength, b.OwnId))
        return false;
    if (!SameFiveToneEntry(a.PttIdBegin, b.PttIdBegin) || !SameFiveToneEntry(a.PttIdEnd, b.PttIdEnd))
        return false;
    for (size_t i = 0; i < a.InfoCodes.size(); ++i) {
        const InfoCodeRecord& x = a.InfoCodes[i];
        const InfoCodeRecord& y = b.InfoCodes[i];
        if (x.DecodeFunction != y.DecodeFunction || x.DecodeResponse != y.DecodeResponse
            || !SameCode(x.CodeLength, x.Code, y.CodeLength, y.Code) || !SameText(x.Name, y.Name))
            return false;
    }
    // The call list is compared last, after the PTT-ID entries and the 8 info codes have all
    // matched.
    for (size_t i = 0; i < a.Entries.size(); ++i)
        if (!SameFiveToneEntry(a.Entries[i], b.Entries[i]))
            return false;
    return true;
}

bool SameOptions(const OptionRecord& a, const OptionRecord& b)
{
    auto numbers = [](const OptionRecord& o) {
        return std::tie(o.KeyTone, o.TimeOutTimer, o.AutoPowerOff, o.SquelchLevel,
                        o.SpeakerVolume, o.PowerOnPasswordOn, o.ScanMethod, o.Contrast,
                        o.DisplayColor, o.BacklightLevel, o.ToneBurstFreq, o.RadioDisplayMode,
                        o.SquelchKeyFunction, o.PowerOnMode, o.MicVolume, o.EarphoneVolume,
                        o.FmMonitor, o.FreqStep, o.TailEliminationFreq, o.TailEliminationMode,
                        o.ChannelMenuLock, o.DisplaySubMode, o.ChannelAutoSave,
                        o.FunctionSetLock, o.InitOperationLock, o.MemoryChannelIndex,
                        o.Group2ChannelIndex, o.Group3ChannelIndex, o.FmRadioOn, o.FmVfoMemory,
                        o.VfoMemoryMode, o.FmMemoryChannelIndex);
    };
    return numbers(a) == numbers(b) && SameText(a.PowerOnPassword, b.PowerOnPassword)
        && SameText(a.PowerOnMessage, b.PowerOnMessage);
}

bool SameScan(const ScanRecord& a, const ScanRecord& b)
{
    auto all = [](const ScanRecord& s) {
        return std::tie(s.ScanMode, s.PriorityMode, s.RevertChannel, s.LookBackTimeA,
                        s.LookBackTimeB, s.RxResumeDelay, s.TxResumeDelay, s.ScanReserved7,
                        s.ScanEntryTone, s.ScanReserved9, s.ScanReserved10, s.Priority1Group1,
                        s.ScanReserved12, s.Priority2Group1, s.Priority1Group2,
                        s.Priority2Group2, s.Priority1Group3, s.Priority2Group3);
    };
    return all(a) == all(b);
}

bool SameAlert(const AlertRecord& a, const AlertRecord& b)
{
    auto all = [](const AlertRecord& r) {
        return std::tie(r.AlarmType, r.AlarmIdType, r.AlarmIdCode, r.AlarmTime, r.AlarmTxTime,
                        r.AlarmRxTime, r.AlarmChannelSelect, r.AlarmChannel, r.AlarmPeriod,
                        r.LoneWorkAutoDetect, r.PreAlertTime, r.LoneWorkTime);
    };
    return all(a) == all(b);
}

// All 100 slots are walked, including the FM VFO at index 99. FmChannelNo is not compared, so
// presets are paired by position.
bool SameFmPresets(const RadioDataRecord& a, const RadioDataRecord& b)
{
    for (size_t i = 0; i < a.FmChannelTable.size(); ++i) {
        const FmChannelRecord& x = a.FmChannelTable[i];
        const FmChannelRecord& y = b.FmChannelTable[i];
        if (x.FmChannelUsed != y.FmChannelUsed || x.FmScanAdd != y.FmScanAdd
            || !SameText(x.FmFreq, y.FmFreq))
            return false;
    }
    return true;
}

bool SameBook(const RadioDataRecord& a, const RadioDataRecord& b)
{
    // BookIndex is not compared, so entries are paired by position.
    for (size_t i = 0; i < a.CommBook.size(); ++i)
        if (!SameText(a.CommBook[i].BookCallId, b.CommBook[i].BookCallId)
            || !SameText(a.CommBook[i].BookName, b.CommBook[i].BookName))
            return false;
    return true;
}

}  // namespace

int FindChannelByNumber(const ChannelRecord& saved)
{
    // ChannelCount is clamped to 0..513. A count of -3 gives no iterations and returns -1, and a
    // count of 600 searches only the 513 slots.
    const int count = qBound(0, int(RadioData.ChannelCount), ChannelTableSize);
    for (int i = 0; i < count; ++i)
        if (ChannelTable[size_t(i)].ChannelNo == saved.ChannelNo)
            return i;
    return -1;
}

bool IsSameData()
{
    const RadioDataRecord& cur = RadioData;
    const RadioDataRecord& old = SavedRadioData;
    for (int p = 0; p < RogerBeepPatternCount; ++p)
        if (!SamePattern(cur.RogerBeepTable[size_t(p)], old.RogerBeepTable[size_t(p)]))
            return false;

    // Equal counts let the loop below use one bound for both tables. Because the counts match,
    // clamping the saved count also covers the current table.
    if (cur.ChannelCount != old.ChannelCount)
        return false;
    const int count = qBound(0, int(old.ChannelCount), ChannelTableSize);
    for (int i = 0; i < count; ++i) {
        const ChannelRecord& saved = SavedChannelTable[size_t(i)];
        // Fast path: try the same index first, and search only on a mismatch. Example: if saved
        // index 4 holds ChannelNo 10 while current index 4 holds 12 and current index 6 holds 10,
        // then at becomes 6 and the two channels 10 are compared.
        int at = i;
        if (ChannelTable[size_t(i)].ChannelNo != saved.ChannelNo)
            at = FindChannelByNumber(saved);
        if (at < 0 || !SameChannel(ChannelTable[size_t(at)], saved))
            return false;
    }

    // The result is the conjunction of all checks. The order only decides which comparison runs
    // before the first failing one.
    return SameDtmf(cur.Signalling.Dtmf, old.Signalling.Dtmf)
        && SameTwoTone(cur.Signalling.TwoTone, old.Signalling.TwoTone)
        && SameFiveTone(cur.Signalling.FiveTone, old.Signalling.FiveTone)
        && SameOptions(cur.Signalling.Options, old.Signalling.Options)
        && SameBook(cur, old)
        && SameScan(cur.Signalling.Scan, old.Signalling.Scan)
        && SameAlert(cur.Signalling.Alert, old.Signalling.Alert)
        && SameFmPresets(cur, old);
}

// True when any compared field differs.
bool IsDataChanged()
{
    return !IsSameData();
}
