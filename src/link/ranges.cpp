/*
 * Plans which blocks a transfer moves and hands out their addresses one at a time. Each plan sets
 * RangeMode and the progress counters. It also fills the shared lists: IncludeRanges for read pass
 * 1, or for pass 2 and the write the fixed ranges plus those built from the bitmaps or the
 * records, then normalized. NextTransferAddress picks its list by RangeMode. Pass 2 is planned
 * only when pass 1 runs out, because its skip list comes from the bitmaps pass 1 has just stored
 * in RadioImage.
 */
#include "link/ranges.h"

#include "data/state.h"
#include "link/image.h"

#include <algorithm>

int RangeMode = RangeEveryBlock;
std::vector<AddressRange> IncludeRanges;
std::vector<AddressRange> SkipRanges;
int TransferBlocksDone = 0;
int TransferBlocksTotal = 0;

namespace {

// Bit k of the 64 bytes at 0x4040 marks channel k+1, so 512 bits fill 0x4040..0x407F.
constexpr qint32 ChannelBitmapAddress = 0x4040;
constexpr qint32 FmBitmapAddress = 0x5A90;
constexpr qint32 FmPresetAddress = 0x5900;
constexpr int ChannelEntrySize = 32;
constexpr int FmPresetGroups = 24;  // presets 0..95; 96..99 always move

// Bits count from the least significant bit of each byte: k = 10 reads bit 2 of the byte at
// bitmapAddress + 1.
bool BitmapBit(qint32 bitmapAddress, int k)
{
    return (RadioImage[bitmapAddress + k / 8] >> (k % 8)) & 1;
}

// Example with the test area: after the last image block 0x5BF0, the candidate 0x5C00 becomes
// 0x7FC0, then 0x7FD0 passes, and 0x7FE0 is past 0x7FDF, giving TransferComplete.
qint32 ApplyEndRules(qint32 address, qint32 transferEnd, bool withTestArea)
{
    if (withTestArea) {
        if (address > transferEnd && address < TestAreaAddress)
            return TestAreaAddress;
        if (address > TestAreaAddress + TestAreaSize - 1)
            return TransferComplete;
        return address;
    }
    return address > transferEnd ? TransferComplete : address;
}

}  // namespace

void InitIncludeRanges()
{
    IncludeRanges = {{0x4040, 0x407F}, {0x5A90, 0x5A9F}};
}

void InitFixedSkipRanges()
{
    SkipRanges = {{0x40B0, 0x58BF}, {0x58E0, 0x58FF}, {0x5AB0, 0x5ABF}, {0x5AE0, 0x5AFF}};
}

void AddSkipRange(qint32 first, qint32 length)
{
    // Only the last range is checked for adjacency, so additions out of order stay separate until
    // NormalizeSkipRanges sorts and merges them.
    if (!SkipRanges.empty() && first == SkipRanges.back().Last + 1)
        SkipRanges.back().Last = first + length - 1;
    else
        SkipRanges.push_back({first, first + length - 1});
}

void NormalizeSkipRanges(qint32 blockSize)
{
    std::stable_sort(SkipRanges.begin(), SkipRanges.end(),
                     [](const AddressRange& a, const AddressRange& b) { return a.First < b.First; });
    std::vector<AddressRange> merged;
    for (const AddressRange& r : SkipRanges) {
        if (!merged.empty() && r.First == merged.back().Last + 1)
            merged.back().Last = r.Last;
        else
            merged.push_back(r);
    }
    std::vector<AddressRange> aligned;
    for (AddressRange r : merged) {
        // First rounds up and Last + 1 rounds down to a block boundary, so a partly skipped block
        // is still transferred: 0x58E8..0x5907 becomes 0x58F0..0x58FF.
        if (r.First % blockSize != 0)
            r.First = (r.First / blockSize + 1) * blockSize;
        if ((r.Last + 1) % blockSize != 0)
            r.Last = (r.Last + 1) / blockSize * blockSize - 1;
        if (r.First <= r.Last)
            aligned.push_back(r);
    }
    SkipRanges = std::move(aligned);
}

void BuildReadSkipRanges()
{
    // Channel entries lie at k*32, in 0x0000..0x3FFF; added in address order, runs of unused
    // channels join into one range.
    for (int k = 0; k < 512; ++k) {
        if (!BitmapBit(ChannelBitmapAddress, k))
            AddSkipRange(k * ChannelEntrySize, ChannelEntrySize);
    }
    for (const AddressRange& r : IncludeRanges)
        AddSkipRange(r.First, r.Last - r.First + 1);
    for (int g = 0; g < FmPresetGroups; ++g) {
        bool any = false;
        for (int k = 4 * g; k < 4 * g + 4; ++k)
            any = any || BitmapBit(FmBitmapAddress, k);
        if (!any)
            AddSkipRange(FmPresetAddress + 16 * g, 16);
    }
    NormalizeSkipRanges(ImageBlockSize);
}

