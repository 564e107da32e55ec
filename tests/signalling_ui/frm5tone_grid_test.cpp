// In-cell editing of the 5-tone call list through the real grid and editors.
#include "fivetonefixture.h"

TEST_F(FiveToneTest, TypedCodesAreStoredCodedAndShownAsStored)
{
    data().OwnId = "12345";
    show();
    clickCell(2, 2);
    ASSERT_TRUE(dialog->Text3->isVisible());
    EXPECT_EQ(dialog->Text3->geometry().topLeft(),
              dialog->MSHFlexGrid1->mapTo(dialog.get(), dialog->MSHFlexGrid1->CellRect(2, 2).topLeft()));
    EXPECT_TRUE(dialog->Text3->hasFocus());
    QTest::keyClicks(dialog->Text3, QStringLiteral("11g2;3"));
    EXPECT_EQ(dialog->Text3->text(), QStringLiteral("1123"));
    clickCell(4, 2);
    const FiveToneEntry& e = work().Entries[1];
    EXPECT_EQ(e.Code.text().trimmed(), QStringLiteral("1E23"));
    EXPECT_EQ(e.CodeLength, 4);
    EXPECT_EQ(e.EmptyFlag, 0);
    EXPECT_EQ(cell(2, 2), QStringLiteral("1E23"));
    // Opening it again and leaving it unchanged stores the same.
    clickCell(2, 2);
    EXPECT_EQ(dialog->Text3->text(), QStringLiteral("1E23"));
    clickCell(2, 5);
    EXPECT_EQ(work().Entries[1].Code.text().trimmed(), QStringLiteral("1E23"));
    ASSERT_TRUE(dialog->Text6->isVisible());
}
