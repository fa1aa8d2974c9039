// Cell contents: texts, range settings, check boxes, cell buttons, drawing.
#include "grid_test_support.h"
#include "ui/grid/grid_layouts.h"

#include <QImage>

namespace wexftp::ui::test {
namespace {

using Grid = CVSFlexGrid;

// Cells take and return code-page bytes through SetCellText and CellText, while CellDisplayText
// gives the decoded text that is drawn.
TEST_F(GridFixture, CellTextTakesCodePageTextAndShowsItAsUnicode)
{
    Grid& grid = makeGrid(cid::server_page::kGrid);
    const std::string address = gbk("服务器一");
    ASSERT_NE(address, "服务器一"); // really code-page bytes, not UTF-8
    grid.SetCellText(1, 1, address);
    EXPECT_EQ(grid.CellText(1, 1), address);
    EXPECT_EQ(grid.CellDisplayText(1, 1), QStringLiteral("服务器一"));
    // The header row is row 0 and holds texts like any row.
    grid.SetCellText(0, 1, gbk("地址※"));
    EXPECT_EQ(grid.CellDisplayText(0, 1), QStringLiteral("地址※"));
}

TEST_F(GridFixture, CellTextKeepsBytesTheCodePageCannotShow)
{
    Grid& grid = makeGrid(cid::server_page::kGrid);
    // The literal is split because a hex escape takes every hex digit that follows: "\xffb" in one
    // piece would be read as a single, too large escape.
    const std::string odd = "a\x80\xff"
                            "b";
    grid.SetCellText(2, 3, odd);
    EXPECT_EQ(grid.CellText(2, 3), odd);
}

TEST_F(GridFixture, CellsOutsideTheGridAreIgnored)
{
    Grid& grid = makeGrid(cid::server_page::kGrid);
    // The grid has rows 0 to 4 and columns 0 to 5. The cases are a negative index, one just past
    // the end in each direction, and one far outside.
    const struct {
        int row, column;
    } outside[] = {{-1, 1}, {1, -1}, {5, 1}, {1, 6}, {100, 100}};
    for (const auto& c : outside) {
        grid.SetCellText(c.row, c.column, "x");
        EXPECT_EQ(grid.CellText(c.row, c.column), "") << c.row << "," << c.column;
        // A read outside gives the empty alternative, which differs from 0, the value a real cell
        // without a check box returns.
        EXPECT_TRUE(
            std::holds_alternative<std::monostate>(grid.RangeProperty(0, c.row, c.column, c.row, c.column)));
    }
    grid.SetRangeProperty(Grid::kSettingBackColor, -5, -5, 50, 50, 0xCCCCCC); // clipped, no crash
    // The last cell of the grid was coloured, so the oversized range was cut to the grid and not
    // dropped as a whole.
    EXPECT_EQ(grid.RangeProperty(Grid::kSettingBackColor, 4, 5, 4, 5), GridValue{0xCCCCCC});
}

// Every cell of the grid with its value of one setting.
std::vector<GridValue> snapshot(const Grid& grid, int setting)
{
    // Filled row by row, so cell (r, c) is at index r * ColumnCount() + c. The range tests turn
    // the index back into a cell with / and %.
    std::vector<GridValue> values;
    for (int r = 0; r < grid.RowCount(); ++r)
        for (int c = 0; c < grid.ColumnCount(); ++c)
            values.push_back(grid.RangeProperty(setting, r, c, r, c));
    return values;
}

// One setting and the value to write to it. The value must differ from what the cells hold at the
// start, or a write that did nothing would pass.
struct RangeCase {
    const char* name;
    int setting;
    GridValue value;
};

// Runs each range test once for each setting, so text, check state and colour are held to the same
// rules.
class RangeSetting : public GridFixture, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(RangeSetting, OneCellRangeChangesThatCellOnly)
{
    const RangeCase& c = GetParam();
    Grid& grid = makeGrid(cid::file_transfer_page::kGrid);
    // Gives the "Checked" case a column with boxes to write to; the other settings are not
    // affected by it.
    grid.SetColumnKind(0, Grid::kColumnKindCheckBox);
    // Taken after the column became a check box column, because that step alone changes its check
    // values from 0 to unchecked.
    const std::vector<GridValue> before = snapshot(grid, c.setting);
    grid.SetRangeProperty(c.setting, 4, 0, 4, 0, c.value);
    const std::vector<GridValue> after = snapshot(grid, c.setting);
    for (std::size_t i = 0; i < after.size(); ++i) {
        const int row = static_cast<int>(i) / grid.ColumnCount();
        const int column = static_cast<int>(i) % grid.ColumnCount();
        // Cells other than (4, 0) are compared with their old value, so a write that spills into a
        // neighbour fails with that cell's row and column.
        EXPECT_EQ(after[i], row == 4 && column == 0 ? c.value : before[i]) << row << "," << column;
    }
}

TEST_P(RangeSetting, RectangleWithCornersInAnyOrderCoversExactlyItsCells)
{
    const RangeCase& c = GetParam();
    Grid& grid = makeGrid(cid::file_transfer_page::kGrid);
    grid.SetColumnKind(0, Grid::kColumnKindCheckBox);
    // The rectangle spans columns 0 and 1, so both need boxes for the "Checked" case.
    grid.SetColumnKind(1, Grid::kColumnKindCheckBox);
    const std::vector<GridValue> before = snapshot(grid, c.setting);
    grid.SetRangeProperty(c.setting, 5, 1, 3, 0, c.value); // bottom-right to top-left
    const std::vector<GridValue> after = snapshot(grid, c.setting);
    for (std::size_t i = 0; i < after.size(); ++i) {
        const int row = static_cast<int>(i) / grid.ColumnCount();
        const int column = static_cast<int>(i) % grid.ColumnCount();
        // The corners (5, 1) and (3, 0) describe rows 3 to 5 and columns 0 to 1, six cells in all.
        const bool inside = row >= 3 && row <= 5 && column <= 1;
        EXPECT_EQ(after[i], inside ? c.value : before[i]) << row << "," << column;
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, RangeSetting,
                         ::testing::Values(RangeCase{"Text", Grid::kSettingText, std::string("(abc)")},
                                           RangeCase{"Checked", Grid::kSettingChecked, Grid::kChecked},
                                           RangeCase{"Grey", Grid::kSettingBackColor, 0xCCCCCC}),
                         CaseName{});

TEST_F(GridFixture, BackColourIsBlueGreenRed)
{
    Grid& grid = makeGrid(cid::server_page::kGrid);
    // Red is in the lowest byte and blue in the third, the order of a Windows COLORREF and the
    // reverse of QRgb. 0x0000FF is therefore pure red.
    grid.SetRangeProperty(Grid::kSettingBackColor, 1, 1, 1, 5, 0x0000FF);
    EXPECT_EQ(grid.item(1, 3)->background().color(), QColor(255, 0, 0));
    grid.SetRangeProperty(Grid::kSettingBackColor, 1, 1, 1, 5, 0xFF0000);
    EXPECT_EQ(grid.item(1, 3)->background().color(), QColor(0, 0, 255));
    // The value reads back in the order it was written, not in Qt's.
    EXPECT_EQ(grid.RangeProperty(Grid::kSettingBackColor, 1, 3, 1, 3), GridValue{0xFF0000});
}

TEST_F(GridFixture, TextSettingFillsAColumnOfDataRows)
{
    Grid& grid = makeGrid(cid::server_page::kGrid);
    // Runs from the first row below the header to the last row, here rows 1 to 4, and leaves the
    // header cell empty.
    grid.SetRangeProperty(Grid::kSettingText, grid.HeaderRowCount(), 5, grid.RowCount() - 1, 5,
                          gbk("(设定)"));
    for (int row = 1; row < 5; ++row) EXPECT_EQ(grid.CellDisplayText(row, 5), QStringLiteral("(设定)"));
    EXPECT_EQ(grid.CellText(0, 5), "");
}

// ---- check boxes ----------------------------------------------------------

TEST_F(GridFixture, CheckBoxColumnStartsUncheckedAndToggles)
{
    Grid& grid = makeGrid(cid::file_transfer_page::kGrid);
    // Boxes obey the edit mode, and this grid starts with editing switched off, so without this
    // line the click and Space below would change nothing.
    grid.SetEditMode(Grid::kEditModeEdit);
    grid.SetColumnKind(0, Grid::kColumnKindCheckBox);
    // Created after the set-up so that the list holds just the events of the user's actions.
    GridEvents events(grid);
    for (int row = 1; row < grid.RowCount(); ++row)
        EXPECT_EQ(grid.RangeProperty(Grid::kSettingChecked, row, 0, row, 0), GridValue{Grid::kUnchecked});
    EXPECT_EQ(grid.RangeProperty(Grid::kSettingChecked, 0, 0, 0, 0), GridValue{0}); // header: no box
    EXPECT_EQ(grid.RangeProperty(Grid::kSettingChecked, 1, 1, 1, 1), GridValue{0});

    // The click toggles the box and also moves the cursor to row 3, which is why Space then acts
    // on the same cell.
    click(grid, cellCenter(grid, 3, 0));
    EXPECT_EQ(grid.RangeProperty(Grid::kSettingChecked, 3, 0, 3, 0), GridValue{Grid::kChecked});
    EXPECT_EQ(grid.CursorRow(), 3);
    key(Qt::Key_Space);
    EXPECT_EQ(grid.RangeProperty(Grid::kSettingChecked, 3, 0, 3, 0), GridValue{Grid::kUnchecked});
    // A toggle runs through the same Before, Validate and After steps as a text edit, but without
    // EditorCreated, as no editor opens.
    EXPECT_EQ(events.edits(), (std::vector<std::string>{"Before 3,0", "Validate 3,0", "After 3,0",
                                                        "Before 3,0", "Validate 3,0", "After 3,0"}));
    // A check box cell never opens a text editor.
    key(Qt::Key_F2);
    type("x");
    EXPECT_FALSE(grid.IsEditing());
}

// A state written by the program reaches the item's own check state, which is what the view draws.
TEST_F(GridFixture, CheckBoxStateWrittenByTheProgramReadsBack)
{
    Grid& grid = makeGrid(cid::log_trace_page::kGrid);
    grid.SetColumnKind(0, Grid::kColumnKindCheckBox);
    grid.SetRangeProperty(Grid::kSettingChecked, 2, 0, 2, 0, Grid::kChecked);
    EXPECT_EQ(grid.RangeProperty(Grid::kSettingChecked, 2, 0, 2, 0), GridValue{Grid::kChecked});
    EXPECT_EQ(grid.item(2, 0)->checkState(), Qt::Checked);
    grid.SetRangeProperty(Grid::kSettingChecked, 2, 0, 2, 0, Grid::kUnchecked);
    EXPECT_EQ(grid.item(2, 0)->checkState(), Qt::Unchecked);
    grid.SetRangeProperty(Grid::kSettingChecked, 2, 0, 2, 0, 7); // not a state: ignored
    EXPECT_EQ(grid.RangeProperty(Grid::kSettingChecked, 2, 0, 2, 0), GridValue{Grid::kUnchecked});
}

// One of the three ways a toggle can be turned down: by the edit mode, before it starts, or at
// validation.
struct RefusedToggle {
    const char* name;
    int editMode;
    bool cancelBefore;
    bool cancelValidate;
};

class CheckBoxRefusal : public GridFixture, public ::testing::WithParamInterface<RefusedToggle> {};

TEST_P(CheckBoxRefusal, ClickDoesNotChangeTheBox)
{
    const RefusedToggle& c = GetParam();
    Grid& grid = makeGrid(cid::file_transfer_page::kGrid);
    grid.SetEditMode(c.editMode);
    grid.SetColumnKind(0, Grid::kColumnKindCheckBox);
    GridEvents events(grid);
    events.onBefore = [&](int, int, bool& cancel) { cancel = c.cancelBefore; };
    events.onValidate = [&](int, int, bool& cancel) { cancel = c.cancelValidate; };
    click(grid, cellCenter(grid, 2, 0));
    // The key is tried as well as the mouse, since both must respect the refusal.
    key(Qt::Key_Space);
    EXPECT_EQ(grid.RangeProperty(Grid::kSettingChecked, 2, 0, 2, 0), GridValue{Grid::kUnchecked});
    // After reports a stored change, so a refused toggle must not raise it.
    EXPECT_TRUE(events.only("After").empty());
    EXPECT_EQ(grid.CursorRow(), 2); // the click still moves the cursor
}

// The two handler cases use mode 2, which permits editing, so that the handler alone is the cause
// of the refusal.
INSTANTIATE_TEST_SUITE_P(Refusals, CheckBoxRefusal,
                         ::testing::Values(RefusedToggle{"EditModeNone", 0, false, false},
                                           RefusedToggle{"BeforeCellEdit", 2, true, false},
                                           RefusedToggle{"ValidateCellEdit", 2, false, true}),
                         CaseName{});

TEST_F(GridFixture, TextColumnAgainRemovesTheBoxes)
{
    Grid& grid = makeGrid(cid::file_transfer_page::kGrid);
    grid.SetColumnKind(0, Grid::kColumnKindCheckBox);
    grid.SetColumnKind(0, Grid::kColumnKindText);
    // 0 means that the cell has no box, as opposed to having an unchecked one.
    EXPECT_EQ(grid.RangeProperty(Grid::kSettingChecked, 1, 0, 1, 0), GridValue{0});
    EXPECT_EQ(grid.ColumnKind(0), Grid::kColumnKindText);
}

// ---- cell buttons ---------------------------------------------------------

TEST_F(GridFixture, ButtonListGivesEveryDataCellOfTheColumnAButton)
{
    Grid& grid = makeGrid(cid::server_page::kGrid);
    // A non-empty list puts a button on the data cells of the column; the empty list further down
    // takes them away again.
    grid.SetColumnButtonList(5, "...");
    EXPECT_FALSE(grid.HasCellButton(0, 5));
    for (int row = 1; row < 5; ++row) EXPECT_TRUE(grid.HasCellButton(row, 5)) << row;
    EXPECT_FALSE(grid.HasCellButton(1, 4));
    grid.SetColumnButtonList(5, "");
    EXPECT_FALSE(grid.HasCellButton(1, 5));
}

TEST_F(GridFixture, PressingTheButtonRaisesCellButtonClickedEvenWhenNotEditable)
{
    // Mode 0 is included because pressing a button is not an edit: a page can lock the texts and
    // still offer its buttons.
    for (int mode : {2, 0}) {
        Grid& grid = makeGrid(cid::server_page::kGrid);
        grid.SetEditMode(mode);
        grid.SetColumnButtonList(5, "...");
        GridEvents events(grid);
        click(grid, grid.CellButtonRect(3, 5).center());
        // The list holds the press and nothing else, so no Before event and no editor came with
        // it.
        EXPECT_EQ(events.edits(), std::vector<std::string>{"Button 3,5"}) << mode;
        EXPECT_EQ(grid.CursorRow(), 3);
        EXPECT_EQ(grid.CursorColumn(), 5);
        // The text part of the cell is no button.
        click(grid, cellLeft(grid, 2, 5));
        // Still the one press from above; the click on the text added none.
        EXPECT_EQ(events.only("Button").size(), 1u) << mode;
    }
}

TEST_F(GridFixture, KeyboardOnAButtonCellPressesTheButtonInsteadOfEditing)
{
    Grid& grid = makeGrid(cid::server_page::kGrid);
    grid.SetColumnButtonList(5, "...");
    grid.SetCellText(1, 5, gbk("(设定)"));
    grid.SelectCell(1, 5);
    GridEvents events(grid);
    key(Qt::Key_F2);
    key(Qt::Key_Return);
    type("x");
    EXPECT_FALSE(grid.IsEditing());
    // F2 and Enter press the button once each, while the typed character does nothing at all.
    EXPECT_EQ(events.edits(), (std::vector<std::string>{"Button 1,5", "Button 1,5"}));
    EXPECT_EQ(grid.CellDisplayText(1, 5), QStringLiteral("(设定)"));
}

// ---- drawing --------------------------------------------------------------

// Horizontal extent of the dark (text) pixels inside a cell, in cell coordinates.
std::pair<int, int> inkExtent(Grid& grid, int row, int column)
{
    // One pixel is taken off each side so that grid lines and cell borders are not counted as
    // text.
    const QRect rect = grid.visualRect(grid.model()->index(row, column)).adjusted(1, 1, -1, -1);
    const QImage image = grid.viewport()->grab(rect).toImage();
    // Start values for a cell without dark pixels: the margins then come out as width and width,
    // twice the width together, which no cell with ink can reach.
    int first = image.width();
    int last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return {first, image.width() - 1 - last}; // ink margins left and right
}

// One alignment value and whether it is set for the header or for the data cells, which have
// separate setters.
struct AlignCase {
    const char* name;
    int alignment;
    bool header;
};

class Alignment : public GridFixture, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(Alignment, TextIsDrawnWhereTheAlignmentSays)
{
    const AlignCase& c = GetParam();
    Grid& grid = makeGrid(cid::server_page::kGrid);
    // The column is far wider than "WW", so that left, centred and right text leave clearly
    // different margins.
    grid.setColumnWidth(3, 200);
    const int row = c.header ? 0 : 2;
    grid.SetCellText(row, 3, "WW");
    if (c.header)
        grid.SetHeaderAlignment(3, c.alignment);
    else
        grid.SetColumnAlignment(3, c.alignment);
    grid.SelectCell(1, 1); // keep the highlight off the measured cell
    const auto [left, right] = inkExtent(grid, row, 3);
    // Guards the comparisons below. An image 198 pixels wide with no ink gives 198 + 198 = 396 and
    // would otherwise pass as centred.
    ASSERT_LT(left + right, 200) << "no text drawn";
    // The alignments come in threes by horizontal position: 0 to 2 left, 3 to 5 centred, the rest
    // right. The vertical part is lost in the division and is not tested.
    switch (c.alignment / 3) {
    case 0:
        EXPECT_LT(left, right);
        break;
    case 1:
        // A few pixels of tolerance for rounding and for the uneven space around the letters.
        EXPECT_NEAR(left, right, 4);
        break;
    default:
        EXPECT_GT(left, right);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Cells, Alignment,
                         ::testing::Values(AlignCase{"DataLeft", Grid::kAlignLeftCenter, false},
                                           AlignCase{"DataCentre", Grid::kAlignCenterCenter, false},
                                           AlignCase{"DataRight", Grid::kAlignRightCenter, false},
                                           AlignCase{"HeaderLeft", Grid::kAlignLeftCenter, true},
                                           AlignCase{"HeaderCentre", Grid::kAlignCenterCenter, true}),
                         CaseName{});

TEST_F(GridFixture, AlignmentOutsideTheNineIsIgnored)
{
    Grid& grid = makeGrid(cid::server_page::kGrid);
    grid.SetColumnAlignment(1, Grid::kAlignCenterCenter);
    // A value out of range keeps the alignment set before it, and the header, which was never set,
    // keeps its left default.
    grid.SetColumnAlignment(1, 42);
    grid.SetHeaderAlignment(1, -1);
    EXPECT_EQ(grid.ColumnAlignment(1), Grid::kAlignCenterCenter);
    EXPECT_EQ(grid.HeaderAlignment(1), Grid::kAlignLeftCenter);
}

// Darkest grey value of the pixels of a cell.
int darkest(Grid& grid, int row, int column)
{
    const QImage image = grid.viewport()->grab(grid.visualRect(grid.model()->index(row, column))).toImage();
    // Starts at white, so a cell with nothing drawn in it reports 255 or its background.
    int value = 255;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) value = std::min(value, qGray(image.pixel(x, y)));
    return value;
}

TEST_F(GridFixture, EnabledLookZeroDrawsDataCellsGreyed)
{
    Grid& grid = makeGrid(cid::server_page::kGrid);
    // Grid lines could be darker than greyed text, and the minimum would then measure them instead
    // of the letters.
    grid.setShowGrid(false);
    grid.SetCellText(2, 1, "WWWW");
    // Moves the cursor away, so the highlight does not change the colours of the measured cell.
    grid.SelectCell(1, 3);
    const int enabledInk = darkest(grid, 2, 1);
    grid.SetEnabledLook(0);
    EXPECT_EQ(grid.EnabledLook(), 0);
    // Greyed text is lighter, so its darkest pixel has a higher value; 20 levels keep tiny drawing
    // differences from passing as grey.
    EXPECT_GT(darkest(grid, 2, 1), enabledInk + 20);
    grid.SetEnabledLook(1);
    EXPECT_EQ(darkest(grid, 2, 1), enabledInk);
}

} // namespace
} // namespace wexftp::ui::test
