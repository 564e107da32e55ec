// The main window's grids drawn from the records: the full redraw, single
// rows and columns. Cell texts come from data/cellformat.h.
#include "shell/mainwindow.h"

#include "data/freqtext.h"
#include "data/langtext.h"
#include "data/state.h"
#include "data/ui/combohelpers.h"
#include "data/cellformat.h"
#include "data/ui/flexgrid.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// Colours for the header row's text, the row-number column's text and the background of even data
// rows.
const QColor kHeaderText(0, 0, 155);
const QColor kNumberText(0, 0, 255);
const QColor kEvenRowBack(250, 250, 240);

// A channel number has a grid row only in 1..ChannelTableSize; records outside this range are
// never drawn.
bool IsChannelRow(int number)
{
    return number >= 1 && number <= ChannelTableSize;
}

}  // namespace

void FrmMain::ShowListByData()
{
    // A damaged file reports its first bad frequency once, not once per cell.
    FreqTextReportBatch oneReport;
    SetCaption();
    InitShowListContent();

    FlexGrid* g0 = grids_[0];
    FlexGrid* g2 = grids_[2];
    g0->Model()->BeginBatch();
    g2->Model()->BeginBatch();
    const QStringList& ctcss = CtcssToneTexts();
    const QStringList& dcs = DcsCodeTexts();
    const CellTexts texts = CellTexts::Current();
    // Clamped so a stored count above the table size cannot read past ChannelTable, and a negative
    // one draws nothing.
    const int count = qBound(0, int(RadioData.ChannelCount), ChannelTableSize);
    for (int i = 0; i < count; ++i) {
        const ChannelRecord ch = ChannelTable[size_t(i)];
        // Unused records and numbers without a row are skipped; their rows keep the blank cells
        // left by InitShowListContent.
        if (ch.ChannelUsed != 1 || !IsChannelRow(ch.ChannelNo))
            continue;
        for (int col = 1; col <= 10; ++col)
            g0->SetTextMatrix(ch.ChannelNo, col, ChannelCellText(ch, col, ctcss, dcs, texts));
    }
    // Only used presets are written; the others stay blank after the clear.
    for (int j = 0; j < FmChannelCount; ++j) {
        if (RadioData.FmChannelTable[size_t(j)].FmChannelUsed == 1)
            writeFmRow(j + 1);
    }
    g2->Model()->EndBatch();
    g0->Model()->EndBatch();
}

void FrmMain::colourGrid(FlexGrid* g)
{
    FlexGridModel* m = g->Model();
    for (int c = 0; c < g->Cols(); ++c)
        m->SetCellForeColor(0, c, kHeaderText);
    // Row 0 gets header text colour, column 0 number colour, and rows 2, 4, 6 and so on get a
    // background from column 1 on, giving striped rows.
    for (int r = 1; r < g->Rows(); ++r) {
        m->SetCellForeColor(r, 0, kNumberText);
        if (r % 2 == 0) {
            for (int c = 1; c < g->Cols(); ++c)
                m->SetCellBackColor(r, c, kEvenRowBack);
        }
    }
}

void FrmMain::InitShowListContent()
{
    // While set, MSFlexGrid1_EnterCell ignores the cell moves caused by clearing and refilling, so
    // they commit no FM edit.
    gridsFilling_ = true;
    for (FlexGrid* g : grids_) {
        g->Model()->BeginBatch();
        g->Clear();
        colourGrid(g);
    }
    LoadShowList();
    FlexGrid* g0 = grids_[0];
    // The last row is the VFO, the rest are numbered: with 514 rows, rows 1..512 show their
    // numbers and row 513 shows "VFO".
    for (int r = 1; r <= g0->Rows() - 2; ++r)
        g0->SetTextMatrix(r, 0, QString::number(r));
    g0->SetTextMatrix(g0->Rows() - 1, 0, QStringLiteral("VFO"));
    FlexGrid* g2 = grids_[2];
    // Presets 1..99 are numbered and row 100, the FM VFO row of the editing code, is labelled
    // "VFO".
    for (int r = 1; r <= 99; ++r)
        g2->SetTextMatrix(r, 0, QString::number(r));
    g2->SetTextMatrix(100, 0, QStringLiteral("VFO"));
    for (FlexGrid* g : grids_)
        g->Model()->EndBatch();
    gridsFilling_ = false;
}

