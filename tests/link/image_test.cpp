/*
 * Checks that StoreReceivedBlock accepts a block only when it lies wholly inside the image
 * (0x0000..0x5BFF), the info block (0x7A00..0x7AFF, which goes to EmbeddedMessageBuffer) or the
 * 32-byte test area (0x7FC0..0x7FDF). Each case also checks that BlockAt answers empty exactly
 * where IsStorableRange refuses. ClearRadioImage then resets only the image.
 */
#include "link/image.h"

#include <gtest/gtest.h>

TEST(RadioImageStore, StoresOnlyInsideTheImageTheInfoBlockOrTheTestArea)
{
    ClearRadioImage();
    TestArea.fill(0);
    EmbeddedMessageBuffer.fill(0);
    const QByteArray block(16, '\x5A');
    struct Case { qint32 address; int length; bool stored; };
    // 0x5BF8+16 and 0x7FD8+16 run past their areas, and 0x79F0 starts before the info block.
    // 0x7FFFFFF8+16 would overflow a 32-bit address. An empty block is refused too.
    const Case cases[] = {
        {0x0000, 16, true},   {0x5BF0, 16, true},  {0x5BF8, 16, false},  // runs past the image
        {0x5C00, 16, false},  {0x7A00, 16, true},  {0x7AF0, 16, true},
        {0x7AF8, 16, false},  {0x79F0, 16, false}, {0x7FC0, 16, true},
        {0x7FD0, 16, true},   {0x7FD8, 16, false}, {0x7FE0, 16, false},
        {-16, 16, false},     {0x7FFFFFF8, 16, false}, {0x0000, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StoreReceivedBlock(c.address, block.left(c.length)), c.stored) << c.address;
        EXPECT_EQ(BlockAt(c.address, 16).isEmpty(), !IsStorableRange(c.address, 16)) << c.address;
    }
    EXPECT_EQ(BlockAt(0x0000), block);
    EXPECT_EQ(RadioImage[0x5BFF], 0x5A);
    EXPECT_EQ(EmbeddedMessageBuffer[0], 0x5A);
    EXPECT_EQ(EmbeddedMessageBuffer[255], 0x5A);
    EXPECT_EQ(EmbeddedMessageBytes().size(), 256);
    EXPECT_EQ(TestArea[31], 0x5A);
    // Only 16 bytes went to address 0, so the next byte stays zero.
    EXPECT_EQ(RadioImage[0x0010], 0);  // nothing spilled

    ClearRadioImage();
    EXPECT_EQ(RadioImage[0x0000], 0);
    EXPECT_EQ(TestArea[0], 0x5A);  // the test area is not the image
}
