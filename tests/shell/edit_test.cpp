// Grid interaction: the channel editor, copy/cut/paste of channels and the
// FM grid's in-cell editing.
#include "shellfixture.h"

#include "data/modifiedcheck.h"
#include "editors/frmchedit.h"
#include "link/linkstate.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Shared with EditorSpy's event filter, which has no other way to hand its counts back to the
// test; each new EditorSpy resets both.
int g_editorCalls = 0;
int g_editorChannel = 0;

// While it lives: counts the channel editors that open, with the channel
// each opened for, and closes each unchanged once it is up.
class EditorSpy : public QObject {
public:
    // Installed on qApp so the filter sees events of every object, including the editor that the
    // code under test creates on its own.
    EditorSpy()
    {
        g_editorCalls = 0;
        g_editorChannel = 0;
        qApp->installEventFilter(this);
    }
    ~EditorSpy() override { qApp->removeEventFilter(this); }

protected:
    // On a FrmCHEdit's Show event it records CurrentChannelNo, the channel the editor was opened
    // for, then closes the editor as Rejected through a zero-interval timer, so the close runs
    // from the event loop after the Show event is handled. It returns false, so every event still
    // reaches its target.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* editor = qobject_cast<FrmCHEdit*>(watched);
        if (editor && event->type() == QEvent::Show) {
            ++g_editorCalls;
            g_editorChannel = CurrentChannelNo;
            QTimer::singleShot(0, editor, [editor] { editor->done(QDialog::Rejected); });
        }
        return false;
    }
};

}  // namespace

TEST_F(ShellTest, DoubleClickAndEnterOpenTheChannelEditorForTheRow)
{
    open();
    EditorSpy spy;
    // The current cell is set first because the double-click handler takes its row from the grid's
    // current cell; the argument 0 names the channel grid, the same index grid(0) uses.
    grid(0)->SetCurrentCell(40, 3);
    w->MSFlexGrid1_DblClick(0);
    EXPECT_EQ(g_editorCalls, 1);
    EXPECT_EQ(g_editorChannel, 40);
    // The double-click also leaves the current cell in ChannelGridRow and ChannelGridCol: row 40,
    // column 3.
    EXPECT_EQ(ChannelGridRow, 40);
    EXPECT_EQ(ChannelGridCol, 3);

    // Return on row 513, the VFO row of the channel grid, opens the same channel editor as a
    // double-click.
    grid(0)->SetCurrentCell(513, 1);
    key(grid(0), Qt::Key_Return);
    EXPECT_EQ(g_editorCalls, 2);
    EXPECT_EQ(g_editorChannel, 513);

    // Enter on the FM grid opens the cell's own editor, not the channel's.
    w->ShowGrid(2);
    // On grid 2, the FM grid, Return opens the Text2 line edit instead, so the editor count stays
    // at 2.
    grid(2)->SetCurrentCell(3, 1);
    key(grid(2), Qt::Key_Return);
    EXPECT_EQ(g_editorCalls, 2);
    EXPECT_TRUE(w->Text2()->isVisible());
    // Hides Text2 again before the test goes back to grid 0.
    w->HideCellEditors();

    // Typed characters move no grid's current cell.
    w->ShowGrid(0);
    grid(0)->SetCurrentCell(7, 2);
    // Typing "4V" must neither open an editor nor move the cursor.
    type(grid(0), "4V");
    EXPECT_EQ(grid(0)->Row(), 7);
    EXPECT_EQ(grid(0)->Col(), 2);
    EXPECT_EQ(g_editorCalls, 2);
}

TEST_F(ShellTest, ChannelCommandBeforeAnyClickEditsChannelOne)
{
    // Both grids start on their first cell, so Edit > Channel acts at once.
    open();
    EditorSpy spy;
    // Row 1 and column 1 are the first data cells; column 0 holds the channel number, as cell(0,
    // 3, 0) reading "3" shows in a later test.
    EXPECT_EQ(grid(0)->Row(), 1);
    EXPECT_EQ(grid(0)->Col(), 1);
    EXPECT_EQ(grid(2)->Row(), 1);
    EXPECT_EQ(grid(2)->Col(), 1);
    w->Action("mnuEditCH")->trigger();
    EXPECT_EQ(g_editorCalls, 1);
    EXPECT_EQ(g_editorChannel, 1);
}

// ---------------------------------------------------------------- copy, cut, paste

class GridKeysTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // BandIndex is set before the channel is added and before open(), so the grid is built for
        // band 3.
        BandIndex = 3;  // the keys act outside bands 1 and 2
        // Channel 3 goes into the first unused slot, at index ChannelCount, and the count grows by
        // one; this happens before open() so the grid shows the channel.
        ChannelRecord c = EmptyChannel(3);
        c.ChannelUsed = 1;
        // Frequencies are stored as digit strings; "043000000" shows in the grid as "430.00000".
        c.RxFreq = "043000000";
        c.TxFreq = "043000000";
        c.ChannelName = "THREE";
        ChannelTable[size_t(RadioData.ChannelCount)] = c;
        ++RadioData.ChannelCount;
        open();
    }
    // Puts the current cell on column 1 of the given row of the channel grid and sends one key;
    // the modifier defaults to Ctrl, so ctrl(3, Qt::Key_C) is Ctrl+C on row 3.
    void ctrl(int row, int k, Qt::KeyboardModifiers m = Qt::ControlModifier)
    {
        grid(0)->SetCurrentCell(row, 1);
        key(grid(0), k, m);
    }
};

TEST_F(GridKeysTest, CopyThenPasteCreatesTheChannelOfTheTargetRow)
{
    ctrl(3, Qt::Key_C);
    ctrl(20, Qt::Key_V);
    EXPECT_TRUE(ChannelExists(20));
    EXPECT_EQ(cell(0, 20, 3), "THREE");
    EXPECT_EQ(cell(0, 20, 1), "430.00000");
    // Copy leaves the source row as it was.
    EXPECT_EQ(cell(0, 3, 3), "THREE");
}

TEST_F(GridKeysTest, CutEmptiesTheRowAndPasteMovesTheChannel)
{
    ctrl(3, Qt::Key_X);
    EXPECT_FALSE(ChannelExists(3));
    EXPECT_EQ(cell(0, 3, 1), "");
    EXPECT_EQ(cell(0, 3, 0), "3");
    // Pasting the cut channel on row 9 moves it there with its name.
    ctrl(9, Qt::Key_V);
    EXPECT_EQ(cell(0, 9, 3), "THREE");
}

TEST_F(GridKeysTest, KeysDoNothingInBandsOneAndTwoOrWithoutCtrlAlone)
{
    struct Case { int band; Qt::KeyboardModifiers m; };
    // Bands 1 and 2 with Ctrl, and band 3 with Ctrl+Shift, no modifier or Alt: each must leave all
    // three keys inert.
    const Case cases[] = {{1, Qt::ControlModifier}, {2, Qt::ControlModifier},
                          {3, Qt::ControlModifier | Qt::ShiftModifier}, {3, Qt::NoModifier},
                          {3, Qt::AltModifier}};
    for (const Case& c : cases) {
        // BandIndex changes after open(), so the keys read the band at the moment they are
        // pressed.
        BandIndex = c.band;
        ctrl(3, Qt::Key_X, c.m);
        EXPECT_TRUE(ChannelExists(3)) << c.band;
        // The cut must also leave GridClipboardFlags[0] unset.
        EXPECT_FALSE(GridClipboardFlags[0]) << c.band;
        ctrl(3, Qt::Key_C, c.m);
        ctrl(30, Qt::Key_V, c.m);
        // Neither the copy nor the paste may create channel 30.
        EXPECT_FALSE(ChannelExists(30)) << c.band;
    }
}

TEST_F(GridKeysTest, PasteBeforeAnyCopyDoesNothing)
{
    ChannelClipboard = ChannelTable[0];  // a valid record, but no copy since New
    ctrl(30, Qt::Key_V);
    // Row 30 stays empty in both the data and the grid.
    EXPECT_FALSE(ChannelExists(30));
    EXPECT_EQ(cell(0, 30, 1), "");
}

