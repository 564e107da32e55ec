#include "link/ranges.h"

// Planned from the records once they exist; until then every channel and
// preset counts as in use.
void BuildWriteSkipRanges()
{
    std::array<bool, 512> channels;
    channels.fill(true);
    std::array<bool, 100> fm;
    fm.fill(true);
    BuildWriteSkipRangesFrom(channels, fm);
}
