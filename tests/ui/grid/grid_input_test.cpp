// Cursor, selection, keyboard and mouse events.
#include "grid_test_support.h"
#include "ui/grid/grid_keys.h"
#include "ui/grid/grid_layouts.h"

#include <QDialog>
#include <QPushButton>

namespace wexftp::ui::test {
namespace {

using Grid = CVSFlexGrid;
using Lines = std::vector<std::string>;

// Drives a grid with clicks, keys and direct calls, then compares its cursor, its selection and
// the events it raised with what is expected. Two layouts serve the tests: the server page's grid
// has a fixed row 0 and column 0 and a hidden column 2, while the file transfer page's grid has
// three columns and lets the cursor into column 0. A GridEvents object logs events as text lines
// once it is created, so moves made before it do not appear in its log.
TEST_F(GridFixture, CursorColumnPutMovesTheCurrentCellAndReportsIt)
{
    Grid& grid = makeGrid(cid::file_transfer_page::kGrid);
    grid.SelectCell(4, 2);
    GridEvents events(grid);
    grid.SetCursorColumn(0);
    EXPECT_EQ(grid.CursorRow(), 4);
    EXPECT_EQ(grid.CursorColumn(), 0);
    EXPECT_EQ(events.only("Cursor"), Lines{"Cursor 4,2>4,0"});
    grid.SetCursorColumn(0); // already there: no event
    grid.SetCursorColumn(3); // no such column
    grid.SetCursorColumn(-1);
    EXPECT_EQ(events.only("Cursor").size(), 1u);
    EXPECT_EQ(grid.CursorColumn(), 0);
}

TEST_F(GridFixture, CursorMovedHandlerCanKeepTheCursorInOneColumn)
{
    // As the transfer pages keep the cursor in their check box column.
    Grid& grid = makeGrid(cid::file_transfer_page::kGrid);
    // With range selection off the selection is the cursor cell, which the checks in the loop rely
    // on.
    grid.SetAllowSelection(false);
    // The handler moves the cursor from inside the event that reports a move, which raises the
    // event again. The test for column 0 ends this after one more round.
    QObject::connect(&grid, &Grid::CursorMoved, [&](int, int, int, int) {
        if (grid.CursorColumn() != 0) grid.SetCursorColumn(0);
    });
    // A click, an arrow key and a direct call, each of which tries to leave column 0.
    for (const auto& step : {std::function<void()>([&] { click(grid, cellCenter(grid, 6, 2)); }),
                             std::function<void()>([&] { key(Qt::Key_Right); }),
                             std::function<void()>([&] { grid.SelectCell(3, 1); })}) {
        step();
        EXPECT_EQ(grid.CursorColumn(), 0);
        int top, left, bottom, right;
        grid.GetSelection(top, left, bottom, right);
        EXPECT_EQ(left, 0);
        EXPECT_EQ(right, 0);
        EXPECT_EQ(top, grid.CursorRow());
        // One selected item means that nothing is left selected in the column the cursor was sent
        // to first.
        EXPECT_EQ(grid.selectedItems().size(), 1);
    }
    // The last step asked for cell 3,1: the handler corrects the column and the row asked for is
    // kept.
    EXPECT_EQ(grid.CursorRow(), 3);
}

TEST_F(GridFixture, CursorNeverLandsOnAFixedCell)
{
    Grid& grid = makeGrid(cid::server_page::kGrid);
    // The cursor starts at 1,1. A request naming a fixed cell is dropped whole: 2,0 does not even
    // move the cursor to row 2.
    grid.SelectCell(0, 2);
    grid.SelectCell(2, 0);
    grid.SetCursorColumn(0);
    EXPECT_EQ(grid.CursorRow(), 1);
    EXPECT_EQ(grid.CursorColumn(), 1);
    // From 1,1 both keys lead straight into the fixed row and the fixed column.
    key(Qt::Key_Up);
    key(Qt::Key_Left);
    EXPECT_EQ(grid.CursorRow(), 1);
    EXPECT_EQ(grid.CursorColumn(), 1);
    click(grid, cellCenter(grid, 0, 3));
    click(grid, cellCenter(grid, 3, 0));
    EXPECT_EQ(grid.CursorRow(), 1);
    EXPECT_EQ(grid.CursorColumn(), 1);
}

TEST_F(GridFixture, KeyboardAndMouseMovesRaiseCursorMoved)
{
    Grid& grid = makeGrid(cid::server_page::kGrid);
    GridEvents events(grid);
    key(Qt::Key_Down);
    click(grid, cellCenter(grid, 4, 5));
    // The old cell comes first, then the new one. The second line starts where the first one
    // ended, so no move went unreported in between.
    EXPECT_EQ(events.only("Cursor"), (Lines{"Cursor 1,1>2,1", "Cursor 2,1>4,5"}));
}

// Two clicked cells and the rectangle expected from them. The name becomes part of the test's
// name.
struct SelectionCase {
    const char* name;
    int fromRow, fromColumn, toRow, toColumn;
    int top, left, bottom, right;
};

class Selection : public GridFixture, public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(Selection, GetSelectionIsNormalised)
{
    const SelectionCase& c = GetParam();
    Grid& grid = makeGrid(cid::server_page::kGrid);
    // The plain click sets the corner that stays, and the Shift click below stretches the
    // selection from there to the second cell.
    click(grid, cellCenter(grid, c.fromRow, c.fromColumn));
    click(grid, cellCenter(grid, c.toRow, c.toColumn), Qt::ShiftModifier);
    // Starting at -1, which is no valid cell, makes a value that GetSelection leaves unset show up
    // as a failure.
    int top = -1, left = -1, bottom = -1, right = -1;
    grid.GetSelection(top, left, bottom, right);
    // The corners come back ordered whatever the direction. In the UpLeft case the clicks go from
    // 4,4 to 2,1 and the answer is top 2, left 1, bottom 4, right 4.
    EXPECT_EQ(top, c.top);
    EXPECT_EQ(left, c.left);
    EXPECT_EQ(bottom, c.bottom);
    EXPECT_EQ(right, c.right);
}

INSTANTIATE_TEST_SUITE_P(Drags, Selection,
                         ::testing::Values(SelectionCase{"DownRight", 1, 1, 2, 5, 1, 1, 2, 5},
                                           SelectionCase{"UpLeft", 4, 4, 2, 1, 2, 1, 4, 4},
                                           SelectionCase{"UpRight", 3, 1, 1, 3, 1, 1, 3, 3},
                                           SelectionCase{"OneCell", 2, 3, 2, 3, 2, 3, 2, 3}),
                         CaseName{});

TEST_F(GridFixture, SelectionAcrossTheHiddenColumnIncludesIt)
{
    Grid& grid = makeGrid(cid::server_page::kGrid);
    click(grid, cellCenter(grid, 1, 1));
    key(Qt::Key_Right, Qt::ShiftModifier); // over the hidden root directory column
    int top, left, bottom, right;
    grid.GetSelection(top, left, bottom, right);
    // A single step to the right goes from column 1 to column 3, as the cursor skips the hidden
    // column. The range still runs from 1 to 3, so code that walks it meets column 2 as well.
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 3);
}

TEST_F(GridFixture, SelectAllStaysInsideTheDataCells)
{
    Grid& grid = makeGrid(cid::server_page::kGrid);
    // Row 0 and column 0 are fixed, so the range starts at 1,1 and ends at the last cell, 4,5.
    key(Qt::Key_A, Qt::ControlModifier);
    int top, left, bottom, right;
    grid.GetSelection(top, left, bottom, right);
    EXPECT_EQ(top, 1);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(bottom, 4);
    EXPECT_EQ(right, 5);
}

TEST_F(GridFixture, SelectCellCollapsesTheSelection)
{
    Grid& grid = makeGrid(cid::server_page::kGrid);
    click(grid, cellCenter(grid, 1, 1));
    // Leaves a range from 1,1 to 4,5 behind, so that SelectCell has something to collapse.
    click(grid, cellCenter(grid, 4, 5), Qt::ShiftModifier);
    grid.SelectCell(3, 4);
    int top, left, bottom, right;
    grid.GetSelection(top, left, bottom, right);
    EXPECT_EQ((std::vector<int>{top, left, bottom, right}), (std::vector<int>{3, 4, 3, 4}));
    EXPECT_EQ(grid.CursorRow(), 3);
    EXPECT_EQ(grid.CursorColumn(), 4);
}

TEST_F(GridFixture, WithoutRangeSelectionTheSelectionIsTheCursor)
{
    Grid& grid = makeGrid(cid::file_transfer_page::kGrid);
    grid.SetAllowSelection(false);
    click(grid, cellCenter(grid, 2, 1));
    click(grid, cellCenter(grid, 6, 2), Qt::ShiftModifier);
    // The Shift click moved the cursor to 6,2 instead of stretching a range, and Shift with Down
    // moves it on to row 7. The selection is then the one cell 7,2.
    key(Qt::Key_Down, Qt::ShiftModifier);
    int top, left, bottom, right;
    grid.GetSelection(top, left, bottom, right);
    EXPECT_EQ((std::vector<int>{top, left, bottom, right}), (std::vector<int>{7, 2, 7, 2}));
}

// ---- keys -----------------------------------------------------------------

struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // The virtual key code the events must carry, which is a different number from Qt's own key
    // value.
    int code;
    // The shift bits the events must carry, combined with | when several modifiers are held.
    int shift;
};

