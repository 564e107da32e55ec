/*
 * Implements the grid as a QAbstractTableModel, which holds every cell's text and colours in flat
 * row-major vectors, and a QTableView that shows it. The grid's row 0 and column 0 are not model
 * rows or columns: they are served as header data, and every other grid cell is the model cell one
 * row up and one column left, so each index conversion adds or subtracts one. Each change goes
 * through changed(), which signals the one cell or header section at once or, inside a
 * BeginBatch/EndBatch pair, only marks the model dirty so one signal covers everything when the
 * batch closes. The view adds a corner label for cell (0, 0), sizing in twips, placement of
 * in-cell editors and its click, key and scroll signals.
 */
#include "data/ui/flexgrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QScrollBar>

// Rows and columns are raised to at least 1, so the header row and column always exist. The
// vectors are sized from rows_ and cols_, which the member order initializes first; 5 rows by 4
// columns gives 20 slots in each.
FlexGridModel::FlexGridModel(int rows, int cols, QObject* parent)
    : QAbstractTableModel(parent), rows_(qMax(rows, 1)), cols_(qMax(cols, 1)),
      text_(rows_ * cols_), fore_(rows_ * cols_, 0), back_(rows_ * cols_, 0)
{
}

QString FlexGridModel::TextMatrix(int row, int col) const
{
    // A cell outside the grid reads as empty.
    return IsCell(row, col) ? text_[at(row, col)] : QString();
}

void FlexGridModel::SetTextMatrix(int row, int col, const QString& text)
{
    if (!IsCell(row, col))
        return;
    QString& cell = text_[at(row, col)];
    // An unchanged text returns early, so the views are not told of it.
    if (cell == text)
        return;
    cell = text;
    changed(row, col);
}

QColor FlexGridModel::CellForeColor(int row, int col) const
{
    // A stored 0 has alpha 0 and means "no colour of its own". QColor::rgb() is always opaque, so
    // a colour that was set can never be taken for 0.
    if (!IsCell(row, col) || qAlpha(fore_[at(row, col)]) == 0)
        return QColor();
    return QColor::fromRgb(fore_[at(row, col)]);
}

QColor FlexGridModel::CellBackColor(int row, int col) const
{
    if (!IsCell(row, col) || qAlpha(back_[at(row, col)]) == 0)
        return QColor();
    return QColor::fromRgb(back_[at(row, col)]);
}

void FlexGridModel::SetCellForeColor(int row, int col, const QColor& color)
{
    if (!IsCell(row, col))
        return;
    // An invalid QColor stores 0, which returns the cell to the default colour.
    fore_[at(row, col)] = color.isValid() ? color.rgb() : 0;
    changed(row, col);
}

void FlexGridModel::SetCellBackColor(int row, int col, const QColor& color)
{
    if (!IsCell(row, col))
        return;
    back_[at(row, col)] = color.isValid() ? color.rgb() : 0;
    changed(row, col);
}

void FlexGridModel::Clear()
{
    BeginBatch();
    // Only the contents are cleared; the size and the fixed columns stay.
    text_.fill(QString());
    fore_.fill(0);
    back_.fill(0);
    // The model is marked dirty even if it was already empty, so EndBatch always tells the views.
    dirty_ = true;
    EndBatch();
}

void FlexGridModel::SetFixedCols(int count)
{
    BeginBatch();
    // count is bounded to 1..cols_: 0 leaves only column 0 fixed, and 3 makes columns 1 and 2
    // fixed as well.
    fixedCols_ = qBound(1, count, cols_);
    dirty_ = true;
    EndBatch();
}

