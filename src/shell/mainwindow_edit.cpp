// The main window's grid interaction: the channel editor on double-click or
// Enter, copy/cut/paste of whole channels, and the FM grid's in-cell editors
// (frequency text box and scan list) with their commit.
#include "shell/mainwindow.h"

#include "data/channeltable.h"
#include "data/freqtext.h"
#include "data/state.h"
#include "editors/frmchedit.h"
#include "platform/messageservice.h"
#include "data/ui/combohelpers.h"
#include "data/ui/flexgrid.h"
#include "data/ui/keyfilter.h"
#include "shell/gridstate.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

int ChannelGridRow = 0;
int ChannelGridCol = 0;
int FmGridRow = 0;
int FmGridCol = 0;

void ClearGridSelection()
{
    ChannelGridRow = 0;
    ChannelGridCol = 0;
    FmGridRow = 0;
    FmGridCol = 0;
}

namespace {

constexpr int kFmVfoRow = 100;

// Ctrl and no other modifier (the keypad flag does not count).
bool CtrlAlone(Qt::KeyboardModifiers m)
{
    return (m & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

}  // namespace

void FrmMain::MSFlexGrid1_DblClick(int index)
{
    if (index == 0) {
        FlexGrid* g = grids_[0];
        const int row = g->Row();
        const int col = g->Col();
        if (row > 0 && col > 0) {
            ChannelGridRow = row;
            ChannelGridCol = col;
            CurrentChannelNo = row;
            // OK in the editor changed the channel CurrentChannelNo: redraw its row.
            FrmCHEdit editor(this);
            if (editor.exec() == QDialog::Accepted)
                ReShowGrid(0, CurrentChannelNo);
        }
        return;
    }
    if (index != 2)
        return;
    FlexGrid* g = grids_[2];
    if (g->Row() < 1 || g->Col() < 1)
        return;
    FmGridRow = g->Row();
    FmGridCol = g->Col();
    if (FmGridCol == 1) {
        g->PlaceOverCell(text2_, FmGridRow, FmGridCol, false);
        text2_->setText(g->TextMatrix(FmGridRow, 1));
        text2_->show();
        text2_->raise();
        text2_->setFocus();
        text2_->selectAll();
    } else if (FmGridCol == 2) {
        const QString cell = g->TextMatrix(FmGridRow, 2);
        if (cell.isEmpty())
            return;  // an unused preset has no scan choice to edit
        g->PlaceOverCell(comboRScan_, FmGridRow, FmGridCol, true);
        SelectComboByText(comboRScan_, cell);
        comboRScan_->show();
        comboRScan_->raise();
        comboRScan_->setFocus();
    }
}

void FrmMain::MSFlexGrid1_Click(int index)
{
    MSFlexGrid1_EnterCell(index);
}

void FrmMain::MSFlexGrid1_EnterCell(int index)
{
    if (!mainWindowLoaded_ || gridsFilling_ || index == 0)
        return;
    FlexGrid* g = grids_[index];
    if (g->Row() >= 1 && g->Col() >= 1)
        SaveOldGridData(index);
}

void FrmMain::SaveOldGridData(int grid)
{
    if (grid != 2 || FmGridRow < 1 || FmGridRow > kFmVfoRow || FmGridCol < 1)
        return;
    FmChannelRecord& e = RadioData.FmChannelTable[size_t(FmGridRow - 1)];
    FlexGrid* g = grids_[2];
    e.FmChannelNo = qint16(FmGridRow);
    // Taken before a warning box can take the focus for a while.
    const bool hadKeyboard = editorHasKeyboard();

    if (FmGridCol == 1 && text2_->isVisible()) {
        const QString t = text2_->text();
        QString s = t.isEmpty() ? QString() : FmFreqTextToStored(FormatFmFreqText(t));
        s = TrimFixedString(s);
        if (!s.isEmpty() && s != QLatin1String("FFFFFFFF")) {
            e.FmChannelUsed = 1;
        } else {
            if (FmGridRow == kFmVfoRow) {
                ShowMessage(QStringLiteral("VFO can't be null!"));
                return;
            }
            int used = 0;
            bool onlyThis = false;
            for (int j = 0; j < FmChannelCount - 1; ++j) {
                if (RadioData.FmChannelTable[size_t(j)].FmChannelUsed == 1) {
                    ++used;
                    onlyThis = (j == FmGridRow - 1);
                }
            }
            if (used == 1 && onlyThis) {
                ShowMessage(QStringLiteral("Leave at least one!"));
                return;
            }
            e.FmChannelUsed = 0;
        }
        e.FmFreq = s;  // padded with blanks to 8 characters
        g->SetTextMatrix(FmGridRow, 1, FmStoredToFreqText(s));
        g->SetTextMatrix(FmGridRow, 2,
                         e.FmChannelUsed == 1 ? ComboTextByIndex(comboRScan_, e.FmScanAdd) : QString());
    }
    if (FmGridCol == 2 && comboRScan_->isVisible() && e.FmChannelUsed == 1) {
        e.FmScanAdd = qint16(ComboIndexOrZero(comboRScan_));
        g->SetTextMatrix(FmGridRow, 2, ComboTextByIndex(comboRScan_, e.FmScanAdd));
    }
    // The keyboard goes back to the grid before the editor hides: hiding the
    // focused box would hand the focus to the next control, the tree, and
    // Up and Down would then move the tree's row.
    if (hadKeyboard && g->isVisible())
        g->setFocus();
    text2_->hide();
    comboRScan_->hide();
}

bool FrmMain::editorHasKeyboard() const
{
    // The window's focus widget, also while a message box is the active window.
    const QWidget* f = focusWidget();
    return f && (f == text2_ || f == comboRScan_ || comboRScan_->isAncestorOf(f));
}

void FrmMain::CommitCellEdit()
{
    if (text2_->isVisible() || comboRScan_->isVisible())
        SaveOldGridData(2);
}

// Tab and Shift+Tab in an open FM editor act as on the grid under it: the
// edit is stored as a cell change stores it, then the focus leaves the grid
// for the next or previous control. A refused edit keeps its editor open
// and the focus in it, as Enter does.
bool FrmMain::tabOutOfFmEditor(const QKeyEvent* key)
{
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    if (!tab || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    const bool back = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
    SaveOldGridData(2);
    if (text2_->isVisible() || comboRScan_->isVisible())
        return true;
    FlexGrid* g = grids_[2];
    if (g->isVisible()) {
        g->setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        MoveFocusOn(g, back);
    }
    return true;
}

void FrmMain::ComboRScan_Click()
{
    SaveOldGridData(2);
    if (grids_[2]->isVisible())
        grids_[2]->setFocus();
}

void FrmMain::MSFlexGrid1_KeyDown(int index, int key, Qt::KeyboardModifiers modifiers)
{
    // F2 opens the FM preset cell's editor, as a double-click does.
    if (index == 2 && key == Qt::Key_F2 && !(modifiers & ~Qt::KeypadModifier)) {
        MSFlexGrid1_DblClick(2);
        return;
    }
    if (index != 0 || BandIndex == 1 || BandIndex == 2 || !CtrlAlone(modifiers))
        return;
    const int r = grids_[0]->Row();
    if (r < 1 || r > VfoChannelNo)
        return;
    switch (key) {
    case Qt::Key_C:
        GridClipboardFlags[0] = true;
        CopyChannel(0, r);
        break;
    case Qt::Key_X:
        GridClipboardFlags[0] = true;
        // The VFO must stay: on its row a cut only copies.
        if (r == VfoChannelNo)
            CopyChannel(0, r);
        else
            CutChannel(0, r);
        ReShowGrid(0, r);
        break;
    case Qt::Key_V:
        if (!GridClipboardFlags[0])
            break;
        // An empty clipboard would delete the row's channel: never the VFO.
        if (r == VfoChannelNo && ChannelClipboard.ChannelUsed != 1)
            break;
        PasteChannel(0, r);
        ReShowGrid(0, r);
        break;
    default:
        break;
    }
}

// Enter acts as a double-click: on the channel grid it opens the channel
// editor, on the FM preset grid the editor of the current cell.
void FrmMain::MSFlexGrid1_KeyPress(int index, int character)
{
    if ((index == 0 || index == 2) && character == 13)
        MSFlexGrid1_DblClick(index);
}

// Ctrl+C, Ctrl+X and Ctrl+V in the frequency editor: the editor's own
// clipboard keys never act; the row is redrawn instead. True: key swallowed.
bool FrmMain::Text2_KeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    if (key != Qt::Key_C && key != Qt::Key_X && key != Qt::Key_V)
        return false;
    if (!(modifiers & Qt::ControlModifier))
        return false;
    if (!CtrlAlone(modifiers))
        return true;
    const int r = grids_[2]->Row();
    if (key == Qt::Key_C) {
        GridClipboardFlags[2] = true;
        CopyChannel(2, r);
    } else if (key == Qt::Key_X) {
        GridClipboardFlags[2] = true;
        CutChannel(2, r);
        ReShowGrid(2, r);
    } else if (GridClipboardFlags[2]) {
        PasteChannel(2, r);
        ReShowGrid(2, r);
    }
    return true;
}

// The frequency editor's character filter: digits, "." and control
// characters pass; Enter stores the edit, then moves to the next row when
// the edit was taken. True: the character is swallowed.
bool FrmMain::Text2_KeyPress(int character)
{
    if (character == 3 || character == 22 || character == 24)
        return true;
    if (character == 13) {
        // The edit is stored first and the row moves on only when it was: a
        // refused edit ("VFO can't be null!") keeps its editor open over its
        // own row, and the grid does not scroll away from it.
        SaveOldGridData(2);
        if (text2_->isVisible())
            return true;
        FlexGrid* g = grids_[2];
        const int next = FmGridRow < kFmVfoRow ? FmGridRow + 1 : 1;
        g->SetCurrentCell(next, g->Col() >= 1 ? g->Col() : 1);
        return true;
    }
    if (character < 0 || character > 127)
        return true;
    if (character < 32 || character == 127)
        return false;
    const bool digit = character >= '0' && character <= '9';
    return !(digit || character == '.');
}
