#pragma once
// Which 16-byte blocks of the radio's memory a transfer moves. A read runs in
// two passes: pass 1 reads only the two in-use bitmaps (channels 0x4040..0x407F,
// FM presets 0x5A90..0x5A9F); pass 2 reads the rest of 0x0000..0x5BF0 except
// the fixed ranges never transferred, the bitmaps already read, the entries of
// unused channels and the blocks of four unused FM presets. A write plans its
// skip list from the records. The session asks for the next block address
// after each accepted block.

#include <QtGlobal>
#include <array>
#include <vector>

// How NextTransferAddress chooses: every block (embedded-message read), read
// pass 1 (include list), read pass 2 and write (skip list).
enum RangeModeKind { RangeEveryBlock = -1, RangeReadPass1 = 0, RangeReadPass2 = 1, RangeWrite = 10 };

// A range of radio addresses, both ends inclusive.
struct AddressRange {
    qint32 First = 0;
    qint32 Last = 0;
    bool operator==(const AddressRange& o) const { return First == o.First && Last == o.Last; }
};

// The current mode (a RangeModeKind); keeps its value after the operation.
extern int RangeMode;
// Read pass 1 reads these (filled once at start-up by InitIncludeRanges).
extern std::vector<AddressRange> IncludeRanges;
// Read pass 2 and the write leave these out; sorted, merged and block-aligned
// after each plan. Their number is SkipRanges.size().
extern std::vector<AddressRange> SkipRanges;
// Progress counters: blocks counted so far and the planned total of the pass
// that counts (read pass 2, or the write), the factory test area's blocks
// included when they follow the image; the count never passes the total.
extern int TransferBlocksDone;
extern int TransferBlocksTotal;

// Fills IncludeRanges with the two bitmaps. Called once at start-up.
void InitIncludeRanges();
// SkipRanges := the four fixed ranges never transferred: 0x40B0..0x58BF,
// 0x58E0..0x58FF, 0x5AB0..0x5ABF, 0x5AE0..0x5AFF.
void InitFixedSkipRanges();
// Adds first..first+length-1; extends the last range when it ends right before.
void AddSkipRange(qint32 first, qint32 length);
// Sorts, merges and aligns the skip ranges to whole blocks, dropping ranges
// that hold no whole block.
void NormalizeSkipRanges(qint32 blockSize);

// The skip list of read pass 2 from the bitmaps in RadioImage.
void BuildReadSkipRanges();
// The skip list of a write: channel k+1 counts as in use when channelInUse[k];
// an FM preset group 4g..4g+3 (g 0..23) is left out when none of fmUsed[4g..4g+3].
void BuildWriteSkipRangesFrom(const std::array<bool, 512>& channelInUse,
                              const std::array<bool, 100>& fmUsed);
// The same from ChannelTable (its first ChannelCount records) and the FM presets.
void BuildWriteSkipRanges();

// Blocks from `first` to the block at `lastBlock`, minus the whole blocks of
// every skip range. 0..0x5BF0 is 1472 blocks, 1082 after the fixed ranges.
qint32 CountTransferBlocks(qint32 first, qint32 lastBlock);

// Plans read pass 1 (mode 0: RangeMode 0, no skips, TransferBlocksDone 0) or
// pass 2 (mode 1: skip list from the bitmaps, counters reset, total counted).
void PrepareReadRanges(int mode);
// Plans a write from the records: RangeMode 10, skip list, counters.
void PrepareWriteRanges();

// The address to transfer next when `address` is the candidate: by RangeMode,
// unchanged (-1), the next included address or -1 when pass 1 is finished (0),
// or past the skip range that holds it (1, 10).
qint32 NextTransferAddress(qint32 address);

// ---- the session's block iteration
// The result of NextReadBlock / NextWriteBlock when the transfer is complete
// (the session then sends "END").
constexpr qint32 TransferComplete = -1;

// The block a read requests after the block at `current` (the session starts
// with current = first block - 16): one block further, then
// NextTransferAddress; when pass 1 is finished, plans pass 2 (its total
// counting the test area's blocks when they come along) and starts it at 0. With the test area (factory mode, not the embedded-message read) an
// address past `transferEnd` moves on to 0x7FC0..0x7FD0 and the transfer is
// complete past 0x7FDF; without it, past `transferEnd`.
qint32 NextReadBlock(qint32 current, qint32 transferEnd, bool withTestArea);
// The block a write sends after the block at `current`; the same end rules.
qint32 NextWriteBlock(qint32 current, qint32 transferEnd, bool withTestArea);

// The progress percentage: TransferBlocksDone x 100 / (TransferBlocksTotal + 1),
// at most 100.
int TransferPercent();