Qt::ItemFlags FlexGridModel::flags(const QModelIndex& index) const
{
    // The column is shifted to grid numbering; a fixed column gets no flags, so the view never
    // selects it or makes it current by the mouse or keys.
    if (!index.isValid() || IsFixedCol(index.column() + 1))
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void FlexGridModel::BeginBatch()
{
    ++batch_;
}

void FlexGridModel::EndBatch()
{
    // An EndBatch without an open batch does nothing, and nested batches signal only when the
    // outermost one ends and something changed.
    if (batch_ > 0 && --batch_ == 0 && dirty_) {
        dirty_ = false;
        // rows_ - 2 and cols_ - 2 are the last model row and column; the cell signal is skipped
        // when the grid has no ordinary cells.
        if (rows_ > 1 && cols_ > 1)
            emit dataChanged(index(0, 0), index(rows_ - 2, cols_ - 2));
        emit headerDataChanged(Qt::Horizontal, 0, cols_ - 2);
        emit headerDataChanged(Qt::Vertical, 0, rows_ - 2);
    }
}

void FlexGridModel::changed(int row, int col)
{
    if (batch_ > 0) {
        dirty_ = true;
        return;
    }
    // Grid cell (0, c) is horizontal header section c - 1, and (r, 0) is vertical section r - 1.
    if (row == 0 && col > 0)
        emit headerDataChanged(Qt::Horizontal, col - 1, col - 1);
    else if (col == 0 && row > 0)
        emit headerDataChanged(Qt::Vertical, row - 1, row - 1);
    else if (row > 0 && col > 0)
        emit dataChanged(index(row - 1, col - 1), index(row - 1, col - 1));
}

int FlexGridModel::rowCount(const QModelIndex& parent) const
{
    // One less than rows_, because grid row 0 is drawn by the horizontal header.
    return parent.isValid() ? 0 : rows_ - 1;
}

int FlexGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : cols_ - 1;
}

QVariant FlexGridModel::cellData(int row, int col, int role) const
{
    if (!IsCell(row, col))
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return text_[at(row, col)];
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::ForegroundRole: {
        // A fixed cell is drawn in the normal text colour, not greyed.
        const QColor c = CellForeColor(row, col);
        // Only ordinary cells in fixed columns get the palette's button colours; the header row
        // and column are left to the header's own style.
        if (!c.isValid() && row > 0 && col > 0 && IsFixedCol(col))
            return QPalette().color(QPalette::ButtonText);
        return c.isValid() ? QVariant(c) : QVariant();
    }
    case Qt::BackgroundRole: {
        const QColor c = CellBackColor(row, col);
        if (!c.isValid() && row > 0 && col > 0 && IsFixedCol(col))
            return QPalette().color(QPalette::Button);
        return c.isValid() ? QVariant(c) : QVariant();
    }
    default:
        return {};
    }
}

QVariant FlexGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    // The model index is shifted by one into grid coordinates before the lookup.
    return cellData(index.row() + 1, index.column() + 1, role);
}

QVariant FlexGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Headers ignore cell back colours, and horizontal section s maps to grid cell (0, s + 1).
    if (role == Qt::BackgroundRole)
        return {};
    if (orientation == Qt::Horizontal)
        return cellData(0, section + 1, role);
    return cellData(section + 1, 0, role);
}

