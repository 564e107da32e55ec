// The 2-tone dialog through its real widgets: the settings, the tone boxes,
// the tone-pair table and its in-cell editors, OK and Cancel.
#include "data/channeltable.h"
#include "data/defaults.h"
#include "data/langtext.h"
#include "data/recordio.h"
#include "data/state.h"
#include "data/twotone.h"
#include "data/ui/formview.h"
#include "platform/programfolder.h"
#include "signalling/frm2tone.h"
#include "support/dialogfixture.h"
#include "support/gridclicks.h"
#include "support/testenv.h"
#include "variants/variant.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

class TwoToneTest : public DialogTest<Frm2Tone> {
protected:
    static TwoToneRecord& data() { return RadioData.Signalling.TwoTone; }
    static TwoToneRecord& work() { return SignallingWorkCopy.TwoTone; }

    QString cell(int row, int col) const { return dialog->MSHFlexGrid1->TextMatrix(row, col); }
    void clickCell(int row, int col) { ClickGridCell(dialog->MSHFlexGrid1, row, col); }
    // Types into the open in-cell editor and presses Enter there.
    void typeAndEnter(QLineEdit* editor, const QString& text)
    {
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
    }
    // Leaves a tone box the way a user does: the focus moves to another control.
    void leave(QLineEdit* box)
    {
        dialog->SSTab1->setCurrentIndex(1);
        box->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        dialog->Combo2[1]->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
};

}  // namespace

TEST_F(TwoToneTest, LoadShowsTheSettingsAndTheTable)
{
    data().ToneA = {200, 0};  // 20.0 Hz: high byte 0 takes the default
    data().DecodeFormat = 14; // Long C
    data().SideTone = 2;
    data().EncodeSetting0 = 3;
    data().EncodeSetting1 = 101;
    data().EncodeSetting2 = 200;
    data().EncodeSetting3 = 21;
    data().EncodeSetting4 = 25;
    data().DecodeSetting1 = 2;
    TwoToneEntry& e5 = data().Entries[5];
    e5.EmptyFlag = 0;  // in use by its flag, but no first timer word
    e5.EntryName = "GHOST";
    TwoToneEntry& e25 = data().Entries[25];
    CommitTwoToneTone(e25, 1, QStringLiteral("1000"));
    CommitTwoToneTone(e25, 2, QStringLiteral("1500"));
    e25.EntryName = "FIRE";
    load();
    EXPECT_EQ(dialog->Text2[0]->text(), QStringLiteral("321.7"));
    EXPECT_EQ(work().ToneA, (BytePair{145, 12}));
    EXPECT_EQ(data().ToneA, (BytePair{200, 0}));  // RadioData is untouched until OK
    EXPECT_EQ(dialog->Text2[3]->text(), QStringLiteral("2043.8"));
    EXPECT_EQ(dialog->Combo2[0]->currentText(), QStringLiteral("Long C"));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(dialog->Text2[size_t(i)]->isEnabled(), i == 2) << i;
    EXPECT_FALSE(dialog->Check1->isChecked());
    EXPECT_EQ(work().SideTone, 0);
    EXPECT_EQ(dialog->Combo1[0]->currentText(), QStringLiteral("0.5"));
    EXPECT_EQ(dialog->Combo1[1]->currentText(), QStringLiteral("0.5"));
    EXPECT_EQ(dialog->Combo1[2]->currentText(), QStringLiteral("1.0"));
    EXPECT_EQ(dialog->Combo1[3]->currentText(), QStringLiteral("1000"));
    EXPECT_EQ(dialog->Combo1[4]->currentText(), QStringLiteral("2.5"));
    EXPECT_EQ(dialog->Combo2[1]->currentIndex(), 2);
    EXPECT_EQ(cell(1, 0), QStringLiteral("0"));
    EXPECT_EQ(cell(32, 0), QStringLiteral("31"));
    EXPECT_EQ(cell(1, 1), QStringLiteral("321.7"));
    EXPECT_EQ(cell(1, 2), QStringLiteral("928.1"));
    EXPECT_EQ(cell(6, 1), QString());
    EXPECT_EQ(cell(6, 3), QString());
    EXPECT_EQ(cell(26, 1), QStringLiteral("1000.0"));
    EXPECT_EQ(cell(26, 2), QStringLiteral("1500.0"));
    EXPECT_EQ(cell(26, 3), QStringLiteral("FIRE"));
    EXPECT_FALSE(dialog->Text1->isVisibleTo(dialog.get()));
    EXPECT_EQ(dialog->curTone2Row(), 0);

    dialog->CommandOK_Click();
    EXPECT_EQ(data().DecodeFormat, 14);
    EXPECT_EQ(data().EncodeSetting0, 5);
    EXPECT_EQ(data().EncodeSetting1, 5);
    EXPECT_EQ(data().EncodeSetting2, 10);
    EXPECT_EQ(data().EncodeSetting3, 10);
    EXPECT_EQ(data().ToneA, (BytePair{145, 12}));
    // Long C: the pair from tone C alone.
    EXPECT_EQ(WordHighFirst(data().DecodeToneWord1), 6265);
    EXPECT_EQ(WordHighFirst(data().DecodeToneWord2), 0);
    EXPECT_EQ(WordHighFirst(data().DecodeTimerWord2), 0);
}

