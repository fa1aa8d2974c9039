// The server page's check before the window accepts it, its deactivation,
// and the detail dialog it opens from a row's button.
#include "server_page_fixture.h"

#include "support/rule_records.h"

#include "ui/kit/templates/control_lookup.h"
#include "ui/server/dlg_ftp_server_detail_setting.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace wexftp::ui::test {
namespace {

using Page = CPageFtpBasic;
using Dialog = CDlgFtpServerDetailSetting;

// A server with only an address or only a user ID has to stop the page's check with a message, and
// the cursor has to land in the empty cell. The tests fill the unit record, open the page, call
// CheckInput() and look at the message, the page switch and the grid's cursor. Further tests cover
// leaving the page, which reduces the selection to the current cell, and the detail dialog, which
// is started from the grid and closed through the modal seam.
struct HalfFilled {
    const char* name;
    const char* address;
    const char* userId;
    const char* message;
    int column; // where the cursor lands
};

class CompletenessCheck : public ServerPageTest, public ::testing::WithParamInterface<HalfFilled> {};

TEST_P(CompletenessCheck, NamesTheMissingFieldShowsThePageAndPutsTheCursorThere)
{
    const HalfFilled& c = GetParam();
    wexftp::testing::configure(record(), 0, "/");
    setAddress(server(record(), 2), c.address);
    setUserId(server(record(), 2), c.userId);
    open();
    seams.prompter.expect(c.message, MsgAnswer::Ok, MsgIcon::Warning);

    EXPECT_FALSE(page->CheckInput());
    EXPECT_EQ(navigator.switches, (std::vector<std::pair<int, int>>{{0, cid::server_page::kGrid}}));
    EXPECT_EQ(grid().CursorRow(), row(2));
    EXPECT_EQ(grid().CursorColumn(), c.column);
}

INSTANTIATE_TEST_SUITE_P(Fields, CompletenessCheck,
                         ::testing::Values(HalfFilled{"UserIdMissing", "10.0.0.9", "", "请输入用户ID。", 3},
                                           HalfFilled{"AddressMissing", "", "user", "请输入地址。", 1}),
                         CaseName{});

TEST_F(ServerPageTest, CheckPassesForWholeOrEmptyServersAndOnADisabledPage)
{
    wexftp::testing::configure(record(), 1, "/");
    open();
    EXPECT_TRUE(page->CheckInput());
    // Server 3 is now half filled and would be refused on an enabled page; the check has to pass
    // only because the page is switched off next.
    setUserId(server(record(), 3), "only");
    const bool off = false;
    page->SetFunctionEnabled(&off, true);
    EXPECT_TRUE(page->CheckInput());
    EXPECT_TRUE(seams.prompter.boxes().empty());
    EXPECT_TRUE(navigator.switches.empty());
}

TEST_F(ServerPageTest, TypedHalfServerIsRefusedByTheCheck)
{
    open();
    typeInto(1, Page::kAddressColumn, "ftp.example.com");
    // Return ends the edit, so the address is in the record when the check runs.
    key(Qt::Key_Return);
    seams.prompter.expect("请输入用户ID。", MsgAnswer::Ok, MsgIcon::Warning);
    EXPECT_FALSE(page->CheckInput());
    EXPECT_EQ(grid().CursorRow(), row(1));
    EXPECT_EQ(grid().CursorColumn(), Page::kUserIdColumn);
}

TEST_F(ServerPageTest, DeactivationReselectsTheCurrentCell)
{
    open();
    grid().SelectCell(row(1), Page::kAddressColumn);
    // Selecting through the model leaves the current cell at row 1 while the selection grows to
    // row 3. Deactivation has to shrink it to that one cell, not to the last one selected.
    grid().selectionModel()->select(QItemSelection(grid().model()->index(row(1), Page::kAddressColumn),
                                                   grid().model()->index(row(3), Page::kPasswordColumn)),
                                    QItemSelectionModel::ClearAndSelect);
    EXPECT_TRUE(page->OnKillActive());
    int top = 0, left = 0, bottom = 0, right = 0;
    grid().GetSelection(top, left, bottom, right);
    EXPECT_EQ(std::vector<int>({top, left, bottom, right}),
              std::vector<int>({row(1), Page::kAddressColumn, row(1), Page::kAddressColumn}));
}

TEST_F(ServerPageTest, DetailButtonOpensTheDialogOfThatServerAndOkRefreshesTheDetail)
{
    open();
    grid().SelectCell(row(3), Page::kDetailColumn);
    auto handle = seams.modal.expectDialog<Dialog>([](Dialog& dialog) {
        EXPECT_EQ(dialog.server(), 3);
        EXPECT_FALSE(dialog.readOnly());
        auto* port = control<QLineEdit>(&dialog, cid::server_detail_dialog::kPortEdit);
        port->setText(QStringLiteral("990"));
        control<QPushButton>(&dialog, cid::server_detail_dialog::kOk)->click();
    });
    const QRect button = grid().CellButtonRect(row(3), Page::kDetailColumn);
    ASSERT_FALSE(button.isEmpty());
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, button.center());

    EXPECT_TRUE(handle.accepted());
    EXPECT_EQ(handle.title(), QStringLiteral("FTP服务器详细设定(单元№5 服务器№3)"));
    EXPECT_EQ(server(record(), 3).portNumber, 990);
    auto* detail = control<QPlainTextEdit>(page.get(), cid::server_page::kDetailText);
    EXPECT_TRUE(detail->toPlainText().endsWith(QStringLiteral("端口号: 990\n")));
}

TEST_F(ServerPageTest, DetailDialogOfAReadOnlyPageStoresNothing)
{
    open(true);
    const FtpClientUnitParam before = record();
    grid().SelectCell(row(0), Page::kDetailColumn);
    auto handle = seams.modal.expectDialog<Dialog>([](Dialog& dialog) {
        EXPECT_TRUE(dialog.readOnly());
        control<QLineEdit>(&dialog, cid::server_detail_dialog::kPortEdit)->setText(QStringLiteral("990"));
        QTest::keyClick(&dialog, Qt::Key_Return);
        if (dialog.isVisible()) control<QPushButton>(&dialog, cid::server_detail_dialog::kCancel)->click();
    });
    key(Qt::Key_Return);
    EXPECT_FALSE(handle.accepted());
    EXPECT_TRUE(sameBytes(record(), before));
}

} // namespace
} // namespace wexftp::ui::test
