// In-cell editing of the 5-tone call list: the code (Text3), standard
// (Combo2), tone length (Combo3) and name (Text6) editors laid over the
// grid's cells, their commits into the work copy, Enter moving between
// cells, and the reset of a special call by double-click.

#include "signalling/frm5tone.h"

#include "data/fivetonecode.h"
#include "data/fivetonerecord.h"
#include "data/freqtext.h"
#include "data/ui/combohelpers.h"
#include "data/ui/flexgrid.h"
#include "platform/messageservice.h"

#include <QComboBox>
#include <QLineEdit>

void Frm5Tone::CommitGridCell(int row, int col)
{
    if (row < 1 || row > FiveToneRecord::EntryCount || col < 2)
        return;
    FiveToneEntry& e = Record().Entries[size_t(row - 1)];
    FlexGrid* g = MSHFlexGrid1;
    switch (col) {
    case 2: {
        const QString t = EncodeRepeatDigits(Text3->text(), Text2->text());
        SetEntryCode(e, t);
        g->SetTextMatrix(row, 2, t);
        break;
    }
    case 3:
        e.Standard = quint8(ComboIndexOrZero(Combo2));
        if (g->TextMatrix(row, 4).isEmpty())
            g->SetTextMatrix(row, 4, QStringLiteral("70"));
        e.ToneLength = quint8(g->TextMatrix(row, 4).toInt() / 10);
        g->SetTextMatrix(row, 3, Combo2->currentText());
        break;
    case 4:
        e.ToneLength = quint8(Combo3->currentText().toInt() / 10);
        g->SetTextMatrix(row, 4, Combo3->currentText());
        break;
    case 5: {
        const QString t = TrimFixedString(Text6->text());
        e.Name = t;
        g->SetTextMatrix(row, 5, t);
        break;
    }
    default:
        break;
    }
}

void Frm5Tone::hideGridEditors()
{
    Text3->hide();
    Combo2->hide();
    Combo3->hide();
    Text6->hide();
}

void Frm5Tone::closeCodeEditor()
{
    if (!Text3->isVisible())
        return;
    CommitGridCell(CurTone5Row, CurTone5Col);
    Text3->hide();
    CurTone5Row = 0;
}

void Frm5Tone::MSHFlexGrid1_EnterCell()
{
    if (!formLoaded_)
        return;
    FlexGrid* g = MSHFlexGrid1;
    const int r = g->Row();
    const int c = g->Col();
    if (r == CurTone5Row && c == CurTone5Col)
        return;
    const bool special = !g->TextMatrix(r, 1).isEmpty();
    // The code of a special row is changed only through the builder or by
    // resetting it (double-click).
    if (special && c == 2)
        return;
    CommitGridCell(CurTone5Row, CurTone5Col);
    // An entry without a code has no standard, tone length or name to edit;
    // a PTT-ID row shows no code and has them.
    if (c > 2 && g->TextMatrix(r, 2).isEmpty() && g->TextMatrix(r, 1) != QLatin1String("PTTID"))
        return;
    CurTone5Row = r;
    CurTone5Col = c;
    hideGridEditors();
    switch (c) {
    case 2:
    case 5: {
        QLineEdit* box = c == 2 ? Text3 : Text6;
        box->setText(g->TextMatrix(r, c));
        g->PlaceOverCell(box, r, c, false);
        box->show();
        box->setFocus();
        box->selectAll();
        break;
    }
    case 3:
    case 4: {
        QComboBox* list = c == 3 ? Combo2 : Combo3;
        const QString cell = g->TextMatrix(r, c);
        // Placing the editor is not a choice: only the user's choice of a
        // standard resets the row's tone length.
        SelectComboQuietly(list, cell.isEmpty() ? 0 : list->findText(cell));
        g->PlaceOverCell(list, r, c, true);
        list->show();
        list->setFocus();
        break;
    }
    default:
        break;
    }
}

void Frm5Tone::MSHFlexGrid1_Click()
{
    if (formLoaded_)
        MSHFlexGrid1_EnterCell();
}

void Frm5Tone::MSHFlexGrid1_DblClick()
{
    FlexGrid* g = MSHFlexGrid1;
    const int r = g->Row();
    if (g->TextMatrix(r, 1).isEmpty() || g->Col() != 2 || r < 1)
        return;
    if (Messages().message(QStringLiteral("Reset Special Call of this channel,OK or Not?"),
                           MessageService::Buttons::OkCancel)
        != MessageService::Answer::Ok)
        return;
    FiveToneEntry& e = Record().Entries[size_t(r - 1)];
    e.CodeLength = 0;
    e.Code = QString();
    g->SetTextMatrix(r, 1, QString());
    g->SetTextMatrix(r, 2, QString());
    MSHFlexGrid1_EnterCell();
}

void Frm5Tone::MSHFlexGrid1_Scroll()
{
    CommitGridCell(CurTone5Row, CurTone5Col);
    hideGridEditors();
}

// Enter in an in-cell editor; true when it was one of them.
bool Frm5Tone::gridEditorKey(QObject* editor)
{
    FlexGrid* g = MSHFlexGrid1;
    const int last = g->Rows() - 1;
    const int row = g->Row();
    const int next = row < last ? row + 1 : 1;
    if (editor == Text3) {
        if (!Text3->text().isEmpty())
            g->SetCurrentCell(row, 3);
        else
            g->SetCurrentCell(next, 2);
    } else if (editor == Combo2) {
        g->SetCurrentCell(row, 4);
    } else if (editor == Combo3) {
        g->SetCurrentCell(row, 2);
        g->SetCurrentCell(next, 2);
    } else if (editor == Text6) {
        g->SetCurrentCell(next, 5);
        g->SetCurrentCell(next, 1);
    } else {
        return false;
    }
    return true;
}
