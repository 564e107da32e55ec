#pragma once
// Upkeep of the channel table: records 0 .. ChannelCount - 1 of ChannelTable
// are the used ones, the VFO (number 513) among them, kept contiguous in the
// order they were added and always found by their ChannelNo.
//
// The VFO record is never removed: deleting it, cutting it or pasting an
// empty clipboard onto it leaves it in place; pasting a channel onto it
// replaces its fields and keeps number 513.
//
// Entry numbers that come from files (2-tone and 5-tone entries, channel
// references) are range-checked: out of range counts as not in use.

#include "data/records.h"

#include <QString>
#include <QStringList>
#include <functional>

// The channel that copy and cut filled; valid while its ChannelUsed is 1.
// It keeps its content after a paste, and File New does not clear it.
extern ChannelRecord ChannelClipboard;

// The number of used records, held to 0 .. 513.
int UsedChannelCount();
// True when a used record has this number (ChannelUsed is not tested).
bool ChannelExists(int number);
// The index in ChannelTable of the first used record with this number, or -1.
int ChannelIndexOf(int number);

// A new record: the number, not in use, ScanAdd 1, no frequencies, a name of
// seven blanks, the build's empty-channel offset, Bandwidth 2, TxPower 2,
// PttIdCode "00000", everything else 0.
ChannelRecord EmptyChannel(int number);
// EmptyChannel of the number in use, both frequencies from the shown text.
ChannelRecord NewChannelAtFreq(int number, const QString& freqText);

// Removes the record with that number; later records move down one place,
// the old last record stays behind the count as a stale copy. Nothing
// happens for a number without a record and for the VFO.
void DeleteChannel(int number);

// Copy, cut and paste of the main window's grids: `grid` is the grid that
// got the key (0 the channel grid; others change nothing), `number` its row.
// Copy of a row without a used record makes the clipboard invalid; cut is a
// copy followed by a delete; paste of an invalid clipboard deletes the row,
// otherwise overwrites the record of that number or appends one.
void CopyChannel(int grid, int number);
void CutChannel(int grid, int number);
void PasteChannel(int grid, int number);

// "VFO" for 513 and above, else the number.
QString ChannelNumberText(int number);

// A 0-based channel number that exists, for the option references: the
// same number when that channel exists, else the 0-based number of the last
// non-VFO record in table order, else 0.
int ValidChannelIndex(int index);
// MemoryChannelIndex, Group2ChannelIndex and Group3ChannelIndex of the
// options := ValidChannelIndex of themselves.
void RepairOptionChannelRefs();

// A 0-based 2-tone (0..31) or 5-tone (0..99) entry in use: the same index
// when that entry is in use, else the lowest entry in use, else 0.
int ValidTwoToneIndex(int index);
int ValidFiveToneIndex(int index);
// The numbers (0-based, as decimal texts, ascending) of the 2-tone entries
// and 5-tone call-list entries in use, as the lists that name them offer.
QStringList TwoToneEntriesInUse();
QStringList FiveToneEntriesInUse();
// Repairs the 2-tone and 5-tone references of every used channel, then asks
// the main window to redraw everything.
void RepairChannelToneRefs();
// Repairs the 5-tone ID reference of the alarm settings.
void RepairAlertToneRef();

// The main window's full redraw (ShowListByData), which RepairChannelToneRefs
// calls; the main window installs it. An empty handler does nothing.
void SetDataRedrawHandler(std::function<void()> handler);
// Runs that handler, if one is installed (after a file open and File New).
void RequestDataRedraw();
