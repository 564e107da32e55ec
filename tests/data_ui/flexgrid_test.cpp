/*
 * Tests how FlexGrid reports and limits moves of its current cell, how it places an editor over a
 * cell, how FormView reads it, and how Tab leaves it. GridForm builds a 101 x 6 grid with columns
 * 0 and 1 fixed, writes "r,c" into each cell and counts the EnterCell, CellClicked and Scroll
 * signals. Each test builds its own form, so no state carries over between tests.
 */
#include "data/ui/flexgrid.h"
#include "data/ui/formview.h"
#include "support/gridclicks.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A form with a 101 x 6 grid whose columns 0 and 1 are fixed, as a dialog's
// call list has, and an editor beside it on the form.
struct GridForm {
    QWidget form;
    // Rows 0..100 and columns 0..5 exist, so row 101 is just past the end.
    FlexGrid* grid = new FlexGrid(101, 6, &form);
    QLineEdit* editor = new QLineEdit(&form);
    // Row() and Col() are read when EnterCell fires, so each entry holds the cell just entered.
    QVector<QPair<int, int>> entered;
    int clicks = 0;
    int scrolls = 0;

    GridForm()
    {
        // FormView finds the grid by this name in FormViewReadsCellsByTheGridsOwnNumbers.
        grid->setObjectName(QStringLiteral("MSHFlexGrid1"));
        grid->Model()->SetFixedCols(2);
        grid->setGeometry(20, 30, 600, 300);
        editor->hide();
        // Each text names its own cell, so a wrong row or column shows in the result, e.g. cell
        // (100, 5) holds "100,5".
        for (int r = 0; r < grid->Rows(); ++r)
            for (int c = 0; c < grid->Cols(); ++c)
                grid->SetTextMatrix(r, c, QStringLiteral("%1,%2").arg(r).arg(c));
        QObject::connect(grid, &FlexGrid::EnterCell, [this] { entered.append({grid->Row(), grid->Col()}); });
        QObject::connect(grid, &FlexGrid::CellClicked, [this] { ++clicks; });
        QObject::connect(grid, &FlexGrid::Scroll, [this] { ++scrolls; });
        form.resize(700, 400);
        form.show();
        // Clicks and key presses reach only a window that is exposed.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    void click(int row, int col) { ClickGridCell(grid, row, col); }
};

}  // namespace

TEST(FlexGrid, EnterCellOncePerChangeFromUserAndCode)
{
    GridForm f;
    f.grid->SetCurrentCell(3, 2);
    f.grid->SetCurrentCell(3, 4);   // column only
    f.grid->SetCurrentCell(5, 4);   // row only
    // The cell is already (5, 4), so entered gets no fifth entry; the click below adds the fourth.
    f.grid->SetCurrentCell(5, 4);   // no change: no event
    f.click(2, 3);
    EXPECT_EQ(f.entered, (QVector<QPair<int, int>>{{3, 2}, {3, 4}, {5, 4}, {2, 3}}));
    EXPECT_EQ(f.clicks, 1);

    // A click on the current cell is a click without an enter-cell event.
    f.click(2, 3);
    // Still four entries: clicking the current cell adds none.
    EXPECT_EQ(f.entered.size(), 4);
    EXPECT_EQ(f.clicks, 2);
}

TEST(FlexGrid, FixedColumnsTakeNoMouseButTheProgramMayEnterThem)
{
    GridForm f;
    f.grid->SetCurrentCell(4, 3);
    // Clearing here means only events after the setup move are counted.
    f.entered.clear();
    // Column 1 is fixed, so the click enters nothing and the cell stays at (4, 3).
    f.click(6, 1);
    EXPECT_TRUE(f.entered.isEmpty());
    EXPECT_EQ(f.grid->Row(), 4);
    EXPECT_EQ(f.grid->Col(), 3);
    // The left arrow stops at the first column that is not fixed.
    f.grid->setFocus();
    QTest::keyClick(f.grid, Qt::Key_Left);
    // From column 3 the first press reaches column 2 and the second stays there.
    QTest::keyClick(f.grid, Qt::Key_Left);
    EXPECT_EQ(f.grid->Col(), 2);
    f.grid->SetCurrentCell(7, 1);
    EXPECT_EQ(f.grid->Col(), 1);
    EXPECT_EQ(f.entered.back(), qMakePair(7, 1));
}

TEST(FlexGrid, EditorsLieOverTheCellAndScrollingIsReported)
{
    GridForm f;
    // The editor's geometry is the cell's rectangle moved from grid to form coordinates.
    ASSERT_TRUE(f.grid->PlaceOverCell(f.editor, 2, 3, false));
    const QRect cell = f.grid->CellRect(2, 3);
    EXPECT_EQ(f.editor->geometry(), QRect(f.grid->mapTo(&f.form, cell.topLeft()), cell.size()));
    // Out of view: the editor stays where it was.
    const QRect before = f.editor->geometry();
    // Row 100 lies below the 300-pixel-high view, so the call returns false and leaves the editor
    // where it was.
    EXPECT_FALSE(f.grid->PlaceOverCell(f.editor, 100, 3, false));
    EXPECT_EQ(f.editor->geometry(), before);

    EXPECT_EQ(f.scrolls, 0);
    // Moving the scroll bar by code also emits Scroll.
    f.grid->verticalScrollBar()->setValue(10);
    EXPECT_EQ(f.scrolls, 1);
    // Entering a cell out of view scrolls it into view.
    f.grid->SetCurrentCell(1, 2);
    // Only a lower bound is checked, since the count of Scroll signals while row 1 comes back into
    // view is not fixed.
    EXPECT_GE(f.scrolls, 2);
    // A non-empty rectangle is taken to mean the cell is visible again.
    EXPECT_FALSE(f.grid->CellRect(1, 2).isEmpty());
}

TEST(FlexGrid, FormViewReadsCellsByTheGridsOwnNumbers)
{
    GridForm f;
    const FormView view(&f.form);
    EXPECT_EQ(view.cell(QStringLiteral("MSHFlexGrid1"), 0, 0), QStringLiteral("0,0"));
    EXPECT_EQ(view.cell(QStringLiteral("MSHFlexGrid1"), 100, 5), QStringLiteral("100,5"));
    // Row 101 is past the last row and gives a null string.
    EXPECT_EQ(view.cell(QStringLiteral("MSHFlexGrid1"), 101, 5), QString());
}

TEST(FlexGrid, TabLeavesTheGridForTheFormsNextAndPreviousControls)
{
    QWidget form;
    auto* before = new QLineEdit(&form);
    auto* grid = new FlexGrid(10, 4, &form);
    auto* after = new QLineEdit(&form);
    // The focus chain follows the order in which the widgets were created: before, grid, after.
    grid->move(0, 30);
    after->move(0, 300);
    form.resize(500, 400);
    form.show();
    form.activateWindow();
    // Focus moves are checked only in an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

    grid->setFocus();
    grid->SetCurrentCell(2, 2);
    QTest::keyClick(grid, Qt::Key_Right);
    EXPECT_EQ(grid->Col(), 3) << "the arrow keys move between cells";
    // Tab leaves the grid instead of moving a cell, as the check on Col() at the end confirms.
    QTest::keyClick(grid, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), after);
    QTest::keyClick(after, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), grid);
    QTest::keyClick(grid, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), before);
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_EQ(grid->Col(), 3) << "Tab moved no cell";
}