class KeyEvents : public GridFixture, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyEvents, KeyDownAndKeyUpCarryVirtualKeyAndShiftBits)
{
    const KeyCase& c = GetParam();
    Grid& grid = makeGrid(cid::file_transfer_page::kGrid); // not editable: keys do nothing else
    GridEvents events(grid);
    key(c.key, c.modifiers);
    // The modifier keys raise their own events first, as on the platform.
    const std::string code = std::to_string(c.code) + "/";
    // The slash after the code keeps a shorter code from matching the start of a longer one, as 4
    // would match 40. Comparing with a one-line list also shows that the event came just once.
    EXPECT_EQ(events.only("KeyDown " + code), Lines{"KeyDown " + code + std::to_string(c.shift)});
    EXPECT_EQ(events.only("KeyUp " + code), Lines{"KeyUp " + code + std::to_string(c.shift)});
}

// Both Enter keys have to give the same code, and the keypad modifier adds no bit. Delete is tried
// plain and with each modifier alone; the F2 case combines two.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyEvents,
    ::testing::Values(KeyCase{"Enter", Qt::Key_Return, {}, kVkReturn, 0},
                      KeyCase{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, kVkReturn, 0},
                      KeyCase{"Delete", Qt::Key_Delete, {}, kVkDelete, 0},
                      KeyCase{"ShiftDelete", Qt::Key_Delete, Qt::ShiftModifier, kVkDelete, kShiftMask},
                      KeyCase{"CtrlDelete", Qt::Key_Delete, Qt::ControlModifier, kVkDelete, kCtrlMask},
                      KeyCase{"AltDelete", Qt::Key_Delete, Qt::AltModifier, kVkDelete, kAltMask},
                      KeyCase{"CtrlShiftF2", Qt::Key_F2, Qt::ControlModifier | Qt::ShiftModifier, kVkF2,
                              kCtrlMask | kShiftMask},
                      KeyCase{"LetterA", Qt::Key_A, {}, 'A', 0}, KeyCase{"Digit7", Qt::Key_7, {}, '7', 0},
                      KeyCase{"Down", Qt::Key_Down, {}, 40, 0}),
    CaseName{});