void FrmMain::LoadShowList()
{
    FlexGrid* g0 = grids_[0];
    // Captions for columns 0..7 come from the language table, one key per column in this order.
    const int keys[] = {3006, 1101, 1140, 1103, 1141, 1106, 1142, 1109};
    for (int c = 0; c <= 7; ++c)
        g0->SetTextMatrix(0, c, GetLangText(keys[c]));
    // Two-line headers: the tone text above the row's name.
    g0->SetTextMatrix(0, 8, GetLangText(1107) + QLatin1Char('\n') + GetLangText(1112));
    g0->SetTextMatrix(0, 9, GetLangText(1107) + QLatin1Char('\n') + GetLangText(1113));
    g0->SetTextMatrix(0, 10, GetLangText(1110));

    // A full redraw closes every in-cell editor; an open edit is dropped.
    HideCellEditors();

    FlexGrid* g2 = grids_[2];
    g2->SetTextMatrix(0, 0, QStringLiteral("ID"));
    g2->SetTextMatrix(0, 1, GetLangText(1101));
    g2->SetTextMatrix(0, 2, GetLangText(1143));
    // Columns as designed, widened where the header needs more in this font.
    setDesignWidths();
    for (FlexGrid* g : grids_)
        g->FitColumnsToHeaders();
    SizeControls();

    const QString scanTexts[2] = {GetLangText(1144), GetLangText(1145)};
    // The first load adds the two scan items; later loads only rename them, so the index stored in
    // FmScanAdd still picks the same item.
    for (int i = 0; i < 2; ++i) {
        if (comboRScan_->count() > i)
            comboRScan_->setItemText(i, scanTexts[i]);
        else
            comboRScan_->addItem(scanTexts[i]);
    }
}

void FrmMain::writeFmRow(int row)
{
    FlexGrid* g2 = grids_[2];
    const FmChannelRecord& e = RadioData.FmChannelTable[size_t(row - 1)];
    if (e.FmChannelUsed == 1) {
        // The stored text is trimmed of its fixed-width padding before it is turned into display
        // text.
        g2->SetTextMatrix(row, 1, FmStoredToFreqText(TrimFixedString(e.FmFreq)));
        g2->SetTextMatrix(row, 2, ComboTextByIndex(comboRScan_, e.FmScanAdd));
    } else {
        // An unused preset shows nothing, whatever its stored text holds.
        g2->SetTextMatrix(row, 1, QString());
        g2->SetTextMatrix(row, 2, QString());
    }
}

void FrmMain::showChannelCell(const ChannelRecord& ch, int column, const QStringList& ctcss,
                              const QStringList& dcs, const CellTexts& texts)
{
    FlexGrid* g0 = grids_[0];
    // Columns 1 and 2, column 11 and columns past the grid are refused, so ReShowCols never
    // rewrites columns 1 or 2; writeChannelRow does.
    if (!IsChannelRow(ch.ChannelNo) || column <= 2 || column >= g0->Cols() || column == 11)
        return;
    g0->SetTextMatrix(ch.ChannelNo, column, ChannelCellText(ch, column, ctcss, dcs, texts));
}

void FrmMain::writeChannelRow(const ChannelRecord& ch)
{
    FlexGrid* g0 = grids_[0];
    const QStringList& ctcss = CtcssToneTexts();
    const QStringList& dcs = DcsCodeTexts();
    const CellTexts texts = CellTexts::Current();
    for (int col = 1; col <= 10; ++col)
        g0->SetTextMatrix(ch.ChannelNo, col, ChannelCellText(ch, col, ctcss, dcs, texts));
}

void FrmMain::ReShowCols(const QVector<int>& columns)
{
    FreqTextReportBatch oneReport;
    const QStringList& ctcss = CtcssToneTexts();
    const QStringList& dcs = DcsCodeTexts();
    const CellTexts texts = CellTexts::Current();
    const int count = qBound(0, int(RadioData.ChannelCount), ChannelTableSize);
    for (int i = 0; i < count; ++i) {
        const ChannelRecord ch = ChannelTable[size_t(i)];
        // Row validity is checked per cell in showChannelCell, not here.
        if (ch.ChannelUsed != 1)
            continue;
        for (int column : columns)
            showChannelCell(ch, column, ctcss, dcs, texts);
    }
}

// The column argument is ignored; the whole row is redrawn.
void FrmMain::ReShowGrid(int grid, int row, int /*column*/)
{
    FreqTextReportBatch oneReport;
    if (grid == 0) {
        if (!IsChannelRow(row))
            return;
        const int count = qBound(0, int(RadioData.ChannelCount), ChannelTableSize);
        for (int i = 0; i < count; ++i) {
            const ChannelRecord ch = ChannelTable[size_t(i)];
            // The first used record with this number wins; when none is found the loop falls
            // through and the row is blanked, as after a cut.
            if (ch.ChannelNo == row && ch.ChannelUsed == 1) {
                writeChannelRow(ch);
                return;
            }
        }
        for (int col = 1; col <= 10; ++col)
            grids_[0]->SetTextMatrix(row, col, QString());
    } else if (grid == 2) {
        if (row < 1 || row > FmChannelCount)
            return;
        writeFmRow(row);
        // An open frequency editor is refilled with the redrawn text, while an open scan list is
        // closed and its pending choice dropped.
        if (text2_->isVisible())
            text2_->setText(grids_[2]->TextMatrix(row, 1));
        if (comboRScan_->isVisible())
            comboRScan_->hide();
    }
}
