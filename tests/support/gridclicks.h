#pragma once
// Driving the program's grid as a user does, for the widget tests.

#include "data/ui/flexgrid.h"

#include <QTest>

// Scrolls (row, col) into view and clicks it, as a user's click does.
inline void ClickGridCell(FlexGrid* grid, int row, int col)
{
    grid->scrollTo(grid->Model()->index(row - 1, col - 1));
    const QPoint at = grid->viewport()->mapFrom(grid, grid->CellRect(row, col).center());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
}
