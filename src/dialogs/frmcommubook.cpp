#include "dialogs/frmcommubook.h"

#include "data/freqtext.h"
#include "data/langtext.h"
#include "data/messages.h"
#include "data/state.h"
#include "data/ui/formtexts.h"
#include "data/ui/keyfilter.h"
#include "data/ui/named.h"
#include "data/ui/twips.h"
#include "platform/messageservice.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>

namespace {

constexpr int kEntryRows = CommBookSize;
constexpr int kCallIdCol = 1;
constexpr int kNameCol = 2;

// Design sizes in twips.
constexpr int kMargin = 120;
constexpr int kColWidth[3] = {500, 1000, 1500};
constexpr int kGridHeight = 4800;
constexpr int kRowHeight = 255;
constexpr int kButtonWidth = 1200;
constexpr int kButtonHeight = 400;

const QColor kHeaderColor(0, 0, 155);
const QColor kNumberColor(0, 0, 255);

QTableWidgetItem* Item(QTableWidget* grid, int row, int col)
{
    QTableWidgetItem* item = grid->item(row - 1, col);
    if (!item) {
        item = new QTableWidgetItem;
        item->setTextAlignment(Qt::AlignCenter);
        grid->setItem(row - 1, col, item);
    }
    return item;
}

QString FolderOf(const QString& path)
{
    const QFileInfo info(path);
    return info.isAbsolute() ? info.absolutePath() : QString();
}

void ShowFileError()
{
    Messages().message(InLanguage(MessageTable.FileErrorText), MessageService::Buttons::Ok,
                       MessageService::Icon::Critical);
}

}  // namespace

