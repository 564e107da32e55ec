#pragma once
// The program's grid, for the main window and the dialogs alike: rows and
// columns count from 0, row 0 is the fixed header row and column 0 the fixed
// number column. Every cell holds a text and may carry its own text and back
// colour. The header row and column are drawn by the view's own headers, so
// they stay in place while the cells scroll. Widths and heights are given in
// twips (15 per pixel). The arrow keys move between the cells; Tab and
// Shift+Tab move the focus on to the form's next or previous control.
//
// Cell events: EnterCell once for every change of the current row or column,
// whether the user or the program moved it; CellClicked after it for a click,
// also on the cell already current; Scroll when the cells scroll. In-cell
// editors are widgets of the form laid over a cell with PlaceOverCell.

#include "data/ui/twips.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QTableView>
#include <QVector>

class FlexGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    FlexGridModel(int rows, int cols, QObject* parent = nullptr);

    int Rows() const { return rows_; }
    int Cols() const { return cols_; }
    bool IsCell(int row, int col) const { return row >= 0 && row < rows_ && col >= 0 && col < cols_; }

    QString TextMatrix(int row, int col) const;
    void SetTextMatrix(int row, int col, const QString& text);
    QColor CellForeColor(int row, int col) const;
    QColor CellBackColor(int row, int col) const;
    void SetCellForeColor(int row, int col, const QColor& color);
    void SetCellBackColor(int row, int col, const QColor& color);
    // Every text and every cell colour back to empty.
    void Clear();
    // Columns 1..count-1 are fixed like column 0: drawn as headers and never
    // made current by the mouse or the arrow keys (the program still can).
    void SetFixedCols(int count);
    int FixedCols() const { return fixedCols_; }
    bool IsFixedCol(int col) const { return col < fixedCols_; }

    // While a batch is open, changes are collected and the views are told once
    // when the outermost batch ends.
    void BeginBatch();
    void EndBatch();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    int at(int row, int col) const { return row * cols_ + col; }
    QVariant cellData(int row, int col, int role) const;
    void changed(int row, int col);

    int rows_;
    int cols_;
    QVector<QString> text_;
    QVector<QRgb> fore_;  // alpha 0: the default colour
    QVector<QRgb> back_;
    int batch_ = 0;
    bool dirty_ = false;
    int fixedCols_ = 1;
};

class FlexGrid : public QTableView {
    Q_OBJECT
public:
    FlexGrid(int rows, int cols, QWidget* parent = nullptr);

    FlexGridModel* Model() const { return model_; }
    int Rows() const { return model_->Rows(); }
    int Cols() const { return model_->Cols(); }
    QString TextMatrix(int row, int col) const { return model_->TextMatrix(row, col); }
    void SetTextMatrix(int row, int col, const QString& text) { model_->SetTextMatrix(row, col, text); }
    void Clear() { model_->Clear(); }

    // The current cell (1.. in both; 0 when there is none). A new grid
    // starts at row 1, column 1.
    int Row() const;
    int Col() const;
    // Makes (row, col) the current cell, a fixed one too; both must be 1 or
    // more. The enter-cell signal follows when the cell changes.
    void SetCurrentCell(int row, int col);

    void SetColWidthTwips(int col, int twips);
    int ColWidthTwips(int col) const;
    // Row 0 sets the header row's height.
    void SetRowHeightTwips(int row, int twips);

    // Widens every shown column whose header text does not fit, so no
    // header is cut in the current font.
    void FitColumnsToHeaders();
    // The width that the frame, the fixed column and the shown columns take
    // in twips; the last column counts only when asked for.
    double ColumnsTwips(bool withLastColumn) const;

    // The rectangle of a cell (row and col 1 or more) in this grid's
    // coordinates; empty when the cell is scrolled out of view.
    QRect CellRect(int row, int col) const;
    // Lays `editor` (a widget of the form, not of the grid) exactly over the
    // cell and raises it; with ownHeight it keeps its own height (a
    // drop-down list). False, with the editor left where it is, when the cell
    // is out of view.
    bool PlaceOverCell(QWidget* editor, int row, int col, bool ownHeight) const;

signals:
    // The current cell changed (enter cell), the grid was clicked (on a
    // cell, beside the cells or on a header), double clicked, a key went down (before any handling of the view's own), and a
    // key produced a character (Enter gives 13).
    void EnterCell();
    void CellClicked();
    void CellDoubleClicked();
    void KeyDown(int key, Qt::KeyboardModifiers modifiers);
    void KeyPress(int character);
    // The cells scrolled (either scroll bar moved).
    void Scroll();

protected:
    void updateGeometries() override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Typing never moves the current cell to a matching text.
    void keyboardSearch(const QString&) override {}
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showCornerText();

    FlexGridModel* model_;
    class QLabel* corner_;
};