TEST_F(TwoToneTest, OkWithTheDefaultsRewritesTheHeaderBytes)
{
    load();
    dialog->CommandOK_Click();
    const QByteArray bytes = RecordToBytes(RadioData).mid(14 + 531, 24);
    const QByteArray expected("\x0c\x91\x24\x41\x00\x3a\x48\x14\x33\x00\x00\x00"
                              "\x91\x0c\x41\x24\x79\x18\xd6\x4f\x05\x05\x0a\x00", 24);
    EXPECT_EQ(bytes, expected);
    // The table is left as it was loaded: entry 0 keeps its stored timer words.
    EXPECT_EQ(WordHighFirst(data().Entries[0].TimerWord1), 14920);
}

TEST_F(TwoToneTest, AFormatBeyondTheListShowsTheFirstAndKeepsTheBoxesDisabled)
{
    data().DecodeFormat = 15;
    load();
    EXPECT_EQ(dialog->Combo2[0]->currentText(), QStringLiteral("A-B"));
    for (QLineEdit* box : dialog->Text2)
        EXPECT_FALSE(box->isEnabled());
    dialog->Combo2[0]->setCurrentIndex(5);  // B-D
    EXPECT_TRUE(dialog->Text2[1]->isEnabled());
    EXPECT_TRUE(dialog->Text2[3]->isEnabled());
    EXPECT_FALSE(dialog->Text2[0]->isEnabled());
    dialog->Combo2[0]->setCurrentIndex(0);
    dialog->CommandOK_Click();
    EXPECT_EQ(data().DecodeFormat, 0);
    EXPECT_EQ(WordHighFirst(data().DecodeToneWord1), 3217);
    EXPECT_EQ(WordHighFirst(data().DecodeToneWord2), 9281);
}

TEST_F(TwoToneTest, ToneBoxesClampWhenLeftAndWhenSaved)
{
    data().ToneD = {0xC4, 0x09};  // 250.0 Hz, in a box that is never focused
    show();
    struct Case { const char* typed; const char* shown; };
    const Case cases[] = {{"", "288"}, {"5000", "3106"}, {"1.2.3", "288"}, {".", "288"}, {"444.4", "444.4"}};
    for (const Case& c : cases) {
        QLineEdit* a = dialog->Text2[0];
        a->setText(QLatin1String(c.typed));
        leave(a);
        EXPECT_EQ(a->text(), QLatin1String(c.shown)) << c.typed;
    }
    // The key filter: digits and points only, also when pasted.
    QLineEdit* b = dialog->Text2[1];
    b->setFocus();
    b->selectAll();
    QTest::keyClicks(b, QStringLiteral("9a8,7.5"));
    EXPECT_EQ(b->text(), QStringLiteral("987.5"));
    QApplication::clipboard()->setText(QStringLiteral("x1"));
    b->paste();
    EXPECT_EQ(b->text(), QStringLiteral("987.5"));
    QTest::keyClick(b, Qt::Key_Return);
    EXPECT_FALSE(b->hasFocus());
    EXPECT_TRUE(dialog->isVisible());

    dialog->CommandOK_Click();
    EXPECT_EQ(WordLowFirst(data().ToneD), 2800);  // 250 Hz saved as 280 Hz
    EXPECT_EQ(WordLowFirst(data().ToneA), 4444);
}

