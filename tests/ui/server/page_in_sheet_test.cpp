// The server page inside the real settings window: leaving the page with an
// open edit, the window's buttons pressed while a cell is being edited, and
// the window's OK with half a server.
#include "server_page_fixture.h"

#include "common/scratch_dir.h"
#include "file/settings_file.h"
#include "support/page_tabs.h"
#include "ui/kit/templates/control_lookup.h"
#include "ui/sheet/sheet_ftp_main.h"

#include <filesystem>
#include <functional>

#include <QWindow>

#include <QTabBar>
#include <QTabWidget>

namespace wexftp::ui::test {
namespace {

using Page = CPageFtpBasic;

// Drives the server page inside a whole settings window instead of the bare page that the base
// fixture opens. The tests call openSheet, which builds the window over the fixture's session and
// scripted seams, then act through keys, clicks or the window's own calls. Results are read from
// two sides: the window (active page, cursor, open editor) and the session's record, which an edit
// reaches only once it is accepted. An expected message box has to be queued on the prompter
// before the action that raises it.
class ServerPageInSheet : public ServerPageTest {
protected:
    // Replaces the window of an earlier round, if there is one. Waiting for activation matters
    // because the key helpers send to the focus widget, and a window that is not active has no
    // keyboard focus.
    CSheetFtpMain& openSheet()
    {
        sheet = std::make_unique<CSheetFtpMain>(session, seams.seams);
        EXPECT_TRUE(sheet->initialize());
        sheet->show();
        sheet->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(sheet.get()));
        // Tab index 0 is the server page, which is why the tests below compare activePageIndex()
        // with 0.
        serverPage = dynamic_cast<CPageFtpBasic*>(sheet->page(0));
        EXPECT_NE(serverPage, nullptr);
        serverPage->grid()->setFocus();
        return *sheet;
    }
    CFtpServerGrid& sheetGrid() { return *serverPage->grid(); }
    void clickTab(int index) { wexftp::test::clickPageTab(*sheet, index); }

    // Presses a mnemonic where the user's keyboard is.
    static void alt(Qt::Key k) { wexftp::test::keyToFocus(k, Qt::AltModifier); }

