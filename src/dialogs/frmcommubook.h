#pragma once
// The communication book: 128 entries (call ID and name) edited in a grid
// with an in-cell text box, on a working copy that OK stores into the book
// of RadioData. Import and export read and write the working copy as a book
// file (*.cb).
//
// Grid row r (1..128) shows entry r - 1: column 0 its position, column 1 the
// call ID, column 2 the name; row 0 is the header row.

#include "data/bookfile.h"

#include <QDialog>

class FlexGrid;
class QLineEdit;
class QPushButton;

class FrmCommuBook : public QDialog {
    Q_OBJECT
public:
    explicit FrmCommuBook(QWidget* parent = nullptr);

    void GetBookData();
    void SetBookData();
    void ShowBookData();
    // Reads BookFileName into the working copy; false (nothing changed) when
    // the file is missing, unreadable or shorter than a book.
    bool FreLoadBookFile(const QString& path);
    // Commits the open cell and writes the working copy to BookFileName.
    bool FreSaveBookFile();

    void CommandOK_Click();
    void CommandCancel_Click();
    void CommandInput_Click();
    void CommandOutput_Click();

    const CommBookArray& WorkCopy() const { return work_; }

    // The cell the in-cell editor belongs to; 0, 0 before any was entered.
    int CurBookEditRow = 0;
    int CurBookEditCol = 0;

    FlexGrid* MSFlexGrid1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* CommandInput = nullptr;
    QPushButton* CommandOutput = nullptr;
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;

private:
    void SetCommuBookCaptions();
    void FormatCommuBookGrid();
    void EnterCell();
    void SaveBookGrid(int row, int col);
    void FollowEditor();
    void ArrangeControls();

    CommBookArray work_;
    bool loaded_ = false;
};
