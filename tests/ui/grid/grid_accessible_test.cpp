// The grid as a screen reader or UI automation sees it, read through Qt's
// accessibility interfaces: headers, check cells, the hidden column, the
// cell button's action, the editor's name and the focus notices.
#include "grid_test_support.h"
#include "ui/grid/grid_accessible.h"
#include "ui/kit/qt_text.h"

#include <QAccessible>
#include <QLineEdit>
#include <stdexcept>

namespace wexftp::ui::test {
namespace {

using Grid = CVSFlexGrid;

// What the interfaces must give; a missing one fails the test there.
template <class T> T& need(T* interface)
{
    // Throwing works in helpers that return a value, where an ASSERT macro would not compile, and
    // ends the test before a null pointer is used.
    if (interface == nullptr) throw std::logic_error("missing accessible interface");
    return *interface;
}

// The helpers from here on go from the grid to its interface, then to the table, the cell and the
// cell's actions. As each step goes through need(), a failure shows up at the first link that is
// missing.
QAccessibleInterface* accessibleOf(Grid& grid) { return &need(QAccessible::queryAccessibleInterface(&grid)); }
QAccessibleTableInterface& tableOf(Grid& grid) { return need(accessibleOf(grid)->tableInterface()); }
// Row and column are the interface's numbers, not the grid's. Row 0 is the first data row, so it
// is grid row 1, and hidden columns are not counted.
QAccessibleInterface& cellAt(Grid& grid, int row, int column)
{
    return need(tableOf(grid).cellAt(row, column));
}
QAccessibleActionInterface& actionsOf(QAccessibleInterface& cell) { return need(cell.actionInterface()); }

// An entry grid as the entry pages fill it: check box, ID and server columns.
Grid& fillEntryGrid(Grid& grid)
{
    const char* headers[] = {"使能", "传输ID", "连接目的FTP服务器"};
    for (int column = 0; column < 3; ++column) grid.SetCellText(0, column, gbk(headers[column]));
    grid.SetColumnKind(0, GridColumnKind::CheckBox);
    // IDs start at 0 while data rows start at 1, so grid row 1 reads "0". The interface's row
    // number therefore equals the ID in that row.
    for (int row = 1; row < grid.RowCount(); ++row) grid.SetCellText(row, 1, std::to_string(row - 1));
    // The names of the check cells take the heading and text of this column, so without it a row
    // could not be told from the next by name.
    grid.setRowLabelColumn(1);
    grid.SetEditMode(GridEditMode::Edit);
    return grid;
}

TEST_F(GridFixture, ColumnHeadersAreTheTextsOfRowZero)
{
    Grid& grid = fillEntryGrid(makeGrid(cid::file_transfer_page::kGrid));
    EXPECT_EQ(accessibleOf(grid)->role(), QAccessible::Table);
    QAccessibleTableInterface& t = tableOf(grid);
    EXPECT_EQ(t.rowCount(), 10); // the data rows
    EXPECT_EQ(t.columnCount(), 3);
    const QString expected[] = {QStringLiteral("使能"), QStringLiteral("传输ID"),
                                QStringLiteral("连接目的FTP服务器")};
    for (int column = 0; column < 3; ++column) {
        SCOPED_TRACE(column);
        EXPECT_EQ(t.columnDescription(column), expected[column]);
        // Asked of a cell in the first data row, since a reader finds the heading from the cell it
        // stands on.
        const QList<QAccessibleInterface*> headers =
            need(cellAt(grid, 0, column).tableCellInterface()).columnHeaderCells();
        ASSERT_EQ(headers.size(), 1);
        EXPECT_EQ(need(headers[0]).role(), QAccessible::ColumnHeader);
        EXPECT_EQ(need(headers[0]).text(QAccessible::Name), expected[column]);
        // The model's own header, which the grid keeps hidden, says the same.
        EXPECT_EQ(grid.model()->headerData(column, Qt::Horizontal).toString(), expected[column]);
    }
    // Interface row 3 is grid row 4, whose label column holds the ID "3".
    EXPECT_EQ(t.rowDescription(3), QStringLiteral("3"));
}

TEST_F(GridFixture, TheGridIsNamedAsItsWidget)
{
    Grid& grid = makeGrid(cid::server_page::kGrid);
    grid.setAccessibleName(QStringLiteral("FTP 服务器设定"));
    EXPECT_EQ(accessibleOf(grid)->text(QAccessible::Name), QStringLiteral("FTP 服务器设定"));
}

TEST_F(GridFixture, CheckCellsAreCheckableAndNamedAfterTheirRow)
{
    Grid& grid = fillEntryGrid(makeGrid(cid::file_transfer_page::kGrid));
    // Grid row 2 is interface row 1, so the case with ID 1 below is the checked one.
    grid.SetRangeChecked(GridRange::cell(2, 0), true);
    const struct {
        int row;
        const char* name;
        bool checked;
    } cases[] = {{0, "传输ID 0 使能", false}, {1, "传输ID 1 使能", true}, {9, "传输ID 9 使能", false}};
    // The expected name is the label column's heading, the row's ID and the check column's
    // heading, joined with spaces. The first, second and last data rows are tried, so a shift by
    // one row would show.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QAccessibleInterface& cell = cellAt(grid, c.row, 0);
        EXPECT_EQ(cell.text(QAccessible::Name), QString::fromUtf8(c.name));
        EXPECT_TRUE(cell.state().checkable);
        EXPECT_EQ(bool(cell.state().checked), c.checked);
        // value(0) gives an empty string for an empty list, so a cell without actions fails the
        // comparison instead of stopping the program.
        EXPECT_EQ(actionsOf(cell).actionNames().value(0), QAccessibleActionInterface::toggleAction());
    }
    // A text cell is no check box and reads its text.
    EXPECT_FALSE(cellAt(grid, 0, 1).state().checkable);
    // Interface row 4 is grid row 5, which holds the ID "4".
    EXPECT_EQ(cellAt(grid, 4, 1).text(QAccessible::Name), QStringLiteral("4"));
}

TEST_F(GridFixture, EachSpaceClickAndToggleActionTogglesOnce)
{
    Grid& grid = fillEntryGrid(makeGrid(cid::file_transfer_page::kGrid));
    GridEvents events(grid);
    // The space key acts on the cell under the cursor, so the cursor must be on the cell that the
    // other two ways name directly.
    grid.SelectCell(3, 0);
    // Interface row 2 is grid row 3, the same cell as in the SelectCell call above. It is fetched
    // once and kept, so the loop also shows that a held interface follows later changes.
    QAccessibleInterface& cell = cellAt(grid, 2, 0);
    // Three ways to toggle one cell: the keyboard, the mouse and the accessibility action.
    const std::function<void()> toggles[] = {
        [] { key(Qt::Key_Space); },
        [&] { click(grid, cellCenter(grid, 3, 0)); },
        [&] { actionsOf(cell).doAction(QAccessibleActionInterface::toggleAction()); },
    };
    bool checked = false;
    for (const auto& toggle : toggles) {
        // Cleared on each pass so that the event check below counts what this one toggle raised.
        events.log.clear();
        toggle();
        // Starting from unchecked, the three passes expect checked, unchecked and checked.
        checked = !checked;
        EXPECT_EQ(bool(cell.state().checked), checked);
        EXPECT_EQ(grid.CellCheck(3, 0), checked ? GridCheck::Checked : GridCheck::Unchecked);
        // Exactly one event is expected. A cell toggled twice would end in its old state and log
        // two.
        EXPECT_EQ(events.only("After"), std::vector<std::string>{"After 3,0"});
    }
    // The model flags the check cells as checkable; the grid stays the one that toggles.
    EXPECT_TRUE(grid.model()->flags(grid.model()->index(3, 0)) & Qt::ItemIsUserCheckable);
    // Column 1 holds the IDs, so its cells must not carry the flag.
    EXPECT_FALSE(grid.model()->flags(grid.model()->index(3, 1)) & Qt::ItemIsUserCheckable);
}

TEST_F(GridFixture, ARefusedToggleLeavesTheStateAsItWas)
{
    Grid& grid = fillEntryGrid(makeGrid(cid::file_transfer_page::kGrid));
    GridEvents events(grid);
    // Setting cancel in the event raised before the change is how a handler refuses it; the
    // accessibility action has to respect that just as a click does.
    events.onBefore = [](int, int, bool& cancel) { cancel = true; };
    actionsOf(cellAt(grid, 0, 0)).doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_FALSE(cellAt(grid, 0, 0).state().checked);
    EXPECT_TRUE(events.only("After").empty());
}

TEST_F(GridFixture, TheHiddenColumnIsNotExposed)
{
    Grid& grid = makeGrid(cid::server_page::kGrid); // column 2 (root directory) has no width
    // The rest of the test means nothing if the column is visible, so it stops here in that case.
    ASSERT_TRUE(grid.isColumnHidden(2));
    const char* headers[] = {"编号", "地址※", "根目录", "用户ID※", "密码", "详细设定"};
    for (int column = 0; column < 6; ++column) grid.SetCellText(0, column, gbk(headers[column]));
    // A recognisable text in the hidden column, so that the search through the children below can
    // tell if it leaks out.
    grid.SetCellText(1, 2, "/hidden/root");
    QAccessibleInterface* table = accessibleOf(grid);
    QAccessibleTableInterface& t = tableOf(grid);
    // Six grid columns less the hidden one.
    EXPECT_EQ(t.columnCount(), 5);
    QStringList descriptions;
    for (int column = 0; column < t.columnCount(); ++column) descriptions << t.columnDescription(column);
    EXPECT_EQ(descriptions,
              (QStringList{QStringLiteral("编号"), QStringLiteral("地址※"), QStringLiteral("用户ID※"),
                           QStringLiteral("密码"), QStringLiteral("详细设定")}));
    ASSERT_EQ(table->childCount(), 5 * 5); // a header line and four rows of the shown columns
    for (int i = 0; i < table->childCount(); ++i) {
        QAccessibleInterface& child = need(table->child(i));
        EXPECT_NE(child.text(QAccessible::Name), QStringLiteral("/hidden/root")) << i;
        EXPECT_NE(child.text(QAccessible::Name), QStringLiteral("根目录")) << i;
        // Number to child and child to number must agree, or a reader told about one cell would
        // speak another.
        EXPECT_EQ(table->indexOfChild(&child), i);
        EXPECT_EQ(child.parent(), table);
    }
    // Column 0 holds the row numbers: the rows' headers.
    EXPECT_EQ(cellAt(grid, 1, 0).role(), QAccessible::RowHeader);
    const QList<QAccessibleInterface*> rowHeaders =
        need(cellAt(grid, 1, 2).tableCellInterface()).rowHeaderCells();
    ASSERT_EQ(rowHeaders.size(), 1);
    // Comparing addresses is meant: the header has to be the very interface the table gives for
    // that cell, not a second one with the same text.
    EXPECT_EQ(rowHeaders[0], &cellAt(grid, 1, 0));
    // A cell in the hidden column has no child number, and -1 says so.
    EXPECT_EQ(gridAccessibleChild(grid, 1, 2), -1);
}

TEST_F(GridFixture, TheCellButtonIsThePressActionOfItsCell)
{
    Grid& grid = makeGrid(cid::server_page::kGrid);
    GridEvents events(grid);
    grid.SetColumnButtonList(5, "...");
    // The range reads top, left, bottom, right, so rows 1 to 4 of column 5 get the text.
    grid.SetRangeText({1, 5, 4, 5}, gbk("(设定)"));
    QAccessibleInterface& cell = cellAt(grid, 2, 4); // shown column 4 is grid column 5
    EXPECT_EQ(cell.text(QAccessible::Name), QStringLiteral("(设定)"));
    EXPECT_EQ(cell.text(QAccessible::Description), loadQString(sid::kCellButtonDescription));
    QAccessibleActionInterface& actions = actionsOf(cell);
    EXPECT_EQ(actions.actionNames().value(0), QAccessibleActionInterface::pressAction());
    EXPECT_EQ(actions.localizedActionDescription(QAccessibleActionInterface::pressAction()),
              loadQString(sid::kCellButtonDescription));
    actions.doAction(QAccessibleActionInterface::pressAction());
    // Interface cell 2,4 is grid cell 3,5: one row more for the header and one column more for the
    // hidden column 2. The event speaks in grid numbers.
    EXPECT_EQ(events.only("Button"), std::vector<std::string>{"Button 3,5"});
    // Pressing also brings the cursor to the cell, as a handler may look there to see which row
    // was meant.
    EXPECT_EQ(grid.CursorRow(), 3);
    EXPECT_EQ(grid.CursorColumn(), 5);
    // A text cell has no press action, only the focus.
    EXPECT_EQ(actionsOf(cellAt(grid, 2, 1)).actionNames(),
              QStringList{QAccessibleActionInterface::setFocusAction()});
}

TEST_F(GridFixture, TheEditorIsNamedAfterItsColumn)
{
    Grid& grid = makeGrid(cid::server_page::kGrid);
    grid.SetCellText(0, 3, gbk("用户ID※"));
    grid.SelectCell(1, 3);
    // F2 opens the editor on the cell the cursor was just put on.
    key(Qt::Key_F2);
    ASSERT_NE(grid.Editor(), nullptr);
    EXPECT_EQ(need(QAccessible::queryAccessibleInterface(grid.Editor())).text(QAccessible::Name),
              QStringLiteral("用户ID※"));
}

// The focus and selection notices carry gridAccessibleChild's numbers (Qt
// sends none without a screen reader, so the numbers are checked here).
TEST_F(GridFixture, NoticeNumbersNameTheCellTheInterfaceHasThere)
{
    Grid& grid = makeGrid(cid::server_page::kGrid);
    QAccessibleInterface* table = accessibleOf(grid);
    // Starts at 1 because row 0 is the header line.
    for (int row = 1; row < grid.RowCount(); ++row) {
        // Column 2 is left out as it is hidden and has no child number.
        for (const int column : {0, 1, 3, 5}) {
            SCOPED_TRACE(std::to_string(row) + "," + std::to_string(column));
            const int child = gridAccessibleChild(grid, row, column);
            ASSERT_GE(child, 0);
            // Turns grid numbers into interface numbers. The row drops by one for the header; the
            // column stays below the hidden column 2 and drops by one after it, so grid column 3
            // becomes 2 and 5 becomes 4.
            EXPECT_EQ(table->child(child), &cellAt(grid, row - 1, column < 2 ? column : column - 1));
        }
    }
    grid.SelectCell(2, 3);
    // The focused child has to follow the grid's cursor and be the same object that the notices'
    // number leads to.
    EXPECT_EQ(table->focusChild(), table->child(gridAccessibleChild(grid, 2, 3)));
    EXPECT_TRUE(need(table->focusChild()).state().focused);
}

} // namespace
} // namespace wexftp::ui::test