FlexGrid::FlexGrid(int rows, int cols, QWidget* parent)
    : QTableView(parent), model_(new FlexGridModel(rows, cols, this)), corner_(new QLabel(this))
{
    setModel(model_);
    // The header cell of the number column, over the view's corner.
    corner_->setAlignment(Qt::AlignCenter);
    // The label lets mouse events pass through to the header beneath, where the event filter
    // reports clicks.
    corner_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Any header change, including the one a batch end sends, refreshes the corner text and
    // colour.
    connect(model_, &QAbstractItemModel::headerDataChanged, this, [this] { showCornerText(); });
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Cells are never edited inside the view; editors are separate widgets placed with
    // PlaceOverCell.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab and Shift+Tab leave the grid for the next or previous control of
    // the form, as in any desktop grid; the arrow keys move between cells.
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    verticalHeader()->setSectionsClickable(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setHighlightSections(false);
    // Rows are at least 20 pixels high, or the font height plus 6 when that is more.
    verticalHeader()->setDefaultSectionSize(qMax(fontMetrics().height() + 6, 20));
    // Column 0 is 600 twips wide in every grid.
    verticalHeader()->setFixedWidth(TwipsToPixels(600));
    // The grid's default column width.
    horizontalHeader()->setDefaultSectionSize(TwipsToPixels(1245));
    // The lambdas drop the index; listeners read the cell from Row() and Col().
    connect(this, &QAbstractItemView::clicked, this, [this] { emit CellClicked(); });
    connect(this, &QAbstractItemView::doubleClicked, this, [this] { emit CellDoubleClicked(); });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { emit Scroll(); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { emit Scroll(); });
    // A click on the headers is a click on the grid too.
    horizontalHeader()->viewport()->installEventFilter(this);
    verticalHeader()->viewport()->installEventFilter(this);
    // A new grid's current cell is the first one after the fixed row and
    // column, so commands on "the current cell" work before any click.
    if (rows > 1 && cols > 1)
        setCurrentIndex(model_->index(0, 0));
}

void FlexGrid::showCornerText()
{
    corner_->setText(model_->TextMatrix(0, 0));
    QPalette p = corner_->palette();
    const QColor c = model_->CellForeColor(0, 0);
    // A corner with no colour of its own uses the grid's ButtonText, so it matches the other
    // headers.
    p.setColor(QPalette::WindowText, c.isValid() ? c : palette().color(QPalette::ButtonText));
    corner_->setPalette(p);
}

void FlexGrid::updateGeometries()
{
    // After the base class lays out the headers, the label is sized to where the vertical header's
    // width meets the horizontal header's height, inside the frame, and raised above both.
    QTableView::updateGeometries();
    const int f = frameWidth();
    corner_->setGeometry(f, f, verticalHeader()->width(), horizontalHeader()->height());
    corner_->raise();
}

void FlexGrid::FitColumnsToHeaders()
{
    const QFontMetrics fm(horizontalHeader()->font());
    for (int c = 1; c < Cols(); ++c) {
        if (isColumnHidden(c - 1))
            continue;
        int needed = 0;
        for (const QString& line : model_->TextMatrix(0, c).split(QLatin1Char('\n')))
            needed = qMax(needed, fm.horizontalAdvance(line));
        if (needed == 0)
            continue;
        // The needed width adds the style's header margin on both sides plus 4 pixels; columns are
        // only ever widened here, never narrowed.
        needed += 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this) + 4;
        if (columnWidth(c - 1) < needed)
            setColumnWidth(c - 1, needed);
    }
    const QFontMetrics corner(corner_->font());
    // The number column is widened for the corner text plus 8 pixels, if needed.
    const int cornerNeeded = corner.horizontalAdvance(model_->TextMatrix(0, 0)) + 8;
    if (verticalHeader()->width() < cornerNeeded)
        verticalHeader()->setFixedWidth(cornerNeeded);
}

double FlexGrid::ColumnsTwips(bool withLastColumn) const
{
    int px = verticalHeader()->width() + 2 * frameWidth();
    // With 4 columns, withLastColumn false counts columns 1 and 2 and true counts 1 to 3; hidden
    // columns add nothing.
    for (int c = 1; c < (withLastColumn ? Cols() : Cols() - 1); ++c) {
        if (!isColumnHidden(c - 1))
            px += columnWidth(c - 1);
    }
    return PixelsToTwips(px);
}

int FlexGrid::Row() const
{
    const QModelIndex i = currentIndex();
    // The model index is shifted back to grid numbering; with no current cell this gives 0.
    return i.isValid() ? i.row() + 1 : 0;
}

int FlexGrid::Col() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.column() + 1 : 0;
}

void FlexGrid::SetCurrentCell(int row, int col)
{
    // Row 0 and column 0 are headers and can never be current.
    if (row < 1 || row >= Rows() || col < 1 || col >= Cols())
        return;
    const QModelIndex index = model_->index(row - 1, col - 1);
    // The view refuses to make a fixed cell current; the selection model
    // does not.
    if (model_->IsFixedCol(col))
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    else
        setCurrentIndex(index);
}