TEST_F(GridFixture, KeyDownSettingTheCodeToZeroStopsTheGrid)
{
    Grid& grid = makeGrid(cid::server_page::kGrid);
    GridEvents events(grid);
    // The code comes by reference, so the handler can change what the grid goes on with; 0 means
    // that the key is used up.
    events.onKeyDown = [](int& code, int) { code = 0; };
    // Three keys that would each do something: F2 opens the editor, a letter starts typing into
    // the cell and Down moves the cursor. The checks below find none of it done.
    key(Qt::Key_F2);
    type("x");
    key(Qt::Key_Down);
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_EQ(grid.CursorRow(), 1);
}

TEST_F(GridFixture, KeyEventsAreTheGridsNotTheEditors)
{
    Grid& grid = makeGrid(cid::server_page::kGrid);
    key(Qt::Key_F2);
    ASSERT_TRUE(grid.IsEditing());
    // Created after the editor is open, so the F2 press that opened it is not in the log.
    GridEvents events(grid);
    type("ab");
    key(Qt::Key_Delete);
    // "Key" covers both KeyDown and KeyUp lines. While the editor is open, its keys must not reach
    // handlers that would take Delete as a command on the cell.
    EXPECT_TRUE(events.only("Key").empty());
    EXPECT_TRUE(grid.IsEditing());
}

