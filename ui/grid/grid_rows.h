// The row rule of every page's grid: grid row r shows entry r - HeaderRowCount
// of the page's block. HeaderRowCount is read from the grid at each conversion.
#pragma once

#include "ui/grid/cvs_flex_grid.h"

namespace wexftp::ui {

class GridRows {
public:
    // entryCount: entries of the block (4 servers, 10 transfer or log IDs).
    GridRows(const CVSFlexGrid& grid, int entryCount) : grid_(grid), entryCount_(entryCount) {}

    int entryCount() const { return entryCount_; }
    int rowOf(int entry) const { return grid_.HeaderRowCount() + entry; }
    // The entry a row shows; -1 for a header row or a row past the last entry.
    int entryOf(int row) const
    {
        const int entry = row - grid_.HeaderRowCount();
        return entry >= 0 && entry < entryCount_ ? entry : -1;
    }
    int firstRow() const { return rowOf(0); }
    int lastRow() const { return rowOf(entryCount_ - 1); }
    // The entry of the cursor's row, or -1.
    int currentEntry() const { return entryOf(grid_.CursorRow()); }

private:
    const CVSFlexGrid& grid_;
    int entryCount_;
};

} // namespace wexftp::ui
