// Stored layouts: the shapes, widths and edit modes the pages rely on.
#include "grid_test_support.h"
#include "ui/grid/grid_layouts.h"
#include "ui/kit/templates/control_lookup.h"

namespace wexftp::ui::test {
namespace {

// rows and columns count the headers too: 5 rows with 1 header row leave 4 data rows, numbered 1
// to 4.
struct LayoutCase {
    int controlId;
    int rows, headerRows, columns, headerColumns, editMode;
};

class StoredLayout : public GridFixture, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(StoredLayout, GridTakesItsShapeFromItsControlNumber)
{
    const LayoutCase& c = GetParam();
    CVSFlexGrid& grid = makeGrid(c.controlId);
    EXPECT_EQ(grid.RowCount(), c.rows);
    EXPECT_EQ(grid.HeaderRowCount(), c.headerRows);
    EXPECT_EQ(grid.ColumnCount(), c.columns);
    EXPECT_EQ(grid.HeaderColumnCount(), c.headerColumns);
    EXPECT_EQ(grid.EditMode(), c.editMode);
    // The cursor starts on the first data cell.
    EXPECT_EQ(grid.CursorRow(), c.headerRows);
    // Headers are counted from 0, so their number is also the index of the first data column: 1 on
    // the server grid, 0 on the two grids without header columns.
    EXPECT_EQ(grid.CursorColumn(), c.headerColumns);
    // Pages find the grid by its control number, so the lookup must give this very object.
    EXPECT_EQ(control<CVSFlexGrid>(&window(), c.controlId), &grid);
}

INSTANTIATE_TEST_SUITE_P(Pages, StoredLayout,
                         ::testing::Values(LayoutCase{cid::server_page::kGrid, 5, 1, 6, 1, 2},
                                           LayoutCase{cid::file_transfer_page::kGrid, 11, 1, 3, 0, 0},
                                           LayoutCase{cid::log_trace_page::kGrid, 11, 1, 3, 0, 0}));

TEST_F(GridFixture, ServerGridColumnWidthsAreTheStoredTwips)
{
    CVSFlexGrid& grid = makeGrid(cid::server_page::kGrid);
    // A width of 0 marks a hidden column, not a missing value.
    const int expected[] = {600, 1800, 0, 1800, 1800, 900};
    for (int column = 0; column < 6; ++column) {
        EXPECT_EQ(grid.ColumnWidthTwips(column), expected[column]) << column;
        // 1440 twips per inch.
        if (expected[column] > 0) {
            // The division drops the fraction. At 96 dpi, 600 twips give 40 pixels and 1800 give
            // 120.
            EXPECT_EQ(grid.columnWidth(column), expected[column] * grid.logicalDpiX() / 1440) << column;
        }
    }
    EXPECT_TRUE(grid.isColumnHidden(2));
}

TEST_F(GridFixture, RootDirectoryColumnIsSkippedByTheKeyboardButKeepsItsCells)
{
    CVSFlexGrid& grid = makeGrid(cid::server_page::kGrid);
    grid.SelectCell(1, 1);
    // Column 2 is hidden, so one step goes from column 1 to 3. Its cells still take and return
    // text by index, and the columns after it keep their numbers.
    key(Qt::Key_Right);
    EXPECT_EQ(grid.CursorColumn(), 3);
    grid.SetCellText(2, 2, "/root/");
    EXPECT_EQ(grid.CellText(2, 2), "/root/");
}

TEST_F(GridFixture, GridsWithoutStoredWidthsFillTheirWidth)
{
    CVSFlexGrid& grid = makeGrid(cid::file_transfer_page::kGrid);
    int total = 0;
    for (int column = 0; column < grid.ColumnCount(); ++column) {
        EXPECT_GT(grid.columnWidth(column), 0);
        total += grid.columnWidth(column);
    }
    // One pixel of slack is allowed for rounding when the width is shared out.
    EXPECT_GE(total, grid.viewport()->width() - 1);
}

TEST_F(GridFixture, UnknownControlNumberGetsAPlainGrid)
{
    // No layout is stored for this number. The grid then falls back to 2 rows with 1 header, which
    // leaves row 1 for the cursor.
    EXPECT_FALSE(storedGridLayout(4711).has_value());
    CVSFlexGrid& grid = makeGrid(4711);
    EXPECT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(grid.HeaderRowCount(), 1);
    EXPECT_EQ(grid.CursorRow(), 1);
}

} // namespace
} // namespace wexftp::ui::test
