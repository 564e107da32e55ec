// In-cell editing of the 5-tone call list through the real grid and editors.
#include "fivetonefixture.h"

#include <QClipboard>
#include <QInputMethodEvent>
#include <QScrollBar>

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

TEST_F(FiveToneTest, ClearedCodesEmptyTheEntryAndLockItsOtherCells)
{
    data().OwnId = "12345";
    setEntry(2, "123");
    data().Entries[2].Name = "Car";
    show();
    clickCell(3, 2);
    dialog->Text3->clear();
    clickCell(1, 2);
    const FiveToneEntry& e = work().Entries[2];
    EXPECT_EQ(e.EmptyFlag, 1);
    EXPECT_EQ(e.CodeLength, 0);
    EXPECT_EQ(cell(3, 5), QStringLiteral("Car"));
    // Its standard, tone-length and name cells no longer open; the cell open
    // until then is committed and stays open.
    dialog->Text3->setText(QStringLiteral("77"));
    for (int col : {3, 4, 5}) {
        clickCell(3, col);
        EXPECT_EQ(dialog->CurTone5Row, 1) << col;
        EXPECT_EQ(dialog->CurTone5Col, 2) << col;
        EXPECT_TRUE(dialog->Text3->isVisible()) << col;
        EXPECT_FALSE(dialog->Combo2->isVisible() || dialog->Combo3->isVisible() || dialog->Text6->isVisible());
    }
    EXPECT_EQ(work().Entries[0].Code.text().trimmed(), QStringLiteral("7E"));
}

TEST_F(FiveToneTest, SpecialRowsKeepTheirCodeCellClosed)
{
    data().OwnId = "12345";
    setEntry(0, "E1E234EE4142");
    setEntry(1, "E6SelfID");
    show();
    clickCell(5, 5);  // an empty row: nothing opens
    EXPECT_EQ(dialog->CurTone5Row, 0);
    clickCell(3, 2);
    dialog->Text3->setText(QStringLiteral("5"));
    for (int row : {1, 2}) {
        clickCell(row, 2);
        EXPECT_EQ(dialog->CurTone5Row, 3) << row;  // refused, nothing committed
        EXPECT_TRUE(dialog->Text3->isVisible());
        EXPECT_EQ(work().Entries[2].EmptyFlag, 1);
    }
    // The other cells of a data-call row and of a PTT-ID row open.
    clickCell(1, 5);
    EXPECT_TRUE(dialog->Text6->isVisible());
    EXPECT_EQ(work().Entries[2].Code.text().trimmed(), QStringLiteral("5"));
    clickCell(2, 4);
    EXPECT_TRUE(dialog->Combo3->isVisible());
    EXPECT_EQ(dialog->CurTone5Row, 2);
}

TEST_F(FiveToneTest, DoubleClickResetsASpecialCallWhenConfirmed)
{
    data().OwnId = "12345";
    setEntry(0, "23456DSelfID");
    data().Entries[0].Standard = 6;
    setEntry(1, "123");
    show();
    FlexGrid* g = dialog->MSHFlexGrid1;
    const QPoint at = g->viewport()->mapFrom(g, g->CellRect(1, 2).center());
    // Cancel keeps it; a cell of an ordinary row asks nothing.
    Script().queueAnswer(MessageService::Answer::Cancel);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, at);
    ASSERT_EQ(Script().shown.size(), 1);
    EXPECT_EQ(Script().shown[0].text, QStringLiteral("Reset Special Call of this channel,OK or Not?"));
    EXPECT_EQ(cell(1, 1), QStringLiteral("ANI"));
    clickCell(2, 2);
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, g->viewport()->mapFrom(g, g->CellRect(2, 2).center()));
    dialog->MSHFlexGrid1_DblClick();
    EXPECT_EQ(Script().shown.size(), 1);

    g->SetCurrentCell(1, 2);
    Script().queueAnswer(MessageService::Answer::Ok);
    dialog->MSHFlexGrid1_DblClick();
    EXPECT_EQ(cell(1, 1), QString());
    EXPECT_EQ(cell(1, 2), QString());
    EXPECT_EQ(work().Entries[0].CodeLength, 0);
    EXPECT_EQ(work().Entries[0].Standard, 6);  // kept
    ASSERT_TRUE(dialog->Text3->isVisible());
    EXPECT_EQ(dialog->Text3->text(), QString());
    EXPECT_EQ(dialog->CurTone5Row, 1);
    // Left empty, the entry is empty once committed.
    clickCell(3, 2);
    EXPECT_EQ(work().Entries[0].EmptyFlag, 1);
}