TEST_F(GridKeysTest, VfoRowKeepsTheVfo)
{
    // Cut on the VFO row copies it and leaves it in place.
    ctrl(513, Qt::Key_X);
    EXPECT_TRUE(ChannelExists(513));
    EXPECT_EQ(cell(0, 513, 1), "445.00000");
    // The copy the cut made of the VFO pastes onto row 40 as a channel with the VFO's frequency,
    // and the VFO stays where it was.
    ctrl(40, Qt::Key_V);
    EXPECT_EQ(cell(0, 40, 1), "445.00000");
    EXPECT_TRUE(ChannelExists(513));

    // Copying an empty row and pasting it on the VFO row does nothing.
    ctrl(200, Qt::Key_C);
    // An empty copied row pasted on the VFO row is ignored, so paste can't delete the VFO.
    ctrl(513, Qt::Key_V);
    EXPECT_TRUE(ChannelExists(513));
    EXPECT_EQ(cell(0, 513, 1), "445.00000");

    // A channel pasted on the VFO row gives the VFO its settings.
    ctrl(3, Qt::Key_C);
    ctrl(513, Qt::Key_V);
    EXPECT_EQ(cell(0, 513, 3), "THREE");
    // Column 0 still reads "VFO" rather than a channel number: the pasted settings replace the
    // VFO's contents, not the row's label.
    EXPECT_EQ(cell(0, 513, 0), "VFO");
}

// ---------------------------------------------------------------- FM in-cell editing

TEST_F(ShellTest, FrequencyEditRoundsClampsAndWarns)
{
    // Typed values are rounded to a 0.05 step (87.53 becomes 87.55, 87.52 becomes 87.50) and
    // clamped to 76.00..108.00 with one warning ("120" gives 108.00, "50" and "." give 76.00).
    // Stored text is the value times 10000 in eight digits: 87.55 gives 875500, "00875500".
    struct Case { const char* typed; const char* shown; const char* stored; bool warned; };
    const Case cases[] = {
        {"87.53", "87.55", "00875500", false},
        {"87.52", "87.50", "00875000", false},
        {"120", "108.00", "01080000", true},
        {".", "76.00", "00760000", true},
        {"50", "76.00", "00760000", true},
        {"100.1", "100.10", "01001000", false},
    };
    open();
    w->ShowGrid(2);
    for (const Case& c : cases) {
        // Cleared for each case so the warning count covers only this edit.
        Script().clear();
        editFmFrequency(5, c.typed);
        // Return commits the edit, hides Text2 and moves the current row down by one.
        key(w->Text2(), Qt::Key_Return);
        EXPECT_FALSE(w->Text2()->isVisible()) << c.typed;
        EXPECT_EQ(cell(2, 5, 1), c.shown) << c.typed;
        // Grid row 5 is FmChannelTable[4]: the grid counts rows from 1, the table from 0.
        const FmChannelRecord& e = RadioData.FmChannelTable[4];
        EXPECT_EQ(e.FmFreq.text(), c.stored) << c.typed;
        EXPECT_EQ(e.FmChannelUsed, 1);
        EXPECT_EQ(e.FmChannelNo, 5);
        // Committing a frequency marks the preset used, so its scan column gets a text.
        EXPECT_EQ(cell(2, 5, 2), GetLangText(1145)) << "scan shown once in use";
        EXPECT_EQ(Script().shown.size(), c.warned ? 1 : 0) << c.typed;
        if (c.warned && !Script().shown.isEmpty()) {
            EXPECT_EQ(Script().shown[0].text, GetLangText(2001));
        }
        // Enter moved the current row on.
        EXPECT_EQ(grid(2)->Row(), 6);
    }
}

TEST_F(ShellTest, EnterOnTheFmVfoMovesToTheFirstRow)
{
    open();
    w->ShowGrid(2);
    // Row 100 is the FM VFO, stored at FmChannelTable[99]; Return there goes back to row 1 instead
    // of moving past the last row.
    editFmFrequency(100, "99");
    key(w->Text2(), Qt::Key_Return);
    EXPECT_EQ(grid(2)->Row(), 1);
    EXPECT_EQ(cell(2, 100, 1), "99.00");
    EXPECT_FALSE(w->Text2()->isVisible());
}

TEST_F(ShellTest, EmptyingTheFmVfoIsRefused)
{
    open();
    w->ShowGrid(2);
    const QString before = RadioData.FmChannelTable[99].FmFreq.text();
    editFmFrequency(100, "");
    key(w->Text2(), Qt::Key_Return);
    ASSERT_EQ(Script().texts(), QStringList{"VFO can't be null!"});
    EXPECT_EQ(Script().shown[0].buttons, MessageService::Buttons::Ok);
    EXPECT_EQ(Script().shown[0].icon, MessageService::Icon::None);
    EXPECT_TRUE(w->Text2()->isVisible());
    // Nothing is stored: the VFO keeps its text and its used flag, and the grid still shows
    // 100.00.
    EXPECT_EQ(RadioData.FmChannelTable[99].FmFreq.text(), before);
    EXPECT_EQ(RadioData.FmChannelTable[99].FmChannelUsed, 1);
    EXPECT_EQ(cell(2, 100, 1), "100.00");
}

