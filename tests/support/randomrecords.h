#pragma once
// Radio data as a damaged data file can hold them and still pass the file
// checks: every field random, but a channel count of 1..513, a band of this
// build and unique channel numbers (the last used record is the VFO). The
// records within the count are marked used and about half of the FM presets
// are, so what draws, converts or prints used records meets them.

#include "data/recordio.h"
#include "data/state.h"
#include "variants/variant.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

inline void FillRandomRecordsThatPassTheFileChecks(QRandomGenerator& rng)
{
    QByteArray bytes(DataFileSize, '\0');
    for (auto& c : bytes)
        c = char(rng.bounded(256));
    ASSERT_TRUE(ParseDataFileBytes(bytes, RadioData, ChannelTable));
    const int count = int(rng.bounded(1, ChannelTableSize + 1));
    RadioData.ChannelCount = qint16(count);
    RadioData.DataBand = qint16(rng.bounded(CurrentVariant().bandTexts.size()));
    for (int i = 0; i < count; ++i) {
        ChannelTable[size_t(i)].ChannelNo = qint16(i + 1 == count ? VfoChannelNo : i + 1);
        ChannelTable[size_t(i)].ChannelUsed = 1;
    }
    for (FmChannelRecord& f : RadioData.FmChannelTable)
        f.FmChannelUsed = qint16(rng.bounded(2));
}