TEST_F(GridFixture, EnterInTheGridNeverPressesTheDialogsDefaultButton)
{
    QDialog dialog;
    auto* layout = makeChild<QVBoxLayout>(&dialog);
    auto* grid = makeChild<Grid>(&dialog, cid::file_transfer_page::kGrid);
    auto* ok = makeChild<QPushButton>(&dialog, QStringLiteral("OK"));
    layout->addWidget(grid);
    layout->addWidget(ok);
    // QDialog presses its default button when Enter reaches it, so the key must be held back by
    // the grid.
    ok->setDefault(true);
    bool pressed = false;
    QObject::connect(ok, &QPushButton::clicked, [&] { pressed = true; });
    dialog.show();
    dialog.activateWindow();
    // The key press below needs a grid that can take the focus, which an inactive window does not
    // give.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    grid->setFocus();
    // Remembers the last code seen, to prove that Enter did arrive at the grid and was not just
    // lost.
    struct SeenKey : GridHooks {
        int seen = 0;
        bool KeyDown(int code, int) override
        {
            seen = code;
            // False lets the grid go on with the key, so the dialog is protected even when the
            // hook does not claim it.
            return false;
        }
    } hooks;
    grid->setHooks(&hooks);
    int& seen = hooks.seen;
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(seen, kVkReturn);
    EXPECT_FALSE(pressed);
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(GridFixture, TypedKeyFaceFollowsTheSystemOneWithQtKeysAndModifiers)
{
    Grid& grid = makeGrid(cid::file_transfer_page::kGrid);
    struct Keys : GridHooks {
        std::vector<std::string> log;
        // Returns false so that the typed hook below is asked as well; both write to one log,
        // which shows their order.
        bool KeyDown(int code, int shift) override
        {
            log.push_back("KeyDown " + std::to_string(code) + "/" + std::to_string(shift));
            return false;
        }
        bool keyPressed(Qt::Key key, Qt::KeyboardModifiers modifiers) override
        {
            log.push_back("keyPressed " + std::to_string(key) + "/" + std::to_string(modifiers.toInt()));
            // True for Delete alone, so the log also shows that the typed hook is still asked
            // about the Down key after one was stopped.
            return key == Qt::Key_Delete; // stops the grid
        }
    } hooks;
    grid.setHooks(&hooks);
    std::vector<std::string> released;
    QObject::connect(&grid, &Grid::keyReleased, [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        released.push_back(std::to_string(key) + "/" + std::to_string(modifiers.toInt()));
    });
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_Delete, Qt::ShiftModifier);
    QTest::keyClick(&grid, Qt::Key_Down);
    const std::string del = std::to_string(Qt::Key_Delete);
    const std::string down = std::to_string(Qt::Key_Down);
    const std::string shift = std::to_string(Qt::ShiftModifier);
    // The click presses Shift first, and lets go of it after Delete.
    const std::string shiftKey = std::to_string(Qt::Key_Shift);
    // For each key the system code comes first and the Qt key second. Shift reports itself as 16
    // with its own bit already set, Delete follows as 46 with that bit, and Down as 40 without
    // any.
    EXPECT_EQ(hooks.log,
              (Lines{"KeyDown 16/1", "keyPressed " + shiftKey + "/" + shift, "KeyDown 46/1",
                     "keyPressed " + del + "/" + shift, "KeyDown 40/0", "keyPressed " + down + "/0"}));
    // Releases are reported even for Delete, whose press was stopped. Delete is let go while Shift
    // is still held and so carries the modifier; Shift's own release comes without it.
    EXPECT_EQ(released, (Lines{del + "/" + shift, shiftKey + "/0", down + "/0"}));
}

// ---- mouse ----------------------------------------------------------------

TEST_F(GridFixture, MouseDownReportsButtonShiftAndTwips)
{
    Grid& grid = makeGrid(cid::file_transfer_page::kGrid);
    // The handler overwrites these on every press, so the checks at the end see the second click,
    // which is at the same place.
    float x = -1, y = -1;
    QObject::connect(&grid, &Grid::MouseDown, [&](int, int, float fx, float fy) {
        x = fx;
        y = fy;
    });
    GridEvents events(grid);
    const QPoint pos = cellCenter(grid, 5, 1);
    click(grid, pos);
    click(grid, pos, Qt::ShiftModifier | Qt::ControlModifier, Qt::RightButton);
    // The first number is the button, 1 for left and 2 for right. The second holds the shift bits:
    // Shift 1 and Ctrl 2 together make 3.
    EXPECT_EQ(events.only("MouseDown"), (Lines{"MouseDown 1/0", "MouseDown 2/3"}));
    // cellCenter counts from the viewport while the event counts from the grid's own corner, so
    // the frame around the viewport has to be added.
    const QPoint inGrid = grid.viewport()->mapTo(&grid, pos);
    // A twip is 1/1440 inch. At 96 dots per inch a pixel is 15 twips, so x = 100 pixels becomes
    // 1500. The tolerance of 0.5 allows for rounding in the float but not for being a pixel off.
    EXPECT_NEAR(x, inGrid.x() * 1440.0 / grid.logicalDpiX(), 0.5);
    EXPECT_NEAR(y, inGrid.y() * 1440.0 / grid.logicalDpiY(), 0.5);
}