TEST_F(ShellTest, EmptyingTheOnlyUsedPresetIsRefused)
{
    ClearPresets();
    // Only preset 7, table index 6, is in use, so emptying it would leave no used preset.
    SetPreset(6, "00900000");
    open();
    w->ShowGrid(2);
    editFmFrequency(7, "");
    // Commits through SaveOldGridData(2) rather than a key or a click; the refusal fires on that
    // call.
    w->SaveOldGridData(2);
    EXPECT_EQ(Script().texts(), QStringList{"Leave at least one!"});
    EXPECT_TRUE(w->Text2()->isVisible());
    EXPECT_EQ(RadioData.FmChannelTable[6].FmChannelUsed, 1);
    EXPECT_EQ(cell(2, 7, 1), "90.00");
}

TEST_F(ShellTest, EmptyingAPresetWhileAnotherStaysClearsIt)
{
    ClearPresets();
    SetPreset(6, "00900000");
    // A second used preset at table index 40, grid row 41; its third argument 0 turns its scan
    // flag off, shown as GetLangText(1144).
    SetPreset(40, "01000000", 0);
    open();
    w->ShowGrid(2);
    editFmFrequency(7, "");
    grid(2)->SetCurrentCell(20, 1);  // leaving the cell commits
    EXPECT_TRUE(Script().shown.isEmpty());
    EXPECT_FALSE(w->Text2()->isVisible());
    const FmChannelRecord& e = RadioData.FmChannelTable[6];
    EXPECT_EQ(e.FmChannelUsed, 0);
    // A cleared preset stores eight spaces, unlike the "00000000" the defaults hold in unused
    // presets; both show as empty cells.
    EXPECT_EQ(e.FmFreq.text(), "        ");
    EXPECT_EQ(cell(2, 7, 1), "");
    EXPECT_EQ(cell(2, 7, 2), "");
    EXPECT_EQ(cell(2, 41, 2), GetLangText(1144));
}

TEST_F(ShellTest, ScanEditorOpensOnlyOnUsedPresetsAndStoresTheChoice)
{
    ClearPresets();
    SetPreset(2, "00900000", 1);
    open();
    w->ShowGrid(2);
    // Row 9 is unused after ClearPresets, so a double-click on its scan column opens nothing.
    grid(2)->SetCurrentCell(9, 2);
    w->MSFlexGrid1_DblClick(2);
    EXPECT_FALSE(w->ComboRScan()->isVisible());

    grid(2)->SetCurrentCell(3, 2);
    w->MSFlexGrid1_DblClick(2);
    ASSERT_TRUE(w->ComboRScan()->isVisible());
    // The combo opens on the stored scan flag, 1 here from SetPreset's third argument.
    EXPECT_EQ(w->ComboRScan()->currentIndex(), 1);
    const QRect cellRect = grid(2)->CellRect(3, 2);
    // Placed on the cell's left edge mapped into the central widget, and as wide as the cell.
    EXPECT_EQ(w->ComboRScan()->x(), grid(2)->mapTo(w->centralWidget(), cellRect.topLeft()).x());
    EXPECT_EQ(w->ComboRScan()->width(), cellRect.width());
    w->ComboRScan()->setCurrentIndex(0);
    // setCurrentIndex alone does not emit activated, so the test emits it as a user's choice
    // would; that signal stores the flag and hides the combo.
    emit w->ComboRScan()->activated(0);
    EXPECT_FALSE(w->ComboRScan()->isVisible());
    EXPECT_EQ(RadioData.FmChannelTable[2].FmScanAdd, 0);
    EXPECT_EQ(cell(2, 3, 2), GetLangText(1144));
}

