// The server page inside the real settings window: leaving the page with an
// open edit, and the window's OK with half a server.
#include "server_page_fixture.h"

#include "ui/sheet/sheet_ftp_main.h"

#include <QTabBar>
#include <QTabWidget>

namespace wexftp::ui::test {
namespace {

using Page = CPageFtpBasic;

class ServerPageInSheet : public ServerPageTest {
protected:
    CSheetFtpMain& openSheet()
    {
        sheet = std::make_unique<CSheetFtpMain>(session, seams.seams);
        EXPECT_TRUE(sheet->initialize());
        sheet->show();
        sheet->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(sheet.get()));
        serverPage = dynamic_cast<CPageFtpBasic*>(sheet->page(0));
        EXPECT_NE(serverPage, nullptr);
        serverPage->grid()->setFocus();
        return *sheet;
    }
    CFtpServerGrid& sheetGrid() { return *serverPage->grid(); }
    void clickTab(int index)
    {
        QTabBar* bar = sheet->findChild<QTabWidget*>()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }

    std::unique_ptr<CSheetFtpMain> sheet;
    CPageFtpBasic* serverPage = nullptr;
};

TEST_F(ServerPageInSheet, RefusedEditKeepsTheUserOnThePageWithTheEditor)
{
    openSheet();
    sheetGrid().SelectCell(row(0), Page::kAddressColumn);
    type("127.0.0.1");
    seams.prompter.expect("无法使用如下的地址。\n0.0.0.0\n127.0.0.1\n224.0.0.0~255.255.255.255",
                          MsgAnswer::Ok, MsgIcon::Warning);
    clickTab(1);
    QApplication::processEvents();

    EXPECT_EQ(sheet->activePageIndex(), 0);
    ASSERT_TRUE(sheetGrid().IsEditing());
    EXPECT_EQ(sheetGrid().Editor()->text(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(address(server(record(), 0)), "");
}

TEST_F(ServerPageInSheet, AcceptedEditIsStoredWhenTheUserLeavesThePage)
{
    openSheet();
    sheetGrid().SelectCell(row(1), Page::kAddressColumn);
    type("10.2.3.4");
    clickTab(2);
    QApplication::processEvents();
    EXPECT_EQ(sheet->activePageIndex(), 2);
    EXPECT_FALSE(sheetGrid().IsEditing());
    EXPECT_EQ(address(server(record(), 1)), "10.2.3.4");
}

TEST_F(ServerPageInSheet, OkWithHalfAServerStaysOpenOnThePageWithTheCursorOnTheEmptyCell)
{
    setUserId(server(record(), 3), "someone");
    openSheet();
    sheet->activatePage(1);
    seams.prompter.expect("请输入地址。", MsgAnswer::Ok, MsgIcon::Warning);
    sheet->accept();
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->activePageIndex(), 0);
    EXPECT_EQ(sheetGrid().CursorRow(), row(3));
    EXPECT_EQ(sheetGrid().CursorColumn(), Page::kAddressColumn);
    EXPECT_EQ(QApplication::focusWidget(), serverPage->grid());
}

} // namespace
} // namespace wexftp::ui::test
