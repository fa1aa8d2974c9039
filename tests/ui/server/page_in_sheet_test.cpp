// The server page inside the real settings window: leaving the page with an
// open edit, the window's buttons pressed while a cell is being edited, and
// the window's OK with half a server.
#include "server_page_fixture.h"

#include "file/settings_file.h"
#include "ui/kit/control_lookup.h"
#include "ui/sheet/sheet_ftp_main.h"

#include <filesystem>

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

    // Presses a mnemonic where the user's keyboard is.
    static void alt(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k, Qt::AltModifier); }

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

TEST_F(ServerPageInSheet, SaveByItsMnemonicWhileEditingSavesWhatTheCellShows)
{
    const auto file = std::filesystem::temp_directory_path() / "wexftp_save_while_editing.fcb";
    std::filesystem::remove(file);
    setUserId(server(record(), 0), "plc");
    openSheet();
    sheetGrid().SelectCell(row(0), Page::kAddressColumn);
    type("10.9.9.9");
    ASSERT_TRUE(sheetGrid().IsEditing());
    seams.fileDialogs.choose(file, FileDialogKind::Save);
    // The mnemonic presses the button without taking the focus from the editor.
    alt(Qt::Key_S);
    ASSERT_TRUE(QTest::qWaitFor([this] { return seams.fileDialogs.dialogs().size() == 1; }));

    EXPECT_FALSE(sheetGrid().IsEditing());
    EXPECT_EQ(address(server(record(), 0)), "10.9.9.9");
    FtpClientUnitParam saved = defaultRecord();
    ASSERT_EQ(readSettingsFile(file, saved), kFileOk);
    EXPECT_EQ(address(server(saved, 0)), "10.9.9.9");
    std::filesystem::remove(file);
}

TEST_F(ServerPageInSheet, SaveByItsMnemonicWithARefusedEditStaysWithTheEditor)
{
    openSheet();
    sheetGrid().SelectCell(row(1), Page::kAddressColumn);
    type("127.0.0.1");
    seams.prompter.expect("无法使用如下的地址。\n0.0.0.0\n127.0.0.1\n224.0.0.0~255.255.255.255",
                          MsgAnswer::Ok, MsgIcon::Warning);
    alt(Qt::Key_S);
    ASSERT_TRUE(QTest::qWaitFor([this] { return seams.prompter.pending() == 0; }));
    QApplication::processEvents();

    EXPECT_TRUE(seams.fileDialogs.dialogs().empty());
    ASSERT_TRUE(sheetGrid().IsEditing());
    EXPECT_EQ(sheetGrid().Editor()->text(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(address(server(record(), 1)), "");
}

TEST_F(ServerPageInSheet, TabKeyWalksThePageBetweenTheTabsAndTheButtons)
{
    openSheet();
    control<QWidget>(sheet.get(), CSheetFtpMain::kUnitSelectorId)->setFocus();
    std::vector<QWidget*> seen;
    for (int i = 0; i < 10; ++i) {
        seen.push_back(QApplication::focusWidget());
        key(Qt::Key_Tab);
    }
    const auto id = [&](int n) { return control<QWidget>(sheet.get(), n); };
    const std::vector<QWidget*> expected{id(CSheetFtpMain::kUnitSelectorId),
                                         id(CSheetFtpMain::kFunctionCheckId),
                                         sheet->findChild<QTabWidget*>()->tabBar(),
                                         serverPage->grid(),
                                         control<QWidget>(serverPage, Page::kDetailTextId),
                                         id(CSheetFtpMain::kSaveButtonId),
                                         id(CSheetFtpMain::kReadButtonId),
                                         id(CSheetFtpMain::kOkId),
                                         id(CSheetFtpMain::kCancelId),
                                         id(CSheetFtpMain::kUnitSelectorId)};
    EXPECT_EQ(seen, expected);
}

} // namespace
} // namespace wexftp::ui::test
