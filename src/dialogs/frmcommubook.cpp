/*
 * Edits the communication book in a grid, with one movable line edit (Text1) placed over the call
 * ID or name cell being entered. Construction copies RadioData.CommBook into work_ and fills the
 * grid while loaded_ is false. Each move to another cell first commits the editor's text for the
 * previous cell into work_ and the grid. OK and export go through that same commit. Only OK copies
 * work_ back to RadioData, so Cancel leaves the stored book as it was.
 */
#include "dialogs/frmcommubook.h"

#include "data/freqtext.h"
#include "data/langtext.h"
#include "data/messages.h"
#include "data/state.h"
#include "data/texthelpers.h"
#include "data/ui/flexgrid.h"
#include "data/ui/formbuild.h"
#include "data/ui/formtexts.h"
#include "data/ui/keyfilter.h"
#include "data/ui/twips.h"
#include "platform/messageservice.h"
#include "platform/ui/dialoglayout.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace {

// Row 0 is the header, so grid row r holds work_[r - 1].
constexpr int kGridRows = CommBookSize + 1;  // the header row and one row per entry
constexpr int kCallIdCol = 1;
constexpr int kNameCol = 2;

// Design sizes in twips.
constexpr int kMargin = 120;
// Widths of the number, call ID and name columns. Their sum plus the vertical scroll bar sets the
// grid's width in ArrangeControls.
constexpr int kColWidth[3] = {500, 1000, 1500};
constexpr int kGridHeight = 4800;
constexpr int kButtonWidth = 1200;
constexpr int kButtonHeight = 400;

const QColor kHeaderColor(0, 0, 155);
const QColor kNumberColor(0, 0, 255);

}  // namespace

FrmCommuBook::FrmCommuBook(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmCommuBook"));
    SetTextKeys(this, 1800);
    MSFlexGrid1 = Named(new FlexGrid(kGridRows, 3, this), QStringLiteral("MSFlexGrid1"));
    // With no horizontal bar, ArrangeControls makes the grid wide enough to show all three columns
    // at once.
    MSFlexGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1 = Named(new QLineEdit(this), QStringLiteral("Text1"));
    Text1->setAlignment(Qt::AlignCenter);
    CommandInput = Named(new QPushButton(this), QStringLiteral("CommandInput"));
    SetTextKeys(CommandInput, 1802);
    CommandOutput = Named(new QPushButton(this), QStringLiteral("CommandOutput"));
    SetTextKeys(CommandOutput, 1803);
    CommandOK = Named(new QPushButton(this), QStringLiteral("CommandOK"));
    CommandCancel = Named(new QPushButton(this), QStringLiteral("CommandCancel"));
    setTabOrder(MSFlexGrid1, Text1);
    setTabOrder(Text1, CommandInput);
    setTabOrder(CommandInput, CommandOutput);
    setTabOrder(CommandOutput, CommandOK);
    setTabOrder(CommandOK, CommandCancel);

    // A click on the cell already current opens the editor as entering it does.
    connect(MSFlexGrid1, &FlexGrid::EnterCell, this, [this] { EnterCell(); });
    connect(MSFlexGrid1, &FlexGrid::CellClicked, this, [this] { EnterCell(); });
    connect(MSFlexGrid1, &FlexGrid::Scroll, this, [this] { FollowEditor(); });
    connect(CommandOK, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
    connect(CommandCancel, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });
    connect(CommandInput, &QPushButton::clicked, this, [this] { CommandInput_Click(); });
    connect(CommandOutput, &QPushButton::clicked, this, [this] { CommandOutput_Click(); });

    // Form_Load
    loaded_ = false;
    // The editor stays hidden until a call ID or name cell is entered.
    Text1->hide();
    // The cell 0, 0 is no editable cell, so the first EnterCell's commit does nothing.
    CurBookEditRow = 0;
    CurBookEditCol = 0;
    SetCommuBookCaptions();
    FormatCommuBookGrid();
    GetBookData();
    ShowBookData();
    // EnterCell returns at once until this is set, so nothing raised while the grid was filled
    // commits text or opens the editor.
    loaded_ = true;
    NoDefaultButtons(this);
}

void FrmCommuBook::SetCommuBookCaptions()
{
    ApplyLanguageToForm(this);
    SetDialogButtonCaptions(this);
    MSFlexGrid1->SetTextMatrix(0, 0, GetLangText(3007));
    MSFlexGrid1->SetTextMatrix(0, kCallIdCol, QStringLiteral("Call ID"));
    MSFlexGrid1->SetTextMatrix(0, kNameCol, GetLangText(1801));
}

