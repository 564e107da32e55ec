/*
 * Keeps the channel table, and the references into it, consistent. Lookups scan records 0 ..
 * UsedChannelCount() - 1 by ChannelNo, so a delete shifts the later records down, and a paste
 * either overwrites the record it finds or appends one behind the count. Copy, cut and paste share
 * ChannelClipboard, whose ChannelUsed flag marks it valid. The repair functions replace unused
 * 2-tone, 5-tone and channel references with ones that exist. The main window's redraw handler is
 * kept here and runs after the tone repairs.
 */
#include "data/channeltable.h"

#include "data/freqtext.h"
#include "data/state.h"
#include "variants/variant.h"

#include <QtGlobal>

ChannelRecord ChannelClipboard;

namespace {

// Empty until SetDataRedrawHandler is called; every caller tests it before running it.
std::function<void()> g_redraw;

// Index of the first used record with that number, or -1.
int findChannel(int number)
{
    const int count = UsedChannelCount();
    for (int i = 0; i < count; ++i)
        if (ChannelTable[size_t(i)].ChannelNo == number)
            return i;
    return -1;
}

// An index outside the entry array counts as not in use, so a value from a file never indexes past
// the array; EmptyFlag 0 marks an entry in use.
bool twoToneInUse(int index)
{
    const auto& entries = RadioData.Signalling.TwoTone.Entries;
    return index >= 0 && index < int(entries.size()) && entries[size_t(index)].EmptyFlag == 0;
}

bool fiveToneInUse(int index)
{
    const auto& entries = RadioData.Signalling.FiveTone.Entries;
    return index >= 0 && index < int(entries.size()) && entries[size_t(index)].EmptyFlag == 0;
}

template <typename InUse>
int validEntry(int index, int entryCount, InUse inUse)
{
    if (inUse(index))
        return index;
    // The fallback scan goes up from entry 0 and returns the lowest entry in use. When no entry is
    // in use the result is 0, even though entry 0 is unused.
    for (int k = 0; k < entryCount; ++k)
        if (inUse(k))
            return k;
    return 0;
}

template <typename InUse>
QStringList entriesInUse(int entryCount, InUse inUse)
{
    QStringList numbers;
    for (int k = 0; k < entryCount; ++k)
        if (inUse(k))
            numbers << QString::number(k);
    return numbers;
}

}  // namespace

int UsedChannelCount()
{
    // ChannelCount comes from files and may be negative or too large; clamping it keeps every loop
    // inside ChannelTable.
    return qBound(0, int(RadioData.ChannelCount), ChannelTableSize);
}

bool ChannelExists(int number)
{
    return findChannel(number) >= 0;
}

int ChannelIndexOf(int number)
{
    return findChannel(number);
}

ChannelRecord EmptyChannel(int number)
{
    ChannelRecord c;
    c.ChannelNo = qint16(number);
    c.ChannelUsed = 0;
    c.ScanAdd = 1;
    c.RxFreq = "FFFFFFFFF";
    c.TxFreq = "FFFFFFFFF";
    c.ChannelName = "       ";
    c.OffsetFreq = CurrentVariant().emptyChannelOffset;
    c.Bandwidth = 2;
    c.TxPower = 2;
    c.PttIdCode = "00000";
    return c;
}

ChannelRecord NewChannelAtFreq(int number, const QString& freqText)
{
    ChannelRecord c = EmptyChannel(number);
    const QString stored = FreqTextToStored(freqText);
    c.RxFreq = stored;
    c.TxFreq = stored;
    c.ChannelUsed = 1;
    return c;
}

void DeleteChannel(int number)
{
    if (number == VfoChannelNo)
        return;  // the VFO stays in the table
    const int at = findChannel(number);
    if (at < 0)
        return;
    const int count = UsedChannelCount();
    // Example: with a count of 5, deleting index 2 copies record 3 to 2 and record 4 to 3. Record
    // 4 stays behind as a duplicate past the new count of 4.
    for (int k = at; k + 1 < count; ++k)
        ChannelTable[size_t(k)] = ChannelTable[size_t(k + 1)];
    RadioData.ChannelCount = qint16(count - 1);
}