TEST_F(ShellTest, FrequencyEditorSitsOverItsCellAndFiltersKeys)
{
    open();
    w->ShowGrid(2);
    // The filter keeps only digits and '.', so "9a8,.-5x" becomes "98.5".
    editFmFrequency(100, "9a8,.-5x");
    EXPECT_EQ(w->Text2()->text(), "98.5");
    const QRect cellRect = grid(2)->CellRect(100, 1);
    const QPoint at = grid(2)->mapTo(w->centralWidget(), cellRect.topLeft());
    EXPECT_EQ(w->Text2()->geometry(), QRect(at, cellRect.size()));
    // maxLength 6 caps typing: "98.5" plus "123" stops at the six characters "98.512", and
    // Backspace still removes one.
    EXPECT_EQ(w->Text2()->maxLength(), 6);
    type(w->Text2(), "123");
    EXPECT_EQ(w->Text2()->text().size(), 6);
    key(w->Text2(), Qt::Key_Backspace, Qt::NoModifier, "\b");
    EXPECT_EQ(w->Text2()->text().size(), 5);
}

TEST_F(ShellTest, CtrlXInTheFrequencyEditorRestoresTheStoredText)
{
    open();
    w->ShowGrid(2);
    editFmFrequency(100, "88");
    w->Text2()->selectAll();
    // Ctrl+X with all text selected does not empty the box: it shows the stored "100.00" again and
    // sets GridClipboardFlags[2], while the table keeps "01000000".
    key(w->Text2(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_TRUE(w->Text2()->isVisible());
    EXPECT_EQ(w->Text2()->text(), "100.00");
    EXPECT_TRUE(GridClipboardFlags[2]);
    EXPECT_EQ(RadioData.FmChannelTable[99].FmFreq.text(), "01000000");
    // Ctrl+V pastes nothing into the box either.
    key(w->Text2(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w->Text2()->text(), "100.00");
}

TEST_F(ShellTest, AnyClickOnTheFmGridCommitsTheEdit)
{
    // Beside the columns, on the header row and on a cell: each click stores.
    open();
    w->ShowGrid(2);
    FlexGrid* g = grid(2);
    QHeaderView* header = g->horizontalHeader();
    // last is the rect of column 1 on row 0; 40 pixels past its right edge lies the empty area
    // beside the columns, which the ASSERT_LT below checks is still inside the viewport.
    const QRect last = g->visualRect(g->Model()->index(0, 1));
    struct Case {
        const char* where;
        QWidget* target;
        QPoint at;
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        {"beside the columns", g->viewport(), QPoint(last.right() + 40, last.center().y()), "91", "91.00"},
        {"on the header row", header->viewport(), QPoint(header->sectionPosition(0) + 5, 5), "92", "92.00"},
        {"on another cell", g->viewport(), g->visualRect(g->Model()->index(5, 0)).center(), "93", "93.00"},
    };
    ASSERT_LT(last.right() + 40, g->viewport()->width());
    for (const Case& c : cases) {
        // Each case opens the editor on row 3 again with a new value.
        editFmFrequency(3, c.typed);
        for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // Press and release go straight to the target widget through sendEvent; the press
            // carries LeftButton in its buttons and the release none, as a real click does.
            QMouseEvent e(t, QPointF(c.at), QPointF(c.target->mapToGlobal(c.at)), Qt::LeftButton,
                          t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
            QApplication::sendEvent(c.target, &e);
        }
        EXPECT_FALSE(w->Text2()->isVisible()) << c.where;
        EXPECT_EQ(cell(2, 3, 1), c.shown) << c.where;
    }
}

TEST_F(ShellTest, FullRedrawClosesBothEditorsAndDropsTheEdit)
{
    open();
    w->ShowGrid(2);
    editFmFrequency(100, "90");
    // A full redraw closes the editor and drops the pending "90" without storing it.
    w->ShowListByData();
    EXPECT_FALSE(w->Text2()->isVisible());
    EXPECT_EQ(cell(2, 100, 1), "100.00");
    grid(2)->SetCurrentCell(100, 2);
    // Opens the scan combo on the VFO row to check that a redraw also closes it.
    w->MSFlexGrid1_DblClick(2);
    ASSERT_TRUE(w->ComboRScan()->isVisible());
    w->ShowListByData();
    EXPECT_FALSE(w->ComboRScan()->isVisible());
    // Moving the current cell afterwards must not commit either dropped edit: the stored frequency
    // and scan flag stay as they were.
    grid(2)->SetCurrentCell(10, 1);
    EXPECT_EQ(RadioData.FmChannelTable[99].FmFreq.text(), "01000000");
    EXPECT_EQ(RadioData.FmChannelTable[99].FmScanAdd, 1);
}

TEST_F(ShellTest, RowRedrawOfUnusedPresetShowsEmptyCells)
{
    // The defaults hold "00000000" in every unused preset.
    open();
    ASSERT_EQ(RadioData.FmChannelTable[3].FmFreq.text(), "00000000");
    // ReShowGrid(2, 4) redraws only row 4, whose preset is unused, so both its cells come out
    // empty.
    w->ReShowGrid(2, 4);
    EXPECT_EQ(cell(2, 4, 1), "");
    EXPECT_EQ(cell(2, 4, 2), "");
    // Rows 0 and 101 lie outside rows 1 to 100; redrawing them must show no message.
    w->ReShowGrid(2, 0);
    w->ReShowGrid(2, 101);
    EXPECT_TRUE(Script().shown.isEmpty());
}

TEST_F(ShellTest, OpenEditorFollowsItsCellWhenTheGridScrolls)
{
    open();
    w->ShowGrid(2);
    editFmFrequency(3, "95");
    FlexGrid* g = grid(2);
    // Scrolling to the end takes row 3 out of view; processEvents lets the scroll and the editor's
    // repositioning run before the check.
    g->verticalScrollBar()->setValue(g->verticalScrollBar()->maximum());
    QApplication::processEvents();
    // Out of view: still open, behind the grid.
    EXPECT_TRUE(w->Text2()->isVisible());
    g->verticalScrollBar()->setValue(0);
    QApplication::processEvents();
    const QRect cellRect = g->CellRect(3, 1);
    ASSERT_FALSE(cellRect.isEmpty());
    // Back at the top, the editor covers its cell exactly again, and Return still commits the
    // value it held while scrolled away.
    EXPECT_EQ(w->Text2()->geometry(), QRect(g->mapTo(w->centralWidget(), cellRect.topLeft()), cellRect.size()));
    key(w->Text2(), Qt::Key_Return);
    EXPECT_EQ(cell(2, 3, 1), "95.00");
}

// A frequency typed into the FM editor and not yet committed is what the
// user sees: saving, closing the window and writing to the radio act on it.
TEST_F(ShellTest, AnOpenFmEditIsStoredBeforeSaveCloseAndWrite)
{
    // The Save As case writes its file into this temporary folder.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    enum Command { SaveAs, Close, Write };
    struct Case {
        const char* name;
        Command command;
    };
    const Case cases[] = {{"Save As", SaveAs}, {"close box", Close}, {"Write", Write}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Data and window are rebuilt for each case, so each command starts from unmodified data
        // with no editor open.
        FreshData();
        Script().clear();
        open();
        w->ShowGrid(2);
        editFmFrequency(5, "99.5");
        switch (c.command) {
        case SaveAs:
            Script().queueFile(dir.filePath(QStringLiteral("fm.dat")));
            // SavedRadioData holds the saved data, so 99.50 at table index 4 proves that Save As
            // stored the open edit first.
            EXPECT_TRUE(mnuFileSaveAs_Click());
            // Saved with the preset: nothing is left to lose.
            EXPECT_FALSE(IsDataChanged());
            EXPECT_EQ(FmStoredToFreqText(TrimFixedString(SavedRadioData.FmChannelTable[4].FmFreq)),
                      "99.50");
            break;
        case Close:
            // The edit makes the data modified, so closing asks; Cancel keeps the window.
            Script().queueAnswer(MessageService::Answer::Cancel);
            EXPECT_FALSE(w->close());
            // The close question is the MSG section's key 9001 of the language file.
            EXPECT_EQ(Script().texts(),
                      QStringList{GetLangSectionText(QStringLiteral("MSG"), QStringLiteral("9001"), 512)});
            break;
        case Write:
            ComPortNumber.clear();  // the command stops at the port
            // Write stores the open edit before it stops at the empty port.
            MnuProWrite_Click();
            break;
        }
        // After each of the three commands the edit is in RadioData and in the grid, and the
        // editor is closed.
        const FmChannelRecord& e = RadioData.FmChannelTable[4];
        EXPECT_EQ(e.FmChannelUsed, 1);
        EXPECT_EQ(FmStoredToFreqText(TrimFixedString(e.FmFreq)), "99.50");
        EXPECT_EQ(cell(2, 5, 1), "99.50");
        EXPECT_FALSE(w->Text2()->isVisible());
    }
}