void FrmCommuBook::FormatCommuBookGrid()
{
    MSFlexGrid1->Model()->BeginBatch();
    for (int col = 0; col < 3; ++col) {
        MSFlexGrid1->SetColWidthTwips(col, kColWidth[col]);
        MSFlexGrid1->Model()->SetCellForeColor(0, col, kHeaderColor);
    }
    // Column 0 of every entry row, the entry's position, gets its own colour apart from the
    // editable columns.
    for (int row = 1; row < kGridRows; ++row)
        MSFlexGrid1->Model()->SetCellForeColor(row, 0, kNumberColor);
    MSFlexGrid1->Model()->EndBatch();
    ArrangeControls();
}

void FrmCommuBook::ArrangeControls()
{
    const int margin = TwipsToPixels(kMargin);
    // The grid is as wide as the twips of its columns plus the vertical scroll bar, so no column
    // is cut.
    const int gridWidth = TwipsToPixels(MSFlexGrid1->ColumnsTwips(true))
                          + MSFlexGrid1->verticalScrollBar()->sizeHint().width();
    const int gridHeight = TwipsToPixels(kGridHeight);
    MSFlexGrid1->setGeometry(margin, margin, gridWidth, gridHeight);

    // The buttons stand in a column right of the grid.
    QPushButton* buttons[4] = {CommandInput, CommandOutput, CommandOK, CommandCancel};
    // Every button gets the widest of 1200 twips and the four buttons' own size hints, so no
    // caption is cut off.
    int bw = TwipsToPixels(kButtonWidth);
    for (QPushButton* b : buttons)
        bw = qMax(bw, b->sizeHint().width());
    const int bh = qMax(TwipsToPixels(kButtonHeight), CommandOK->sizeHint().height());
    const int x = margin + gridWidth + 2 * margin;
    // Input and Output stand at the top. Cancel ends level with the grid's bottom, and OK stands
    // one button height and a margin above it.
    CommandInput->setGeometry(x, margin, bw, bh);
    CommandOutput->setGeometry(x, margin + bh + margin, bw, bh);
    CommandCancel->setGeometry(x, margin + gridHeight - bh, bw, bh);
    CommandOK->setGeometry(x, margin + gridHeight - 2 * bh - margin, bw, bh);
    // The fixed size leaves two margins right of the buttons and one margin above and below the
    // grid.
    setFixedSize(x + bw + 2 * margin, gridHeight + 2 * margin);
}

void FrmCommuBook::GetBookData()
{
    // A copy, so edits reach RadioData only through SetBookData.
    work_ = RadioData.CommBook;
}

void FrmCommuBook::SetBookData()
{
    RadioData.CommBook = work_;
}

void FrmCommuBook::ShowBookData()
{
    FlexGridModel* grid = MSFlexGrid1->Model();
    grid->BeginBatch();
    for (int row = 1; row < kGridRows; ++row) {
        const CommBookEntry& e = work_[size_t(row - 1)];
        // Column 0 numbers entries from 0, so row 1 shows 0.
        grid->SetTextMatrix(row, 0, QString::number(row - 1));
        grid->SetTextMatrix(row, kCallIdCol, TrimFixedString(e.BookCallId));
        grid->SetTextMatrix(row, kNameCol, TrimFixedString(e.BookName));
    }
    grid->EndBatch();
}