TEST_F(TwoToneTest, TableEditingCommitsClampsAndMoves)
{
    show();
    // Row 25, column 1: 5000 and Enter.
    clickCell(25, 1);
    ASSERT_TRUE(dialog->Text1->isVisible());
    EXPECT_TRUE(dialog->Text1->hasFocus());
    typeAndEnter(dialog->Text1, QStringLiteral("5000"));
    EXPECT_EQ(cell(25, 1), QStringLiteral("3106.0"));
    EXPECT_EQ(WordHighFirst(work().Entries[24].ToneWord1), 31060);
    EXPECT_EQ(WordHighFirst(work().Entries[24].TimerWord1), 193);
    EXPECT_EQ(dialog->curTone2Row(), 25);
    EXPECT_EQ(dialog->curTone2Col(), 2);
    // The second tone, then Enter moves on to the name.
    typeAndEnter(dialog->Text1, QStringLiteral("100"));
    EXPECT_EQ(cell(25, 2), QStringLiteral("288.0"));
    EXPECT_EQ(WordHighFirst(work().Entries[24].TimerWord2), 2083);
    EXPECT_EQ(dialog->curTone2Col(), 3);
    ASSERT_TRUE(dialog->Text3->isVisible());
    QTest::keyClicks(dialog->Text3, QStringLiteral("A\\b~c"));
    EXPECT_EQ(dialog->Text3->text(), QStringLiteral("Abc"));
    QTest::keyClick(dialog->Text3, Qt::Key_Return);
    EXPECT_EQ(cell(25, 3), QStringLiteral("Abc"));
    EXPECT_EQ(work().Entries[24].EntryName.raw(), QByteArray("Abc    "));
    EXPECT_EQ(dialog->curTone2Row(), 26);
    EXPECT_EQ(dialog->curTone2Col(), 1);

    // Row 25 cleared in column 1: the editor moves down and the entry empties.
    clickCell(25, 1);
    dialog->Text1->clear();
    QTest::keyClick(dialog->Text1, Qt::Key_Return);
    EXPECT_EQ(dialog->curTone2Row(), 26);
    EXPECT_EQ(cell(25, 1), QString());
    EXPECT_EQ(cell(25, 3), QString());
    EXPECT_EQ(work().Entries[24].EmptyFlag, 1);
    EXPECT_EQ(work().Entries[24].EntryName.raw(), QByteArray(7, ' '));

    // Enter in the name editor on row 32 wraps to row 1.
    clickCell(32, 1);
    typeAndEnter(dialog->Text1, QStringLiteral("700"));
    clickCell(32, 3);
    QTest::keyClick(dialog->Text3, Qt::Key_Return);
    EXPECT_EQ(dialog->curTone2Row(), 1);
    EXPECT_EQ(dialog->curTone2Col(), 1);
}

TEST_F(TwoToneTest, FirstToneFirstAndTheLockedRows)
{
    show();
    // Columns 2 and 3 of a row without a first tone open column 1.
    clickCell(30, 3);
    EXPECT_EQ(dialog->curTone2Row(), 30);
    EXPECT_EQ(dialog->curTone2Col(), 1);
    // A first tone typed, then a click on column 2 of the same row: the
    // first tone is committed and column 2 opens.
    dialog->Text1->setText(QStringLiteral("1200"));
    clickCell(30, 2);
    EXPECT_EQ(cell(30, 1), QStringLiteral("1200.0"));
    EXPECT_EQ(dialog->curTone2Col(), 2);

    // Row 3 (entry 2, empty and locked): a tone typed moves on but stores nothing.
    clickCell(3, 1);
    typeAndEnter(dialog->Text1, QStringLiteral("500"));
    EXPECT_EQ(cell(3, 1), QString());
    EXPECT_EQ(work().Entries[2].EmptyFlag, 1);
    EXPECT_EQ(dialog->curTone2Col(), 2);
    // Enter from there brings the editor back to column 1: the name of an
    // empty locked entry cannot be reached.
    QTest::keyClick(dialog->Text1, Qt::Key_Return);
    EXPECT_EQ(dialog->curTone2Row(), 3);
    EXPECT_EQ(dialog->curTone2Col(), 1);
    // Row 1 (entry 0): its name can be edited, its tones cannot.
    clickCell(1, 3);
    dialog->Text3->setText(QStringLiteral("HOME"));
    clickCell(1, 1);
    EXPECT_EQ(cell(1, 3), QStringLiteral("HOME"));
    dialog->Text1->setText(QStringLiteral("2000"));
    clickCell(1, 3);
    EXPECT_EQ(cell(1, 1), QStringLiteral("321.7"));
    EXPECT_EQ(WordHighFirst(work().Entries[0].ToneWord1), 3217);
    // With engineering mode the locked tones commit too.
    EngineeringMode = 1;
    clickCell(1, 1);
    typeAndEnter(dialog->Text1, QStringLiteral("2000"));
    EXPECT_EQ(cell(1, 1), QStringLiteral("2000.0"));
}

