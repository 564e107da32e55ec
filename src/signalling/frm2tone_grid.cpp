// Frm2Tone: the tone-pair table and its in-cell editors.

#include "signalling/frm2tone.h"

#include "data/freqtext.h"
#include "data/state.h"
#include "data/twotone.h"
#include "data/ui/flexgrid.h"
#include "platform/numbers.h"

#include <QColor>
#include <QLineEdit>

namespace {

constexpr int kEntryRows = 32;

int NextRow(int row)
{
    return row >= kEntryRows ? 1 : row + 1;
}

}  // namespace

void Frm2Tone::InitTwoToneGrid()
{
    FlexGrid* g = MSHFlexGrid1;
    g->SetRowHeightTwips(0, 500);
    g->SetColWidthTwips(0, 500);
    const int width = int((4935 - 500 - 300) / 3.0 + 0.5);
    for (int c = 1; c <= 3; ++c)
        g->SetColWidthTwips(c, width);
    for (int r = 1; r <= kEntryRows; ++r) {
        g->SetTextMatrix(r, 0, QString::number(r - 1));
        g->Model()->SetCellForeColor(r, 0, QColor(0, 0, 255));
    }
    for (int c = 0; c < 4; ++c)
        g->Model()->SetCellForeColor(0, c, QColor(0, 0, 155));
}

void Frm2Tone::MoveTo(int row, int col)
{
    MSHFlexGrid1->SetCurrentCell(row, col);
}

void Frm2Tone::MSHFlexGrid1_EnterCell()
{
    if (!gridReady_)
        return;
    FlexGrid* g = MSHFlexGrid1;
    const int row = g->Row();
    const int col = g->Col();
    // A first tone before the second tone or the name: unless the user is
    // leaving a first tone of this row that is about to be committed.
    if ((col == 2 || col == 3) && g->TextMatrix(row, 1).isEmpty()) {
        const bool leavingFirstTone = row == curTone2Row_ && curTone2Col_ == 1 && IsNumericText(Text1->text());
        if (!leavingFirstTone) {
            MoveTo(row, 1);
            return;
        }
    }
    SaveTwoToneCell();
    curTone2Row_ = row;
    curTone2Col_ = col;
    Text1->hide();
    Text3->hide();
    QLineEdit* editor = col < 3 ? Text1 : Text3;
    editor->setText(g->TextMatrix(row, col));
    g->PlaceOverCell(editor, row, col, false);
    editor->show();
    editor->setFocus();
}

void Frm2Tone::MSHFlexGrid1_Click()
{
    if (gridReady_)
        MSHFlexGrid1_EnterCell();
}

void Frm2Tone::MSHFlexGrid1_Scroll()
{
    // The open cell, not the grid's current one: a move to a cell out of
    // view scrolls the grid before the new cell is entered, and the editor
    // still holds the text of the cell it was opened on.
    SaveTwoToneCell();
    Text1->hide();
    Text3->hide();
}

bool Frm2Tone::Text1_Enter()
{
    const int row = MSHFlexGrid1->Row();
    const int col = MSHFlexGrid1->Col();
    if (col == 1 && Text1->text().isEmpty()) {
        MoveTo(NextRow(row), 1);
        return true;
    }
    if (col == 1)
        SaveTwoToneCell();
    if (col < 3)
        MoveTo(row, col + 1);
    else
        MoveTo(NextRow(row), 1);
    return true;
}

bool Frm2Tone::Text3_Enter()
{
    MoveTo(NextRow(MSHFlexGrid1->Row()), 1);
    return true;
}

void Frm2Tone::SaveTwoToneCell()
{
    const int row = curTone2Row_;
    const int col = curTone2Col_;
    if (row < 1 || row > kEntryRows || col < 1)
        return;  // no editor open
    // The tones of entries 0 to 19 are locked unless in engineering mode;
    // names and the tones of entries 20 to 31 are always editable.
    if (col < 3 && row <= 20 && EngineeringMode == 0)
        return;
    TwoToneEntry& entry = SignallingWorkCopy.TwoTone.Entries[size_t(row - 1)];
    FlexGrid* g = MSHFlexGrid1;
    if (col >= 3) {
        const QString name = TrimFixedString(Text3->text());
        g->SetTextMatrix(row, 3, name);
        entry.EntryName = name;
        return;
    }
    const QString shown = CommitTwoToneTone(entry, col, Text1->text());
    g->SetTextMatrix(row, col, shown);
    if (col == 1 && shown.isEmpty()) {
        g->SetTextMatrix(row, 2, QString());
        g->SetTextMatrix(row, 3, QString());
    }
}
