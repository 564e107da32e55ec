// Records of random field values, as a damaged data file that still passes
// the file checks holds them, through the write conversion and the write
// plan; and a random radio image through the read conversion. Each either
// converts or stops with its message; run under the sanitizers this also
// shows that nothing reads or writes out of bounds.
#include "codecfixture.h"
#include "support/randomrecords.h"

#include "link/ranges.h"
#include "variants/variant.h"

#include <QRandomGenerator>

TEST_F(CodecTest, RandomRecordsConvertOrStopTheWrite)
{
    QRandomGenerator rng(512);
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        FillRandomRecordsThatPassTheFileChecks(rng);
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