TEST_F(TwoToneTest, ScrollingCommitsTheOpenCellToItsOwnRow)
{
    show();
    clickCell(22, 1);
    typeAndEnter(dialog->Text1, QStringLiteral("800"));
    ASSERT_EQ(dialog->curTone2Col(), 2);
    dialog->Text1->setText(QStringLiteral("900"));
    QScrollBar* bar = dialog->MSHFlexGrid1->verticalScrollBar();
    bar->setValue(bar->value() == 0 ? bar->maximum() : 0);
    EXPECT_FALSE(dialog->Text1->isVisible());
    EXPECT_EQ(cell(22, 2), QStringLiteral("900.0"));
    // Moving the editor down from a cell at the bottom scrolls the grid:
    // the text goes to the cell it was typed in, never to the next one.
    clickCell(32, 1);
    typeAndEnter(dialog->Text1, QStringLiteral("1111"));
    clickCell(32, 3);
    dialog->Text3->setText(QStringLiteral("LAST"));
    QTest::keyClick(dialog->Text3, Qt::Key_Return);  // to row 1, scrolled up
    EXPECT_EQ(cell(32, 3), QStringLiteral("LAST"));
    EXPECT_EQ(cell(1, 3), QString());
    EXPECT_EQ(cell(1, 1), QStringLiteral("321.7"));
}

TEST_F(TwoToneTest, OkCopiesBackAndRepairsChannelReferencesCancelDiscards)
{
    ChannelRecord& c = ChannelTable[1];
    c = EmptyChannel(1);
    c.ChannelUsed = 1;
    c.SignallingType = 2;
    c.TwoToneCodeNo = 24;
    RadioData.ChannelCount = 2;
    CommitTwoToneTone(data().Entries[24], 1, QStringLiteral("1000"));
    const RadioDataRecord before = RadioData;

    show();
    clickCell(25, 1);
    dialog->Text1->clear();
    QTest::keyClick(dialog->Text1, Qt::Key_Return);
    dialog->CommandCancel_Click();
    EXPECT_EQ(RecordToBytes(RadioData), RecordToBytes(before));

    show();
    clickCell(25, 1);
    dialog->Text1->clear();
    QTest::keyClick(dialog->Text1, Qt::Key_Return);
    clickCell(28, 1);
    dialog->Text1->setText(QStringLiteral("750"));  // still open at OK: committed by OK
    dialog->CommandOK_Click();
    EXPECT_EQ(data().Entries[24].EmptyFlag, 1);
    EXPECT_EQ(WordHighFirst(data().Entries[27].ToneWord1), 7500);
    EXPECT_EQ(ChannelTable[1].TwoToneCodeNo, 0);  // the first entry in use
}

TEST_F(TwoToneTest, HiddenLoadGivesTheCaptionsAndCellsTheReportPrints)
{
    for (int lang : {1, 2}) {
        setLanguage(lang);
        load();
        const FormView view(dialog.get());
        EXPECT_EQ(view.caption(), OptionText(60051));
        EXPECT_FALSE(view.caption().isEmpty());
        EXPECT_EQ(dialog->SSTab1->tabText(0), OptionText(60043));
        EXPECT_EQ(dialog->SSTab1->tabText(1), OptionText(60044));
        EXPECT_EQ(view.text(QStringLiteral("Label1_4")), OptionText(60307));
        EXPECT_EQ(view.text(QStringLiteral("Label3_2")), QStringLiteral("C") + OptionText(60056));
        EXPECT_EQ(view.text(QStringLiteral("Combo2_1")), OptionText(60057));
        EXPECT_EQ(view.text(QStringLiteral("Combo1_2")), QStringLiteral("1.0"));
        EXPECT_EQ(view.text(QStringLiteral("Text2_1")), QStringLiteral("928.1"));
        EXPECT_EQ(view.cell(QStringLiteral("MSHFlexGrid1"), 0, 3), OptionText(60304));
        EXPECT_EQ(view.cell(QStringLiteral("MSHFlexGrid1"), 1, 2), QStringLiteral("928.1"));
        EXPECT_EQ(view.text(QStringLiteral("CommandOK")), OptionText(60024));
        EXPECT_TRUE(Script().shown.isEmpty());
    }
}
