// The server grid swallows Enter with Ctrl or Shift; Enter alone works.
#include "grid_test_support.h"
#include "ui/grid/ftp_server_grid.h"
#include "ui/grid/grid_keys.h"
#include "ui/grid/grid_layouts.h"

namespace wexftp::ui::test {
namespace {

using Lines = std::vector<std::string>;

// One combination of held modifiers for the parameterized tests. The name only labels the case;
// the modifiers are passed with each key event.
struct HeldCase {
    const char* name;
    Qt::KeyboardModifiers modifiers;
};

class ServerGridEnter : public GridFixture, public ::testing::WithParamInterface<HeldCase> {};

TEST_P(ServerGridEnter, WithCtrlOrShiftDoesNothingWhileEditing)
{
    CFtpServerGrid& grid = makeGrid<CFtpServerGrid>(cid::server_page::kGrid);
    grid.SelectCell(1, 1);
    // Typing opens the editor and leaves the text there, so the cell stays empty until the edit is
    // ended.
    type("ftp.example");
    GridEvents events(grid);
    key(Qt::Key_Return, GetParam().modifiers);
    // The keypad's Enter is a key code of its own in Qt and carries KeypadModifier, so a filter
    // that knows only Key_Return would let it through.
    key(Qt::Key_Enter, GetParam().modifiers | Qt::KeypadModifier);
    ASSERT_TRUE(grid.IsEditing());
    EXPECT_EQ(grid.Editor()->text(), QStringLiteral("ftp.example"));
    EXPECT_EQ(grid.CellText(1, 1), "");
    EXPECT_TRUE(events.edits().empty());

    // The same edit then ends on a bare Return. This shows that the held modifier alone stopped
    // the commit, and that Validate comes before After.
    key(Qt::Key_Return);
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_EQ(grid.CellText(1, 1), "ftp.example");
    EXPECT_EQ(events.edits(), (Lines{"Validate 1,1", "After 1,1"}));
}

TEST_P(ServerGridEnter, WithCtrlOrShiftNeverReachesTheGrid)
{
    CFtpServerGrid& grid = makeGrid<CFtpServerGrid>(cid::server_page::kGrid);
    GridEvents events(grid);
    // A logged key reads "KeyDown code/shift". Leaving the shift digit off the prefix catches the
    // event whatever modifiers it reports.
    const std::string enterDown = "KeyDown " + std::to_string(kVkReturn) + "/";
    QTest::keyPress(&grid, Qt::Key_Return, GetParam().modifiers);
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_TRUE(events.only(enterDown).empty());

    // Counter-check: without modifiers the same press is logged once with shift state 0 and opens
    // the editor, so the empty log above is not a recorder that hears nothing.
    QTest::keyPress(&grid, Qt::Key_Return);
    EXPECT_EQ(events.only(enterDown), Lines{enterDown + "0"});
    EXPECT_TRUE(grid.IsEditing());
}

INSTANTIATE_TEST_SUITE_P(Held, ServerGridEnter,
                         ::testing::Values(HeldCase{"Ctrl", Qt::ControlModifier},
                                           HeldCase{"Shift", Qt::ShiftModifier},
                                           HeldCase{"CtrlShift", Qt::ControlModifier | Qt::ShiftModifier}),
                         CaseName{});

TEST_F(GridFixture, PlainGridEndsTheEditOnCtrlEnter)
{
    // What the server grid's filter keeps from happening.
    CVSFlexGrid& grid = makeGrid(cid::server_page::kGrid);
    grid.SelectCell(1, 1);
    type("a");
    key(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_EQ(grid.CellText(1, 1), "a");
}

TEST_F(GridFixture, ServerGridPassesEveryOtherKey)
{
    CFtpServerGrid& grid = makeGrid<CFtpServerGrid>(cid::server_page::kGrid);
    GridEvents events(grid);
    key(Qt::Key_Delete);
    // The digit after the slash is the modifier state: 1 for Shift, 2 for Ctrl. Down with Shift
    // therefore logs "40/1" and F2 with Ctrl logs "113/2", which shows that the filter looks at
    // the key as well as the modifiers.
    key(Qt::Key_Down, Qt::ShiftModifier);
    key(Qt::Key_F2, Qt::ControlModifier);
    EXPECT_EQ(events.only("KeyDown 46/"), Lines{"KeyDown 46/0"});
    EXPECT_EQ(events.only("KeyDown 40/"), Lines{"KeyDown 40/1"});
    EXPECT_EQ(events.only("KeyDown 113/"), Lines{"KeyDown 113/2"});
    EXPECT_TRUE(grid.IsEditing());
}

} // namespace
} // namespace wexftp::ui::test