void FrmCommuBook::EnterCell()
{
    if (!loaded_)
        return;
    const int row = MSFlexGrid1->Row();
    const int col = MSFlexGrid1->Col();
    // Re-entering the cell already open, as a click on it does, keeps the editor and its text as
    // they are.
    if (row < 1 || (row == CurBookEditRow && col == CurBookEditCol))
        return;
    // The previous cell's text is committed before the editor moves. For 0, 0 or column 0,
    // SaveBookGrid does nothing.
    SaveBookGrid(CurBookEditRow, CurBookEditCol);
    CurBookEditRow = row;
    CurBookEditCol = col;
    Text1->hide();
    // Column 0 is not editable: the editor stays hidden, yet the cell is still remembered as
    // current.
    if (col != kCallIdCol && col != kNameCol)
        return;
    KeyFilterSpec spec;
    // A call ID takes up to five digits. A name takes up to seven letters, digits or spaces, with
    // upperCase set.
    if (col == kCallIdCol) {
        spec.allowed = QStringLiteral("0123456789");
        spec.maxLength = 5;
    } else {
        spec.allowed = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ");
        spec.upperCase = true;
        spec.maxLength = 7;
    }
    spec.asciiOnly = true;
    InstallKeyFilter(Text1, spec);
    Text1->setText(MSFlexGrid1->TextMatrix(row, col));
    // The model index is one less than the grid cell in both row and column. The cell is scrolled
    // into view before the editor is placed over it.
    MSFlexGrid1->scrollTo(MSFlexGrid1->Model()->index(row - 1, col - 1));
    MSFlexGrid1->PlaceOverCell(Text1, row, col, false);
    Text1->show();
    Text1->setFocus(Qt::OtherFocusReason);
    Text1->selectAll();
}

void FrmCommuBook::FollowEditor()
{
    if (!Text1->isVisible())
        return;
    // Out of view the editor goes under the grid until its cell comes back.
    if (!MSFlexGrid1->PlaceOverCell(Text1, CurBookEditRow, CurBookEditCol, false))
        Text1->stackUnder(MSFlexGrid1);
}

void FrmCommuBook::SaveBookGrid(int row, int col)
{
    // Only a call ID or name cell of an entry row is stored; 0, 0 and column 0 stop here.
    if (row < 1 || row > CommBookSize || (col != kCallIdCol && col != kNameCol))
        return;
    QString t = TrimFixedString(Text1->text());
    CommBookEntry& e = work_[size_t(row - 1)];
    const QString nul(QChar(0));
    // Empty text is stored as one NUL character.
    if (t.isEmpty())
        t = nul;
    if (col == kCallIdCol) {
        // A call ID shorter than five characters gets one NUL appended. "123" becomes "123" plus
        // NUL, and empty text becomes two NULs.
        e.BookCallId = t.size() >= 5 ? t : t + nul;
    } else {
        // A name shorter than seven characters also gets one NUL, but empty text stays a single
        // NUL. "BOB" becomes "BOB" plus NUL.
        if (t != nul && t.size() < 7)
            t += nul;
        e.BookName = t;
    }
    // The grid shows the stored text through TrimFixedString, as ShowBookData does.
    MSFlexGrid1->SetTextMatrix(row, col, TrimFixedString(t));
}

bool FrmCommuBook::FreLoadBookFile(const QString& path)
{
    // On failure, work_ and the grid keep what they had.
    if (!LoadBookFile(path, work_))
        return false;
    ShowBookData();
    return true;
}

bool FrmCommuBook::FreSaveBookFile()
{
    // Committing first puts the text still being typed into the file.
    SaveBookGrid(CurBookEditRow, CurBookEditCol);
    return SaveBookFile(BookFileName, work_);
}

void FrmCommuBook::CommandOK_Click()
{
    // The open cell is committed first, or its last edit would be lost.
    SaveBookGrid(CurBookEditRow, CurBookEditCol);
    SetBookData();
    accept();
}

void FrmCommuBook::CommandCancel_Click()
{
    // work_ is dropped; RadioData.CommBook keeps its contents.
    reject();
}

void FrmCommuBook::CommandInput_Click()
{
    // The open dialog starts in the folder of the current book file. An empty result means no file
    // was chosen.
    const QString chosen = Messages().openFileName(DialogTitle(1802), FolderOfPath(BookFileName), QString());
    if (chosen.isEmpty())
        return;
    if (!FreLoadBookFile(chosen)) {
        // A file that cannot be read changes nothing.
        ShowFileError();
        return;
    }
    // BookFileName changes only after a successful load.
    BookFileName = chosen;
    // The imported data replace what the editor showed: its text must not be
    // committed over them.
    CurBookEditRow = 0;
    // SaveBookGrid rejects 0, 0, so the next EnterCell commits nothing.
    CurBookEditCol = 0;
    Text1->hide();
}

void FrmCommuBook::CommandOutput_Click()
{
    const QString chosen = Messages().saveFileName(DialogTitle(1803), FolderOfPath(BookFileName), QString(),
                                                   QFileInfo(BookFileName).fileName());
    if (chosen.isEmpty())
        return;
    // The chosen name is kept even when the write then fails.
    BookFileName = chosen;
    if (!FreSaveBookFile())
        ShowFileError();
}
