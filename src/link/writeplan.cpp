#include "link/ranges.h"

#include "data/state.h"

// A channel counts as in use when one of the used records carries its number
// (the VFO plays no part); a preset by its in-use flag.
void BuildWriteSkipRanges()
{
    std::array<bool, 512> channels{};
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