void FlexGrid::SetColWidthTwips(int col, int twips)
{
    if (col == 0) {
        verticalHeader()->setFixedWidth(TwipsToPixels(twips));
        return;
    }
    if (col < 1 || col >= Cols())
        return;
    // A width of 0 or less hides the column; a positive one shows it again and sets its width, so
    // 1245 twips gives 83 pixels.
    setColumnHidden(col - 1, twips <= 0);
    if (twips > 0)
        setColumnWidth(col - 1, TwipsToPixels(twips));
}

int FlexGrid::ColWidthTwips(int col) const
{
    if (col == 0)
        return int(PixelsToTwips(verticalHeader()->width()));
    // A hidden column reports 0, which is the width that hides it through SetColWidthTwips.
    if (col < 1 || col >= Cols() || isColumnHidden(col - 1))
        return 0;
    return int(PixelsToTwips(columnWidth(col - 1)));
}

void FlexGrid::SetRowHeightTwips(int row, int twips)
{
    if (row == 0) {
        horizontalHeader()->setFixedHeight(TwipsToPixels(twips));
        return;
    }
    if (row >= 1 && row < Rows())
        setRowHeight(row - 1, TwipsToPixels(twips));
}

QRect FlexGrid::CellRect(int row, int col) const
{
    if (row < 1 || row >= Rows() || col < 1 || col >= Cols())
        return {};
    const QRect r = visualRect(model_->index(row - 1, col - 1));
    // A cell counts as shown when its centre lies in the viewport, so a partly scrolled-out cell
    // can still be returned.
    if (r.isEmpty() || !viewport()->rect().contains(r.center()))
        return {};
    // The rectangle is mapped from viewport coordinates to the grid's own.
    return QRect(viewport()->mapTo(this, r.topLeft()), r.size());
}

bool FlexGrid::PlaceOverCell(QWidget* editor, int row, int col, bool ownHeight) const
{
    const QRect cell = CellRect(row, col);
    if (cell.isEmpty() || !editor->parentWidget())
        return false;
    // The top left is mapped into the editor's parent, so the editor can belong to the form rather
    // than to the grid.
    const QPoint topLeft = mapTo(editor->parentWidget(), cell.topLeft());
    const int height = ownHeight ? editor->sizeHint().height() : cell.height();
    editor->setGeometry(topLeft.x(), topLeft.y(), cell.width(), height);
    editor->raise();
    return true;
}

void FlexGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    // EnterCell goes out only on a real change of cell.
    if (current != previous)
        emit EnterCell();
}

void FlexGrid::keyPressEvent(QKeyEvent* event)
{
    emit KeyDown(event->key(), event->modifiers());
    // Enter is reported as character 13 and consumed, so the view never acts on it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit KeyPress(13);
        event->accept();
        return;
    }
    // The clipboard keys belong to the window's own handling.
    if ((event->modifiers() & Qt::ControlModifier)
        && (event->key() == Qt::Key_C || event->key() == Qt::Key_X || event->key() == Qt::Key_V)) {
        event->accept();
        return;
    }
    const QString text = event->text();
    // Keys without a single character, such as the arrows, send no KeyPress but still reach the
    // view for navigation.
    if (text.size() == 1)
        emit KeyPress(text.at(0).unicode());
    QTableView::keyPressEvent(event);
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* event)
{
    // The view reports clicks on cells itself; a click beside the cells is
    // still a click on the grid.
    const bool onCell = indexAt(event->position().toPoint()).isValid();
    QTableView::mouseReleaseEvent(event);
    // Only a left-button release beside the cells is reported here; the view's clicked signal
    // covers releases on cells.
    if (!onCell && event->button() == Qt::LeftButton)
        emit CellClicked();
}

bool FlexGrid::eventFilter(QObject* watched, QEvent* event)
{
    // Left-button releases on either header's viewport count as clicks; the event still goes on to
    // the base class.
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton
        && (watched == horizontalHeader()->viewport() || watched == verticalHeader()->viewport()))
        emit CellClicked();
    return QTableView::eventFilter(watched, event);
}