TEST_F(GridFixture, MousePressedGivesTheQtButtonAndThePixelPosition)
{
    Grid& grid = makeGrid(cid::file_transfer_page::kGrid);
    std::vector<std::pair<Qt::MouseButton, QPoint>> seen;
    QObject::connect(&grid, &Grid::mousePressed,
                     [&](Qt::MouseButton button, QPoint position) { seen.emplace_back(button, position); });
    const QPoint pos = cellCenter(grid, 5, 1);
    click(grid, pos);
    click(grid, pos, Qt::ShiftModifier, Qt::RightButton);
    const QPoint inGrid = grid.viewport()->mapTo(&grid, pos);
    ASSERT_EQ(seen.size(), 2u);
    // The position is in whole pixels of the grid, so it can be compared exactly. The Shift held
    // during the second click changes nothing here.
    EXPECT_EQ(seen[0], std::make_pair(Qt::LeftButton, inGrid));
    EXPECT_EQ(seen[1], std::make_pair(Qt::RightButton, inGrid));
}

TEST_F(GridFixture, RightButtonLeavesTheCursorAlone)
{
    Grid& grid = makeGrid(cid::file_transfer_page::kGrid);
    // A cell away from the clicked one in both row and column, so that a move in either direction
    // would be noticed.
    grid.SelectCell(2, 0);
    click(grid, cellCenter(grid, 7, 1), {}, Qt::RightButton);
    EXPECT_EQ(grid.CursorRow(), 2);
    EXPECT_EQ(grid.CursorColumn(), 0);
}

struct DoubleClickCase {
    const char* name;
    // The row to double click, which MouseRow has to give back.
    int row;
    Qt::MouseButton button;
};

class DoubleClick : public GridFixture, public ::testing::WithParamInterface<DoubleClickCase> {};

TEST_P(DoubleClick, RaisesDblClickWithMouseRowUnderThePointer)
{
    const DoubleClickCase& c = GetParam();
    Grid& grid = makeGrid(cid::file_transfer_page::kGrid);
    // -2 is neither a row nor the -1 that MouseRow gives for no row, so an event that does not
    // come cannot pass.
    int rowInEvent = -2;
    // MouseRow is read inside the handler, since that is when a handler needs the row under the
    // pointer.
    QObject::connect(&grid, &Grid::DblClick, [&] { rowInEvent = grid.MouseRow(); });
    doubleClick(grid, cellCenter(grid, c.row, 1), c.button);
    EXPECT_EQ(rowInEvent, c.row);
}

// The header row and the right button raise the event too, so a handler has to look at MouseRow
// itself before it treats the row as data.
INSTANTIATE_TEST_SUITE_P(Rows, DoubleClick,
                         ::testing::Values(DoubleClickCase{"DataRow", 6, Qt::LeftButton},
                                           DoubleClickCase{"HeaderRow", 0, Qt::LeftButton},
                                           DoubleClickCase{"RightButton", 3, Qt::RightButton}),
                         CaseName{});

TEST_F(GridFixture, MouseRowIsMinusOneBelowTheLastRow)
{
    Grid& grid = makeGrid(cid::server_page::kGrid); // five rows leave room below
    const QRect last = grid.visualRect(grid.model()->index(4, 1));
    // The click has to land ten pixels below the last row and still inside the viewport, or it
    // would test nothing.
    ASSERT_LT(last.bottom() + 10, grid.viewport()->height());
    click(grid, {last.center().x(), last.bottom() + 10});
    EXPECT_EQ(grid.MouseRow(), -1);
    EXPECT_EQ(grid.CursorRow(), 1); // nothing to select there
}

TEST_F(GridFixture, DoubleClickOnARefusedCellStillRaisesDblClickAfterBeforeCellEdit)
{
    // The transfer pages refuse edits outside the check box column and open
    // their entry dialog on the double click.
    Grid& grid = makeGrid(cid::file_transfer_page::kGrid);
    grid.SetEditMode(Grid::kEditModeEdit);
    GridEvents events(grid);
    // Refuses each edit, so the double click has no editor to open.
    events.onBefore = [](int, int, bool& cancel) { cancel = true; };
    doubleClick(grid, cellCenter(grid, 3, 1));
    EXPECT_FALSE(grid.IsEditing());
    // Keeps just the two kinds of lines whose order matters, since mouse and cursor events are
    // logged between them.
    Lines order;
    for (const auto& line : events.log)
        if (line.rfind("Before", 0) == 0 || line == "DblClick") order.push_back(line);
    // The refusal is asked for once although a double click has two presses, and the double click
    // is reported after it, when a handler can open a dialog without an editor in the way.
    EXPECT_EQ(order, (Lines{"Before 3,1", "DblClick"}));
}

} // namespace
} // namespace wexftp::ui::test