FrmCommuBook::FrmCommuBook(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmCommuBook"));
    SetTextKeys(this, 1800);
    MSFlexGrid1 = Named(new QTableWidget(kEntryRows, 3, this), QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->verticalHeader()->hide();
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab moves between the dialog's controls, not between cells.
    MSFlexGrid1->setTabKeyNavigation(false);
    MSFlexGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    MSFlexGrid1->setSelectionBehavior(QAbstractItemView::SelectItems);
    MSFlexGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    MSFlexGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Text1 = Named(new QLineEdit(MSFlexGrid1->viewport()), QStringLiteral("Text1"));
    Text1->setFrame(false);
    Text1->setAlignment(Qt::AlignCenter);
    CommandInput = Named(new QPushButton(this), QStringLiteral("CommandInput"));
    SetTextKeys(CommandInput, 1802);
    CommandOutput = Named(new QPushButton(this), QStringLiteral("CommandOutput"));
    SetTextKeys(CommandOutput, 1803);
    CommandOK = Named(new QPushButton(this), QStringLiteral("CommandOK"));
    CommandCancel = Named(new QPushButton(this), QStringLiteral("CommandCancel"));
    CommandOK->setDefault(true);
    setTabOrder(MSFlexGrid1, Text1);
    setTabOrder(Text1, CommandInput);
    setTabOrder(CommandInput, CommandOutput);
    setTabOrder(CommandOutput, CommandOK);
    setTabOrder(CommandOK, CommandCancel);

    connect(MSFlexGrid1, &QTableWidget::currentCellChanged, this, [this] { EnterCell(); });
    connect(MSFlexGrid1, &QTableWidget::cellClicked, this, [this] { EnterCell(); });
    // The editor follows its cell when the grid scrolls.
    connect(MSFlexGrid1->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { PlaceEditor(); });
    connect(MSFlexGrid1->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { PlaceEditor(); });
    connect(CommandOK, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
    connect(CommandCancel, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });
    connect(CommandInput, &QPushButton::clicked, this, [this] { CommandInput_Click(); });
    connect(CommandOutput, &QPushButton::clicked, this, [this] { CommandOutput_Click(); });

    // Form_Load
    loaded_ = false;
    Text1->hide();
    CurBookEditRow = 0;
    CurBookEditCol = 0;
    SetCommuBookCaptions();
    FormatCommuBookGrid();
    GetBookData();
    ShowBookData();
    {
        // The grid starts on the first call ID without opening the editor.
        const QSignalBlocker quiet(MSFlexGrid1);
        MSFlexGrid1->setCurrentCell(0, kCallIdCol);
    }
    loaded_ = true;
}

void FrmCommuBook::SetCommuBookCaptions()
{
    ApplyLanguageToForm(this);
    SetDialogButtonCaptions(this);
    MSFlexGrid1->setHorizontalHeaderLabels({GetLangText(3007), QStringLiteral("Call ID"), GetLangText(1801)});
}

void FrmCommuBook::FormatCommuBookGrid()
{
    // Rows as high as the grid's design rows, or the font's line when taller.
    MSFlexGrid1->verticalHeader()->setMinimumSectionSize(1);
    MSFlexGrid1->verticalHeader()->setDefaultSectionSize(
        qMax(TwipsToPixels(kRowHeight), MSFlexGrid1->fontMetrics().height() + 4));
    for (int col = 0; col < 3; ++col) {
        MSFlexGrid1->setColumnWidth(col, TwipsToPixels(kColWidth[col]));
        QTableWidgetItem* header = MSFlexGrid1->horizontalHeaderItem(col);
        header->setForeground(kHeaderColor);
        header->setTextAlignment(Qt::AlignCenter);
    }
    for (int row = 1; row <= kEntryRows; ++row) {
        QTableWidgetItem* number = Item(MSFlexGrid1, row, 0);
        number->setForeground(kNumberColor);
        number->setFlags(Qt::ItemIsEnabled);
        for (int col : {kCallIdCol, kNameCol})
            Item(MSFlexGrid1, row, col)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
    ArrangeControls();
}

void FrmCommuBook::ArrangeControls()
{
    const int margin = TwipsToPixels(kMargin);
    int gridWidth = 2 * MSFlexGrid1->frameWidth() + MSFlexGrid1->verticalScrollBar()->sizeHint().width();
    for (int col = 0; col < 3; ++col)
        gridWidth += MSFlexGrid1->columnWidth(col);
    const int gridHeight = TwipsToPixels(kGridHeight);
    MSFlexGrid1->setGeometry(margin, margin, gridWidth, gridHeight);
    MSFlexGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // The buttons stand in a column right of the grid.
    QPushButton* buttons[4] = {CommandInput, CommandOutput, CommandOK, CommandCancel};
    int bw = TwipsToPixels(kButtonWidth);
    for (QPushButton* b : buttons)
        bw = qMax(bw, b->sizeHint().width());
    const int bh = qMax(TwipsToPixels(kButtonHeight), CommandOK->sizeHint().height());
    const int x = margin + gridWidth + 2 * margin;
    CommandInput->setGeometry(x, margin, bw, bh);
    CommandOutput->setGeometry(x, margin + bh + margin, bw, bh);
    CommandCancel->setGeometry(x, margin + gridHeight - bh, bw, bh);
    CommandOK->setGeometry(x, margin + gridHeight - 2 * bh - margin, bw, bh);
    setFixedSize(x + bw + 2 * margin, gridHeight + 2 * margin);
}

void FrmCommuBook::GetBookData()
{
    work_ = RadioData.CommBook;
}

void FrmCommuBook::SetBookData()
{
    RadioData.CommBook = work_;
}

void FrmCommuBook::ShowBookData()
{
    for (int row = 1; row <= kEntryRows; ++row) {
        const CommBookEntry& e = work_[size_t(row - 1)];
        Item(MSFlexGrid1, row, 0)->setText(QString::number(row - 1));
        Item(MSFlexGrid1, row, kCallIdCol)->setText(TrimFixedString(e.BookCallId));
        Item(MSFlexGrid1, row, kNameCol)->setText(TrimFixedString(e.BookName));
    }
}

QString FrmCommuBook::CellText(int row, int col) const
{
    if (row == 0) {
        const QTableWidgetItem* header = MSFlexGrid1->horizontalHeaderItem(col);
        return header ? header->text() : QString();
    }
    const QTableWidgetItem* item = MSFlexGrid1->item(row - 1, col);
    return item ? item->text() : QString();
}

void FrmCommuBook::EnterCell()
{
    if (!loaded_)
        return;
    const int row = MSFlexGrid1->currentRow() + 1;
    const int col = MSFlexGrid1->currentColumn();
    if (row < 1 || col < 0 || (row == CurBookEditRow && col == CurBookEditCol))
        return;
    SaveBookGrid(CurBookEditRow, CurBookEditCol);
    CurBookEditRow = row;
    CurBookEditCol = col;
    Text1->hide();
    if (col != kCallIdCol && col != kNameCol)
        return;
    KeyFilterSpec spec;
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
    Text1->setText(CellText(row, col));
    PlaceEditor();
    Text1->show();
    Text1->setFocus(Qt::OtherFocusReason);
    Text1->selectAll();
}

void FrmCommuBook::PlaceEditor()
{
    if (CurBookEditRow < 1 || (CurBookEditCol != kCallIdCol && CurBookEditCol != kNameCol))
        return;
    const QModelIndex index = MSFlexGrid1->model()->index(CurBookEditRow - 1, CurBookEditCol);
    Text1->setGeometry(MSFlexGrid1->visualRect(index));
}

void FrmCommuBook::SaveBookGrid(int row, int col)
{
    if (row < 1 || row > kEntryRows || (col != kCallIdCol && col != kNameCol))
        return;
    QString t = TrimFixedString(Text1->text());
    CommBookEntry& e = work_[size_t(row - 1)];
    const QString nul(QChar(0));
    if (t.isEmpty())
        t = nul;
    if (col == kCallIdCol) {
        e.BookCallId = t.size() >= 5 ? t : t + nul;
    } else {
        if (t != nul && t.size() < 7)
            t += nul;
        e.BookName = t;
    }
    Item(MSFlexGrid1, row, col)->setText(TrimFixedString(t));
}

bool FrmCommuBook::FreLoadBookFile(const QString& path)
{
    if (!LoadBookFile(path, work_))
        return false;
    ShowBookData();
    return true;
}

bool FrmCommuBook::FreSaveBookFile()
{
    SaveBookGrid(CurBookEditRow, CurBookEditCol);
    return SaveBookFile(BookFileName, work_);
}

void FrmCommuBook::CommandOK_Click()
{
    SaveBookGrid(CurBookEditRow, CurBookEditCol);
    SetBookData();
    accept();
}

void FrmCommuBook::CommandCancel_Click()
{
    reject();
}

void FrmCommuBook::CommandInput_Click()
{
    const QString chosen = Messages().openFileName(DialogTitle(1802), FolderOf(BookFileName), QString());
    if (chosen.isEmpty())
        return;
    if (!FreLoadBookFile(chosen)) {
        // A file that cannot be read changes nothing.
        ShowFileError();
        return;
    }
    BookFileName = chosen;
    // The imported data replace what the editor showed: its text must not be
    // committed over them.
    CurBookEditRow = 0;
    CurBookEditCol = 0;
    Text1->hide();
}

void FrmCommuBook::CommandOutput_Click()
{
    const QString chosen = Messages().saveFileName(DialogTitle(1803), FolderOf(BookFileName), QString(),
                                                   QFileInfo(BookFileName).fileName());
    if (chosen.isEmpty())
        return;
    BookFileName = chosen;
    if (!FreSaveBookFile())
        ShowFileError();
}