void BuildWriteSkipRangesFrom(const std::array<bool, 512>& channelInUse,
                              const std::array<bool, 100>& fmUsed)
{
    for (int k = 0; k < 512; ++k) {
        if (!channelInUse[k])
            AddSkipRange(k * ChannelEntrySize, ChannelEntrySize);
    }
    for (int g = 0; g < FmPresetGroups; ++g) {
        if (!fmUsed[4 * g] && !fmUsed[4 * g + 1] && !fmUsed[4 * g + 2] && !fmUsed[4 * g + 3])
            AddSkipRange(FmPresetAddress + 16 * g, 16);
    }
    NormalizeSkipRanges(ImageBlockSize);
}

// A channel counts as in use when one of the used records carries its number
// (the VFO plays no part); a preset by its in-use flag.
void BuildWriteSkipRanges()
{
    std::array<bool, 512> channels{};
    // The count is clamped to the table so it cannot index past ChannelTable; channel numbers
    // outside 1..512 mark nothing.
    const int count = qBound(0, int(RadioData.ChannelCount), ChannelTableSize);
    for (int i = 0; i < count; ++i) {
        const int n = ChannelTable[size_t(i)].ChannelNo;
        if (n >= 1 && n <= 512)
            channels[size_t(n - 1)] = true;
    }
    std::array<bool, 100> fm{};
    for (int k = 0; k < FmChannelCount; ++k)
        fm[size_t(k)] = RadioData.FmChannelTable[size_t(k)].FmChannelUsed != 0;
    BuildWriteSkipRangesFrom(channels, fm);
}

qint32 CountTransferBlocks(qint32 first, qint32 lastBlock)
{
    qint32 count = (lastBlock - first) / ImageBlockSize + 1;
    for (const AddressRange& r : SkipRanges)
        count -= (r.Last - r.First + 1) / ImageBlockSize;
    return count;
}

void PrepareReadRanges(int mode)
{
    RangeMode = mode;
    if (mode == RangeReadPass1) {
        SkipRanges.clear();
        TransferBlocksDone = 0;
    } else if (mode == RangeReadPass2) {
        InitFixedSkipRanges();
        BuildReadSkipRanges();
        TransferBlocksDone = 0;
        TransferBlocksTotal = CountTransferBlocks(0, LastImageBlock);
    }
}

void PrepareWriteRanges()
{
    RangeMode = RangeWrite;
    TransferBlocksDone = 0;
    InitFixedSkipRanges();
    BuildWriteSkipRanges();
    TransferBlocksTotal = CountTransferBlocks(0, LastImageBlock);
}

qint32 NextTransferAddress(qint32 address)
{
    if (RangeMode < 0)
        return address;
    if (RangeMode == RangeReadPass1) {
        // Example: after 0x4070 the candidate 0x4080 is past the first range, so 0x5A90 follows;
        // past 0x5A9F pass 1 is over.
        for (const AddressRange& r : IncludeRanges) {
            if (r.Last >= address)
                return address < r.First ? r.First : address;
        }
        return -1;
    }
    for (const AddressRange& r : SkipRanges) {
        if (r.First <= address && address <= r.Last)
            return r.Last + 1;
    }
    return address;
}

qint32 NextReadBlock(qint32 current, qint32 transferEnd, bool withTestArea)
{
    qint32 address = NextTransferAddress(current + ImageBlockSize);
    // Only pass 1 yields a negative address; pass 2 then starts at 0 whatever current was.
    if (address < 0) {
        PrepareReadRanges(RangeReadPass2);
        // Pass 2 counts the test area's blocks too when they follow the image.
        if (withTestArea)
            TransferBlocksTotal += TestAreaBlockCount;
        address = NextTransferAddress(0);
    }
    return ApplyEndRules(address, transferEnd, withTestArea);
}

qint32 NextWriteBlock(qint32 current, qint32 transferEnd, bool withTestArea)
{
    return ApplyEndRules(NextTransferAddress(current + ImageBlockSize), transferEnd, withTestArea);
}

int TransferPercent()
{
    if (TransferBlocksTotal < 0)
        return 0;
    // The + 1 keeps the divisor above zero and the result below 100 until the last block: 1082
    // done of 1082 gives 108200 / 1083 = 99.
    const int percent = TransferBlocksDone * 100 / (TransferBlocksTotal + 1);
    return std::min(percent, 100);
}