    // As a member of the derived class it is destroyed before the base's session and seams, with
    // which it was built.
    std::unique_ptr<CSheetFtpMain> sheet;
    // Points into the current window, so it has to be fetched again whenever sheet is replaced;
    // openSheet does both.
    CPageFtpBasic* serverPage = nullptr;
};

// Clicking another tab first tries to finish the edit. The refusal has to stop the page switch
// too: page 0 stays active, the editor keeps its text and the record's address stays empty.
TEST_F(ServerPageInSheet, RefusedEditKeepsTheUserOnThePageWithTheEditor)
{
    openSheet();
    sheetGrid().SelectCell(row(0), Page::kAddressColumn);
    type("127.0.0.1");
    seams.prompter.expect("无法使用如下的地址。\n0.0.0.0\n127.0.0.1\n224.0.0.0~255.255.255.255",
                          MsgAnswer::Ok, MsgIcon::Warning);
    clickTab(1);
    // Runs events still in the queue, so a page switch or an editor closing late would be seen by
    // the checks.
    QApplication::processEvents();

    EXPECT_EQ(sheet->activePageIndex(), 0);
    ASSERT_TRUE(sheetGrid().IsEditing());
    EXPECT_EQ(sheetGrid().Editor()->text(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(address(server(record(), 0)), "");
}

// The counterpart of the refused edit: a valid address is written to the record as part of
// leaving, with no Enter pressed.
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
    // A user ID without an address makes server 3 the half server.
    setUserId(server(record(), 3), "someone");
    openSheet();
    // Leaves the server page first, so that finding page 0 active afterwards proves accept()
    // switched back to it.
    sheet->activatePage(1);
    seams.prompter.expect("请输入地址。", MsgAnswer::Ok, MsgIcon::Warning);
    sheet->accept();
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->activePageIndex(), 0);
    // row() adds 1 to the server number, so server 3 is grid row 4.
    EXPECT_EQ(sheetGrid().CursorRow(), row(3));
    EXPECT_EQ(sheetGrid().CursorColumn(), Page::kAddressColumn);
    EXPECT_EQ(QApplication::focusWidget(), serverPage->grid());
}

TEST_F(ServerPageInSheet, SaveByItsMnemonicWhileEditingSavesWhatTheCellShows)
{
    const wexftp::test::ScratchDir scratch;
    const auto file = scratch.root() / "saved.fcb";
    // With the user ID already there, the typed address completes the server instead of leaving it
    // half filled.
    setUserId(server(record(), 0), "plc");
    openSheet();
    sheetGrid().SelectCell(row(0), Page::kAddressColumn);
    type("10.9.9.9");
    ASSERT_TRUE(sheetGrid().IsEditing());
    seams.fileDialogs.choose(file, FileDialogKind::Save);
    // The mnemonic presses the button without taking the focus from the editor.
    alt(Qt::Key_S);
    // Goes on as soon as the file dialog has been asked for, even if the button acts some event
    // loop turns after the key.
    ASSERT_TRUE(QTest::qWaitFor([this] { return seams.fileDialogs.dialogs().size() == 1; }));

    EXPECT_FALSE(sheetGrid().IsEditing());
    EXPECT_EQ(address(server(record(), 0)), "10.9.9.9");
    // Read into a fresh default record, so the address found there can only have come from the
    // file.
    FtpClientUnitParam saved = defaultRecord();
    ASSERT_EQ(readSettingsFile(file, saved), kFileOk);
    EXPECT_EQ(address(server(saved, 0)), "10.9.9.9");
}

TEST_F(ServerPageInSheet, SaveByItsMnemonicWithARefusedEditStaysWithTheEditor)
{
    openSheet();
    sheetGrid().SelectCell(row(1), Page::kAddressColumn);
    type("127.0.0.1");
    seams.prompter.expect("无法使用如下的地址。\n0.0.0.0\n127.0.0.1\n224.0.0.0~255.255.255.255",
                          MsgAnswer::Ok, MsgIcon::Warning);
    alt(Qt::Key_S);
    // No pending box means that the refusal was shown and answered. The events run afterwards give
    // a file dialog that wrongly follows the chance to appear before the list is checked.
    ASSERT_TRUE(QTest::qWaitFor([this] { return seams.prompter.pending() == 0; }));
    QApplication::processEvents();

    EXPECT_TRUE(seams.fileDialogs.dialogs().empty());
    ASSERT_TRUE(sheetGrid().IsEditing());
    EXPECT_EQ(sheetGrid().Editor()->text(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(address(server(record(), 1)), "");
}

// The ways the user closes the window with a cell still being edited: the
// title bar's close button or Alt+F4 (a close request of the platform window)
// and the Cancel button.
const std::pair<const char*, std::function<void(CSheetFtpMain&)>> kCloseWays[] = {
    {"title bar", [](CSheetFtpMain& s) { s.windowHandle()->close(); }},
    {"close event", [](CSheetFtpMain& s) { s.close(); }},
    {"Cancel button",
     [](CSheetFtpMain& s) {
         QTest::mouseClick(control<QWidget>(&s, CSheetFtpMain::kCancelId), Qt::LeftButton);
     }},
};

// Each way of closing is tried twice. The first question is answered Cancel, and the edit is in
// the record although the window stays; the second is answered No, which closes the window as
// rejected.
TEST_F(ServerPageInSheet, ClosingWhileEditingStoresTheEditAndAsksAsCancelDoes)
{
    for (const auto& [way, close] : kCloseWays) {
        SCOPED_TRACE(way);
        // All ways run inside one test, so the unit is set up again here; otherwise the address
        // stored in the last round would satisfy this one.
        SetUp();
        openSheet();
        sheetGrid().SelectCell(row(0), Page::kAddressColumn);
        type("10.1.2.3");
        ASSERT_TRUE(sheetGrid().IsEditing());
        seams.prompter.expectString(sid::kChangedQuestion, MsgAnswer::Cancel);
        close(*sheet);
        QApplication::processEvents();
        EXPECT_EQ(seams.prompter.pending(), 0u);
        EXPECT_TRUE(sheet->isVisible()) << "Cancel in the question keeps the window";
        EXPECT_EQ(address(server(record(), 0)), "10.1.2.3");

        seams.prompter.expectString(sid::kChangedQuestion, MsgAnswer::No);
        close(*sheet);
        QApplication::processEvents();
        EXPECT_FALSE(sheet->isVisible());
        EXPECT_EQ(sheet->result(), QDialog::Rejected);
        seams.prompter.reset();
    }
}

TEST_F(ServerPageInSheet, ClosingWithARefusedEditKeepsTheWindowAndTheEditor)
{
    for (const auto& [way, close] : kCloseWays) {
        SCOPED_TRACE(way);
        SetUp();
        openSheet();
        sheetGrid().SelectCell(row(1), Page::kAddressColumn);
        type("127.0.0.1");
        seams.prompter.expect("无法使用如下的地址。\n0.0.0.0\n127.0.0.1\n224.0.0.0~255.255.255.255",
                              MsgAnswer::Ok, MsgIcon::Warning);
        close(*sheet);
        QApplication::processEvents();
        EXPECT_EQ(seams.prompter.boxes().size(), 1u) << "one refusal, no question";
        EXPECT_TRUE(sheet->isVisible());
        ASSERT_TRUE(sheetGrid().IsEditing());
        EXPECT_EQ(sheetGrid().Editor()->text(), QStringLiteral("127.0.0.1"));
        EXPECT_EQ(address(server(record(), 1)), "");
        // The next round counts boxes from zero again, or its expected count of 1 would not hold.
        seams.prompter.reset();
        // Ends the refused edit, so the next round does not replace a window whose editor is still
        // open.
        sheetGrid().SetEditMode(GridEditMode::None);
        sheet->hide();
    }
}

TEST_F(ServerPageInSheet, EditSurvivesTheWindowLosingAndRegainingActivation)
{
    openSheet();
    sheetGrid().SelectCell(row(2), Page::kUserIdColumn);
    type("op");
    ASSERT_TRUE(sheetGrid().IsEditing());
    // Has no parent, so it is a window of its own and takes the activation from the sheet.
    QWidget other;
    other.resize(100, 100);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    QApplication::processEvents();
    ASSERT_TRUE(sheetGrid().IsEditing());
    EXPECT_EQ(sheetGrid().Editor()->text(), QStringLiteral("op"));

    sheet->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet.get()));
    QApplication::processEvents();
    ASSERT_TRUE(sheetGrid().IsEditing());
    EXPECT_EQ(QApplication::focusWidget(), sheetGrid().Editor());
    // Completes "op" to "oper". An editor that lost its text, or selected it on regaining focus,
    // would end with "er".
    type("er");
    key(Qt::Key_Return);
    EXPECT_EQ(userId(server(record(), 2)), "oper");
}

TEST_F(ServerPageInSheet, TabKeyWalksThePageBetweenTheTabsAndTheButtons)
{
    openSheet();
    control<QWidget>(sheet.get(), cid::sheet_layout::kUnitSelector)->setFocus();
    std::vector<QWidget*> seen;
    // Notes the focus before each Tab: nine different widgets, then the first again as the tenth,
    // which shows that the order wraps round.
    for (int i = 0; i < 10; ++i) {
        seen.push_back(QApplication::focusWidget());
        key(Qt::Key_Tab);
    }
    const auto id = [&](int n) { return control<QWidget>(sheet.get(), n); };
    const std::vector<QWidget*> expected{id(cid::sheet_layout::kUnitSelector),
                                         id(cid::sheet_layout::kFunctionCheck),
                                         sheet->findChild<QTabWidget*>()->tabBar(),
                                         serverPage->grid(),
                                         control<QWidget>(serverPage, cid::server_page::kDetailText),
                                         id(cid::sheet_layout::kSaveButton),
                                         id(cid::sheet_layout::kReadButton),
                                         id(CSheetFtpMain::kOkId),
                                         id(CSheetFtpMain::kCancelId),
                                         id(cid::sheet_layout::kUnitSelector)};
    EXPECT_EQ(seen, expected);
}

} // namespace
} // namespace wexftp::ui::test
