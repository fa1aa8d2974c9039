// The typed face of the grid: each overload puts what its number form puts,
// and the row adaptor follows the grid's header rows.
#include "grid_test_support.h"
#include "ui/grid/grid_layouts.h"
#include "ui/grid/grid_rows.h"

namespace wexftp::ui::test {
namespace {

using Grid = CVSFlexGrid;

// The number is three times the horizontal place plus the vertical one, each counted 0 to 2 from
// the left and the top: right and bottom give 2 * 3 + 2 = 8. A missing vertical flag counts as
// centre and a missing horizontal one as left, so no flags at all give 1.
TEST(GridAlignment, QtFlagsGiveTheGridsPositionNumbers)
{
    const struct {
        Qt::Alignment qt;
        int grid;
    } cases[] = {
        {Qt::AlignLeft | Qt::AlignTop, 0},
        {Qt::AlignLeft | Qt::AlignVCenter, 1},
        {Qt::AlignLeft | Qt::AlignBottom, 2},
        {Qt::AlignHCenter | Qt::AlignTop, 3},
        {Qt::AlignCenter, 4},
        {Qt::AlignRight | Qt::AlignVCenter, 7},
        {Qt::AlignRight | Qt::AlignBottom, 8},
        {Qt::AlignLeft, 1},
        {Qt::AlignRight, 7},
        {Qt::Alignment(), 1},
    };
    for (const auto& c : cases) EXPECT_EQ(gridAlignment(c.qt), c.grid) << c.qt;
}

TEST_F(GridFixture, TypedOverloadsPutWhatTheNumbersPut)
{
    Grid& grid = makeGrid(cid::file_transfer_page::kGrid);
    grid.SetColumnAlignment(1, Qt::AlignRight);
    EXPECT_EQ(grid.ColumnAlignment(1), Grid::kAlignRightCenter);
    grid.SetHeaderAlignment(2, Qt::AlignHCenter); // a single flag, not its bit value
    EXPECT_EQ(grid.HeaderAlignment(2), Grid::kAlignCenterCenter);

    grid.SetColumnKind(0, GridColumnKind::CheckBox);
    EXPECT_EQ(grid.ColumnKind(0), Grid::kColumnKindCheckBox);
    // A range is top, left, bottom, right, so this ticks column 0 in rows 1 to 3. Row 2 shows that
    // the inside is filled, and row 4, just below, must stay unchecked.
    grid.SetRangeChecked({1, 0, 3, 0}, true);
    EXPECT_EQ(grid.CellCheck(2, 0), GridCheck::Checked);
    EXPECT_EQ(std::get<std::int32_t>(grid.RangeProperty(GridSetting::Checked, GridRange::cell(4, 0))),
              Grid::kUnchecked);

    grid.SetRangeBackColor({1, 1, 2, 2}, QColor(0x12, 0x34, 0x56));
    // The number form keeps red in the lowest byte, so 12, 34, 56 reads back as 0x563412. One
    // corner is read as a number and the opposite one as a QColor.
    EXPECT_EQ(std::get<std::int32_t>(grid.RangeProperty(Grid::kSettingBackColor, 2, 2, 2, 2)), 0x563412);
    EXPECT_EQ(grid.RangeBackColor(GridRange::cell(1, 1)), QColor(0x12, 0x34, 0x56));

    grid.SetRangeText({5, 2, 5, 2}, "x");
    EXPECT_EQ(grid.CellText(5, 2), "x");
    grid.SetEditMode(GridEditMode::Edit);
    EXPECT_EQ(grid.EditMode(), Grid::kEditModeEdit);
    grid.SetEnabledLook(false);
    EXPECT_EQ(grid.EnabledLook(), 0);
}

TEST_F(GridFixture, RowAdaptorMapsEntriesOverTheHeaderRows)
{
    GridLayout layout;
    layout.rows = 6;
    layout.headerRows = 2;
    layout.columns = 2;
    Grid grid(cid::file_transfer_page::kGrid, layout);
    // Four entries under two header rows take rows 2 to 5, since the row is the entry plus the
    // number of header rows.
    const GridRows rows(grid, 4);
    EXPECT_EQ(rows.rowOf(0), 2);
    EXPECT_EQ(rows.lastRow(), 5);
    // Header rows 0 and 1 and row 6, past the last entry, belong to no entry and give -1.
    for (const auto& [row, entry] : {std::pair{0, -1}, {1, -1}, {2, 0}, {5, 3}, {6, -1}})
        EXPECT_EQ(rows.entryOf(row), entry) << row;
    grid.SelectCell(4, 1);
    // The cursor is in row 4, and 4 - 2 is entry 2.
    EXPECT_EQ(rows.currentEntry(), 2);
}

} // namespace
} // namespace wexftp::ui::test