void CopyChannel(int grid, int number)
{
    if (grid != 0)
        return;
    const int count = UsedChannelCount();
    for (int i = 0; i < count; ++i) {
        const ChannelRecord& c = ChannelTable[size_t(i)];
        if (c.ChannelNo == number && c.ChannelUsed == 1) {
            ChannelClipboard = c;
            return;
        }
    }
    // When no used record has that number, only the flag changes: the old fields stay, but the
    // clipboard is marked invalid.
    ChannelClipboard.ChannelUsed = 0;
}

void CutChannel(int grid, int number)
{
    if (grid != 0)
        return;
    CopyChannel(grid, number);
    // The delete runs only when the copy found a used record, so cutting an empty row leaves the
    // table alone.
    if (ChannelClipboard.ChannelUsed == 1)
        DeleteChannel(number);
}

void PasteChannel(int grid, int number)
{
    if (grid != 0 || number < 1 || number > VfoChannelNo)
        return;
    if (ChannelClipboard.ChannelUsed != 1) {
        DeleteChannel(number);
        return;
    }
    const int at = findChannel(number);
    if (at >= 0) {
        ChannelTable[size_t(at)] = ChannelClipboard;
        // The pasted copy takes the target row's number, not the number it was copied from.
        ChannelTable[size_t(at)].ChannelNo = qint16(number);
        return;
    }
    const int count = UsedChannelCount();
    if (count >= ChannelTableSize)
        return;  // a full table holds every number; nothing to append to
    ChannelTable[size_t(count)] = ChannelClipboard;
    ChannelTable[size_t(count)].ChannelNo = qint16(number);
    RadioData.ChannelCount = qint16(count + 1);
}

QString ChannelNumberText(int number)
{
    return number >= VfoChannelNo ? QStringLiteral("VFO") : QString::number(number);
}

int ValidChannelIndex(int index)
{
    int last = 0;
    const int count = UsedChannelCount();
    for (int i = 0; i < count; ++i) {
        const int zeroBased = ChannelTable[size_t(i)].ChannelNo - 1;
        if (zeroBased < 0 || zeroBased >= 512)
            continue;  // the VFO, or a number no channel can have
        last = zeroBased;
        if (zeroBased == index)
            return index;
    }
    // Example: with records numbered 5, 2 and 513 and index 7 not found, the result is 1 (channel
    // 2), the last non-VFO record scanned, not the highest.
    return last > 0 ? last : 0;
}

void RepairOptionChannelRefs()
{
    OptionRecord& o = RadioData.Signalling.Options;
    o.MemoryChannelIndex = qint16(ValidChannelIndex(o.MemoryChannelIndex));
    o.Group2ChannelIndex = qint16(ValidChannelIndex(o.Group2ChannelIndex));
    o.Group3ChannelIndex = qint16(ValidChannelIndex(o.Group3ChannelIndex));
}

int ValidTwoToneIndex(int index)
{
    return validEntry(index, TwoToneRecord::EntryCount, twoToneInUse);
}

int ValidFiveToneIndex(int index)
{
    return validEntry(index, FiveToneRecord::EntryCount, fiveToneInUse);
}

QStringList TwoToneEntriesInUse()
{
    return entriesInUse(TwoToneRecord::EntryCount, twoToneInUse);
}

QStringList FiveToneEntriesInUse()
{
    return entriesInUse(FiveToneRecord::EntryCount, fiveToneInUse);
}

void RepairChannelToneRefs()
{
    const int count = UsedChannelCount();
    for (int i = 0; i < count; ++i) {
        ChannelRecord& c = ChannelTable[size_t(i)];
        // Other signalling types keep their code numbers as they are; only the reference the type
        // uses is repaired.
        if (c.SignallingType == 2)
            c.TwoToneCodeNo = qint16(ValidTwoToneIndex(c.TwoToneCodeNo));
        else if (c.SignallingType == 3)
            c.FiveToneCodeNo = qint16(ValidFiveToneIndex(c.FiveToneCodeNo));
    }
    // The redraw runs after every repair, whether or not any number changed.
    if (g_redraw)
        g_redraw();
}

void RepairAlertToneRef()
{
    AlertRecord& a = RadioData.Signalling.Alert;
    // Only AlarmIdType 2 refers to a 5-tone entry; the repaired index is stored back as a quint8.
    if (a.AlarmIdType == 2)
        a.AlarmIdCode = quint8(ValidFiveToneIndex(a.AlarmIdCode));
}

void SetDataRedrawHandler(std::function<void()> handler)
{
    g_redraw = std::move(handler);
}

void RequestDataRedraw()
{
    if (g_redraw)
        g_redraw();
}
