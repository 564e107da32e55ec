// Records of random field values, as a damaged data file that still passes
// the file checks holds them, through the write conversion and the write
// plan; and a random radio image through the read conversion. Each either
// converts or stops with its message; run under the sanitizers this also
// shows that nothing reads or writes out of bounds.
#include "codecfixture.h"

#include "data/recordio.h"
#include "link/ranges.h"
#include "variants/variant.h"

#include <QRandomGenerator>

TEST_F(CodecTest, RandomRecordsConvertOrStopTheWrite)
{
    QRandomGenerator rng(512);
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        QByteArray bytes(DataFileSize, '\0');
        for (auto& c : bytes)
            c = char(rng.bounded(256));
        ASSERT_TRUE(ParseDataFileBytes(bytes, RadioData, ChannelTable));
        // What the file checks let through: a count, a band, unique numbers.
        const int count = int(rng.bounded(1, ChannelTableSize + 1));
        RadioData.ChannelCount = qint16(count);
        RadioData.DataBand = qint16(rng.bounded(CurrentVariant().bandTexts.size()));
        for (int i = 0; i < count; ++i)
            ChannelTable[size_t(i)].ChannelNo = qint16(i + 1 == count ? VfoChannelNo : i + 1);
        if (round % 2)
            TestModeOn = 1;
        Script().clear();
        ClearRadioImage();
        WriteDataOk = true;
        SetCommData();
        PrepareWriteRanges();
        EXPECT_TRUE(WriteDataOk || !Script().shown.isEmpty());
        TestModeOn = 0;
    }
}

TEST_F(CodecTest, RandomImageReads)
{
    QRandomGenerator rng(513);
    for (int round = 0; round < 50; ++round) {
        SCOPED_TRACE(round);
        for (auto& b : RadioImage)
            b = quint8(rng.bounded(256));
        for (auto& b : TestArea)
            b = quint8(rng.bounded(256));
        Script().clear();
        GetCommData();
        ASSERT_GE(RadioData.ChannelCount, 1);
        ASSERT_LE(RadioData.ChannelCount, ChannelTableSize);
    }
}
