// Editing in place: how an edit starts, is validated, stored or dropped.
#include "grid_test_support.h"
#include "ui/grid/grid_layouts.h"

#include <QInputMethodEvent>

namespace wexftp::ui::test {
namespace {

using Grid = CVSFlexGrid;
using Lines = std::vector<std::string>;

// The user actions that can open an editor on a cell.
enum class Start { F2, Enter, Typing, DoubleClick };

struct StartCase {
    const char* name;
    Start start;
    const char* editorTextAfterStart; // with the cell holding "old"
};

// Runs the whole life of an edit once for each way of starting it, since all of them must end in
// the same events and the same stored text.
class EditStart : public GridFixture, public ::testing::WithParamInterface<StartCase> {
protected:
    // The key cases act on the current cell and need the grid to have the focus. The double click
    // aims at (2, 3), so the test has to work on that very cell.
    void begin(Grid& grid, Start how)
    {
        switch (how) {
        case Start::F2:
            key(Qt::Key_F2);
            break;
        case Start::Enter:
            key(Qt::Key_Return);
            break;
        case Start::Typing:
            type("n");
            break;
        case Start::DoubleClick:
            doubleClick(grid, cellCenter(grid, 2, 3));
            break;
        }
    }
};

TEST_P(EditStart, OpensAnEditorThatEnterStoresIntoTheCell)
{
    const StartCase& c = GetParam();
    Grid& grid = makeGrid(cid::server_page::kGrid);
    grid.SetCellText(2, 3, "old");
    grid.SelectCell(2, 3);
    GridEvents events(grid);
    std::string seenInValidate;
    // Reads the text while the editor is still open, which shows that validation sees what was
    // typed before the cell receives it.
    events.onValidate = [&](int, int, bool&) { seenInValidate = grid.EditorText(); };

    begin(grid, c.start);
    ASSERT_TRUE(grid.IsEditing());
    EXPECT_EQ(grid.EditorText(), c.editorTextAfterStart);
    // The focus has to be in the editor, or the characters typed next would go to the grid.
    EXPECT_EQ(QApplication::focusWidget(), grid.Editor());
    type("ew");
    key(Qt::Key_Return);

    EXPECT_FALSE(grid.IsEditing());
    // After a start by typing, "ew" follows the n and gives "new". In the other cases "old" is
    // selected and is replaced by "ew".
    const std::string expected = std::string(c.editorTextAfterStart) == "n" ? "new" : "ew";
    EXPECT_EQ(seenInValidate, expected);
    EXPECT_EQ(grid.CellText(2, 3), expected);
    EXPECT_EQ(events.edits(), (Lines{"Before 2,3", "EditorCreated 2,3", "Validate 2,3", "After 2,3"}));
    // The grid gets the focus back, so the next key works on cells again.
    EXPECT_EQ(QApplication::focusWidget(), &grid);
}

// F2, Enter and a double click start with the cell's text selected, so typing
// replaces it; a typed character starts the editor with that character.
INSTANTIATE_TEST_SUITE_P(Starts, EditStart,
                         ::testing::Values(StartCase{"F2", Start::F2, "old"},
                                           StartCase{"Enter", Start::Enter, "old"},
                                           StartCase{"Typing", Start::Typing, "n"},
                                           StartCase{"DoubleClick", Start::DoubleClick, "old"}),
                         CaseName{});

TEST_F(GridFixture, BeforeCellEditCancelOpensNoEditor)
{
    Grid& grid = makeGrid(cid::server_page::kGrid);
    grid.SelectCell(1, 1);
    GridEvents events(grid);
    // With no editor open, every further character is a fresh attempt to start one and asks again,
    // which is why three typed letters raise three Before events.
    events.onBefore = [](int, int, bool& cancel) { cancel = true; };
    key(Qt::Key_F2);
    type("abc");
    doubleClick(grid, cellCenter(grid, 1, 1));
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_EQ(events.only("EditorCreated").size(), 0u);
    EXPECT_EQ(events.only("Before").size(), 5u); // F2, three characters, double click
    EXPECT_EQ(grid.CellText(1, 1), "");
}

TEST_F(GridFixture, RefusedValidationKeepsTheEditorWithTheTypedText)
{
    Grid& grid = makeGrid(cid::server_page::kGrid);
    grid.SetCellText(1, 1, "keep");
    grid.SelectCell(1, 1);
    GridEvents events(grid);
    bool refuse = true;
    // Captures refuse by reference, so changing the variable later lets the second Enter through
    // without a new handler.
    events.onValidate = [&](int, int, bool& cancel) { cancel = refuse; };
    type("bad");
    key(Qt::Key_Return);

    ASSERT_TRUE(grid.IsEditing());
    EXPECT_EQ(grid.Editor()->text(), QStringLiteral("bad"));
    EXPECT_EQ(grid.CellText(1, 1), "keep");
    EXPECT_TRUE(events.only("After").empty());

    // The user corrects the text and tries again.
    type("!");
    // The "!" was added to "bad", so a refusal leaves the typed text unselected. The edit also
    // goes on as the same one: Validate comes twice, but Before and EditorCreated once.
    refuse = false;
    key(Qt::Key_Return);
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_EQ(grid.CellText(1, 1), "bad!");
    EXPECT_EQ(events.edits(),
              (Lines{"Before 1,1", "EditorCreated 1,1", "Validate 1,1", "Validate 1,1", "After 1,1"}));
}

TEST_F(GridFixture, RefusedValidationOnAClickElsewhereKeepsEditorAndCursor)
{
    Grid& grid = makeGrid(cid::server_page::kGrid);
    grid.SelectCell(1, 1);
    GridEvents events(grid);
    events.onValidate = [](int, int, bool& cancel) { cancel = true; };
    type("bad");
    // The click tries to leave the cell, which validates the edit. As that is refused, neither the
    // edit nor the cursor may move.
    click(grid, cellCenter(grid, 3, 4));
    QTest::qWait(10); // the editor takes the focus back once the click is over
    ASSERT_TRUE(grid.IsEditing());
    EXPECT_EQ(grid.Editor()->text(), QStringLiteral("bad"));
    EXPECT_EQ(grid.CursorRow(), 1);
    EXPECT_EQ(grid.CursorColumn(), 1);
    EXPECT_EQ(QApplication::focusWidget(), grid.Editor());
    // The click and the focus change it causes both try to end the edit, yet the handler, which
    // may show a message, must be asked once.
    EXPECT_EQ(events.only("Validate").size(), 1u); // one refusal, one message
    EXPECT_TRUE(events.only("After").empty());
}

TEST_F(GridFixture, ClickOnAnotherCellStoresTheEditAndMoves)
{
    Grid& grid = makeGrid(cid::server_page::kGrid);
    grid.SelectCell(1, 1);
    GridEvents events(grid);
    type("host");
    // The edit is stored into (1, 1) before the cursor moves. A single click opens no editor on
    // the new cell, so no events for (3, 4) follow.
    click(grid, cellCenter(grid, 3, 4));
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_EQ(grid.CellText(1, 1), "host");
    EXPECT_EQ(grid.CursorRow(), 3);
    EXPECT_EQ(events.edits(), (Lines{"Before 1,1", "EditorCreated 1,1", "Validate 1,1", "After 1,1"}));
}

TEST_F(GridFixture, ValidationCanReplaceTheStoredText)
{
    // As the password column stores a mask of what was typed.
    Grid& grid = makeGrid(cid::server_page::kGrid);
    grid.SelectCell(1, 4);
    GridEvents events(grid);
    std::string typed;
    // The editor's text is read for storing after this handler has run, so what the handler puts
    // there goes into the cell: "secret" becomes six asterisks.
    events.onValidate = [&](int, int, bool&) {
        typed = grid.EditorText();
        grid.SetEditorText(std::string(typed.size(), '*'));
    };
    type("secret");
    key(Qt::Key_Return);
    EXPECT_EQ(typed, "secret");
    EXPECT_EQ(grid.CellText(1, 4), "******");
}

TEST_F(GridFixture, EditorCreatedCanEmptyTheEditorBeforeTheFirstCharacter)
{
    Grid& grid = makeGrid(cid::server_page::kGrid);
    grid.SetCellText(1, 4, "****");
    grid.SelectCell(1, 4);
    GridEvents events(grid);
    // Runs when the editor already holds the cell's text but before the starting character is
    // entered. Emptying it here leaves "p" and not "****p".
    events.onEditorCreated = [&](int, int column, QWidget* editor) {
        // A failed assertion leaves just this handler, not the test, but the test is still marked
        // as failed.
        ASSERT_NE(qobject_cast<QLineEdit*>(editor), nullptr);
        EXPECT_EQ(grid.EditorText(), "****"); // the editor starts with the cell's text
        if (column == 4) grid.SetEditorText("");
    };
    type("p");
    EXPECT_EQ(grid.EditorText(), "p");
    key(Qt::Key_Escape);
    // A second edit creates its editor anew and calls the handler again, so F2 also starts empty
    // although the cell still holds its mask.
    key(Qt::Key_F2);
    EXPECT_EQ(grid.EditorText(), "");
}

TEST_F(GridFixture, EscapeDropsTheEditWithoutValidation)
{
    Grid& grid = makeGrid(cid::server_page::kGrid);
    grid.SetCellText(2, 1, "keep");
    grid.SelectCell(2, 1);
    GridEvents events(grid);
    type("changed");
    key(Qt::Key_Escape);
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_EQ(grid.CellText(2, 1), "keep");
    // Neither Validate nor After follows, so a page gets no event when an edit is dropped.
    EXPECT_EQ(events.edits(), (Lines{"Before 2,1", "EditorCreated 2,1"}));
    EXPECT_EQ(QApplication::focusWidget(), &grid);
}

TEST_F(GridFixture, EditModeNoneStopsAnOpenEditAndAllNewOnes)
{
    Grid& grid = makeGrid(cid::server_page::kGrid);
    grid.SetCellText(1, 3, "user");
    grid.SelectCell(1, 3);
    GridEvents events(grid);
    type("x");
    ASSERT_TRUE(grid.IsEditing());
    // Switching editing off drops the open edit as Escape does: the typed x is lost and the cell
    // keeps "user".
    grid.SetEditMode(Grid::kEditModeNone);
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_EQ(grid.CellText(1, 3), "user");

    key(Qt::Key_F2);
    type("y");
    doubleClick(grid, cellCenter(grid, 1, 3));
    EXPECT_FALSE(grid.IsEditing());
    // The later attempts raise no Before event, so the mode is checked ahead of the handlers.
    EXPECT_EQ(events.edits(), (Lines{"Before 1,3", "EditorCreated 1,3"}));

    grid.SetEditMode(Grid::kEditModeEdit);
    key(Qt::Key_F2);
    EXPECT_TRUE(grid.IsEditing());
}

TEST_F(GridFixture, TransferGridsEditOnlyOnceSwitchedOn)
{
    Grid& grid = makeGrid(cid::file_transfer_page::kGrid);
    grid.SelectCell(1, 2);
    // The first F2 does nothing because this layout starts with editing off, unlike the server
    // grid used in the other tests.
    key(Qt::Key_F2);
    EXPECT_FALSE(grid.IsEditing());
    grid.SetEditMode(Grid::kEditModeEdit);
    key(Qt::Key_F2);
    EXPECT_TRUE(grid.IsEditing());
}

TEST_F(GridFixture, FixedCellsAreNeverEdited)
{
    Grid& grid = makeGrid(cid::server_page::kGrid);
    GridEvents events(grid);
    doubleClick(grid, cellCenter(grid, 0, 1)); // header row
    doubleClick(grid, cellCenter(grid, 2, 0)); // header column
    EXPECT_FALSE(grid.IsEditing());
    // Fixed cells are turned down before the page is asked, so its handlers need no check for
    // header rows or columns.
    EXPECT_TRUE(events.only("Before").empty());
}

TEST_F(GridFixture, ProgramMovingTheCursorEndsTheEditFirst)
{
    // As a page re-selecting its current cell when it is left.
    Grid& grid = makeGrid(cid::server_page::kGrid);
    grid.SelectCell(1, 1);
    GridEvents events(grid);
    type("x");
    // Selecting the cell that is already current still ends and stores the edit; it must not be
    // skipped as a move to the same place.
    grid.SelectCell(1, 1);
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_EQ(grid.CellText(1, 1), "x");
    type("y");
    grid.SelectCell(2, 3);
    EXPECT_EQ(grid.CellText(1, 1), "y");
    EXPECT_EQ(grid.CursorRow(), 2);
    EXPECT_EQ(events.only("After"), (Lines{"After 1,1", "After 1,1"}));
}

TEST_F(GridFixture, ProgramMoveAfterARefusedEditKeepsEditorAndCursor)
{
    Grid& grid = makeGrid(cid::server_page::kGrid);
    grid.SelectCell(1, 1);
    GridEvents events(grid);
    events.onValidate = [](int, int, bool& cancel) { cancel = true; };
    type("bad");
    // Each of the two calls first tries to end the edit. The handler refuses, so both moves are
    // given up and the cursor stays with its editor.
    grid.SelectCell(3, 4);
    grid.SetCursorColumn(3);
    ASSERT_TRUE(grid.IsEditing());
    EXPECT_EQ(grid.Editor()->text(), QStringLiteral("bad"));
    EXPECT_EQ(grid.CursorRow(), 1);
    EXPECT_EQ(grid.CursorColumn(), 1);
}

TEST_F(GridFixture, TextFromAnInputMethodStartsAnEdit)
{
    Grid& grid = makeGrid(cid::server_page::kGrid);
    grid.SelectCell(2, 1);
    // Preedit text alone opens no editor; the commit below does, and its text becomes the editor's
    // first content.
    QInputMethodEvent composing(QStringLiteral("gen"), {});
    QCoreApplication::sendEvent(&grid, &composing);
    EXPECT_FALSE(grid.IsEditing()); // still composing
    QInputMethodEvent committed;
    committed.setCommitString(QStringLiteral("根"));
    QCoreApplication::sendEvent(&grid, &committed);
    ASSERT_TRUE(grid.IsEditing());
    EXPECT_EQ(grid.EditorText(), gbk("根"));
    QInputMethodEvent more;
    more.setCommitString(QStringLiteral("目录"));
    // Sent to the grid although the editor is open, so the grid has to pass it on. The text is
    // added after 根 and does not start a new edit.
    QCoreApplication::sendEvent(&grid, &more);
    key(Qt::Key_Return);
    EXPECT_EQ(grid.CellText(2, 1), gbk("根目录"));
}

TEST_F(GridFixture, ChangingTheEditedCellsLookKeepsTheTypedText)
{
    Grid& grid = makeGrid(cid::server_page::kGrid);
    grid.SelectCell(1, 1);
    type("typed");
    // Both writes reach the cell underneath the editor. Changed cell data must not be loaded into
    // an open editor, or the user's typing would be overwritten.
    grid.SetRangeProperty(Grid::kSettingBackColor, 1, 1, 1, 1, 0xCCCCCC);
    grid.SetCellText(1, 1, "other");
    ASSERT_TRUE(grid.IsEditing());
    EXPECT_EQ(grid.Editor()->text(), QStringLiteral("typed"));
}

TEST_F(GridFixture, UpAndDownInTheEditorStoreAndMove)
{
    Grid& grid = makeGrid(cid::server_page::kGrid);
    grid.SelectCell(2, 1);
    type("a");
    // Down and Up finish the edit like Enter and then move by one row: "a" is stored in row 2, "b"
    // in row 3, and the cursor ends in row 2.
    key(Qt::Key_Down);
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_EQ(grid.CellText(2, 1), "a");
    EXPECT_EQ(grid.CursorRow(), 3);
    type("b");
    key(Qt::Key_Up);
    EXPECT_EQ(grid.CellText(3, 1), "b");
    EXPECT_EQ(grid.CursorRow(), 2);
}

TEST_F(GridFixture, EditorTextOutsideAnEditIsEmptyAndIgnored)
{
    Grid& grid = makeGrid(cid::server_page::kGrid);
    // With no editor open the text has nowhere to go and must not land in the current cell
    // instead.
    grid.SetEditorText("lost");
    EXPECT_EQ(grid.EditorText(), "");
    EXPECT_EQ(grid.CellText(1, 1), "");
}

TEST_F(GridFixture, EditingStoresCodePageTextByteForByte)
{
    Grid& grid = makeGrid(cid::server_page::kGrid);
    // The byte 0x80 does not form a GBK character with y, so re-encoding the shown text could not
    // be relied on to give the same bytes.
    const std::string odd = "x\x80y";
    grid.SetCellText(1, 1, odd);
    grid.SetCellText(2, 1, gbk("根"));
    grid.SelectCell(1, 1);
    key(Qt::Key_F2);
    // The editor hands out the cell's bytes for as long as its text is unchanged, so opening and
    // closing a cell does not alter it.
    EXPECT_EQ(grid.EditorText(), odd);
    key(Qt::Key_Return); // unchanged: the bytes stay as they were
    EXPECT_EQ(grid.CellText(1, 1), odd);

    grid.SelectCell(2, 1);
    key(Qt::Key_F2);
    // F2 selects the whole text. End removes the selection, so the typed characters are appended
    // and do not replace 根.
    key(Qt::Key_End);
    type(QStringLiteral("目录"));
    EXPECT_EQ(grid.EditorText(), gbk("根目录"));
    key(Qt::Key_Return);
    EXPECT_EQ(grid.CellText(2, 1), gbk("根目录"));
}

} // namespace
} // namespace wexftp::ui::test