TEST_F(FiveToneTest, StandardEditorSetsTheToneLengthOnlyByTheUsersChoice)
{
    data().OwnId = "12345";
    setEntry(4, "12", -1, 5);
    data().Entries[4].Standard = 0;
    setEntry(5, "34", -1, 6);
    data().Entries[5].Standard = 10;
    show();
    // Placing the editor on a standard other than its current item changes
    // nothing.
    clickCell(5, 3);
    clickCell(6, 3);
    ASSERT_TRUE(dialog->Combo2->isVisible());
    EXPECT_EQ(dialog->Combo2->currentText(), QStringLiteral("EURO SIGNAL"));
    EXPECT_EQ(cell(6, 4), QStringLiteral("60"));
    EXPECT_EQ(work().Entries[5].ToneLength, 6);
    // The user's choice sets the row's tone length and rewrites the box.
    clickCell(5, 3);
    dialog->Combo2->setCurrentIndex(dialog->Combo2->findText(QStringLiteral("EURO SIGNAL")));
    EXPECT_EQ(work().Entries[4].ToneLength, 10);
    EXPECT_EQ(cell(5, 4), QStringLiteral("100"));
    EXPECT_TRUE(dialog->InfoText().startsWith(QStringLiteral("EURO SIGNAL\r\n")));
    clickCell(5, 5);
    EXPECT_EQ(work().Entries[4].Standard, 10);
    EXPECT_EQ(cell(5, 3), QStringLiteral("EURO SIGNAL"));
    // A standard committed on a row whose tone-length cell is empty.
    dialog->MSHFlexGrid1->SetTextMatrix(6, 4, QString());
    clickCell(6, 3);
    clickCell(6, 5);
    EXPECT_EQ(cell(6, 4), QStringLiteral("70"));
    EXPECT_EQ(work().Entries[5].ToneLength, 7);
}

TEST_F(FiveToneTest, EnterMovesThroughTheCells)
{
    data().OwnId = "12345";
    setEntry(99, "1");
    show();
    // Code, Enter: standard; Enter: tone length; Enter: next row's code.
    clickCell(99, 2);
    QTest::keyClicks(dialog->Text3, QStringLiteral("4a"));
    enter(dialog->Text3);
    EXPECT_EQ(dialog->CurTone5Col, 3);
    ASSERT_TRUE(dialog->Combo2->hasFocus());
    enter(dialog->Combo2);
    EXPECT_EQ(dialog->CurTone5Col, 4);
    dialog->Combo3->setCurrentIndex(0);
    enter(dialog->Combo3);
    EXPECT_EQ(dialog->CurTone5Row, 100);
    EXPECT_EQ(dialog->CurTone5Col, 2);
    EXPECT_EQ(work().Entries[98].Code.text().trimmed(), QStringLiteral("4A"));
    EXPECT_EQ(work().Entries[98].ToneLength, 3);
    EXPECT_FALSE(dialog->isHidden());  // Enter never pressed OK
    // An empty code at the last row: Enter goes to row 1's code.
    dialog->Text3->clear();
    enter(dialog->Text3);
    EXPECT_EQ(dialog->CurTone5Row, 1);
    EXPECT_EQ(dialog->CurTone5Col, 2);
    EXPECT_EQ(work().Entries[99].EmptyFlag, 1);
    // The name editor's Enter: column 1 of the next row, where nothing opens.
    dialog->Text3->setText(QStringLiteral("9"));
    clickCell(1, 5);
    QTest::keyClicks(dialog->Text6, QStringLiteral("AB CD  "));
    enter(dialog->Text6);
    EXPECT_EQ(dialog->MSHFlexGrid1->Row(), 2);
    EXPECT_EQ(dialog->MSHFlexGrid1->Col(), 1);
    EXPECT_FALSE(dialog->Text6->isVisible());
    EXPECT_EQ(work().Entries[0].Name.text(), QStringLiteral("AB CD  "));
    EXPECT_EQ(cell(1, 5), QStringLiteral("AB CD"));
}

TEST_F(FiveToneTest, ScrollingCommitsAndHidesTheEditors)
{
    data().OwnId = "12345";
    show();
    clickCell(2, 2);
    QTest::keyClicks(dialog->Text3, QStringLiteral("55"));
    dialog->MSHFlexGrid1->verticalScrollBar()->setValue(3);
    EXPECT_FALSE(dialog->Text3->isVisible());
    EXPECT_EQ(work().Entries[1].Code.text().trimmed(), QStringLiteral("5E"));
    dialog->MSHFlexGrid1->verticalScrollBar()->setValue(0);
    // The cell open before the scroll opens nothing; another cell opens.
    clickCell(2, 2);
    EXPECT_FALSE(dialog->Text3->isVisible());
    clickCell(3, 2);
    EXPECT_TRUE(dialog->Text3->isVisible());
}

TEST_F(FiveToneTest, CodeAndNameEditorsFilterKeysAndPastes)
{
    data().OwnId = "12345";
    show();
    clickCell(1, 2);
    QTest::keyClicks(dialog->Text3, QStringLiteral("0aF~g \\9"));
    EXPECT_EQ(dialog->Text3->text(), QStringLiteral("0AF9"));
    QApplication::clipboard()->setText(QStringLiteral("12xyz"));
    QTest::keyClick(dialog->Text3, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(dialog->Text3, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(dialog->Text3->text(), QStringLiteral("0AF9"));
    for (const QString& commit : {QStringLiteral("bc"), QStringLiteral("\u00e9"), QStringLiteral("x")}) {
        QInputMethodEvent im;
        im.setCommitString(commit);
        QApplication::sendEvent(dialog->Text3, &im);
    }
    EXPECT_EQ(dialog->Text3->text(), QStringLiteral("0AF9BC"));
    clickCell(1, 5);
    QTest::keyClicks(dialog->Text6, QStringLiteral("a\\b~c def"));
    QInputMethodEvent im;
    im.setCommitString(QStringLiteral("\u00e9"));
    QApplication::sendEvent(dialog->Text6, &im);
    EXPECT_EQ(dialog->Text6->text(), QStringLiteral("abc def"));
}
