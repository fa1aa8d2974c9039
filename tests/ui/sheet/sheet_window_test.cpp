// What the user sees of the sheet: controls, unit selector, function switch,
// closing, host-name notice, read-only mode, layout and navigation.
#include "sheet_fixture.h"

#include "text/code_page.h"
#include "text/string_table.h"

#include "ui/grid/ftp_server_grid.h"
#include "ui/logtrace/page_ftp_log_trace.h"
#include "ui/server/page_ftp_basic.h"
#include "ui/transfer/page_ftp_file_trans.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

namespace wexftp::ui::test {
namespace {

using SheetWindowTest = SheetTest;

// Message box texts are held in the active code page, so they pass through UTF-8 before they can
// be compared with a QStringLiteral.
QString utf8(std::string_view codePage) { return QString::fromStdString(activeCodePage().toUtf8(codePage)); }

void setServerAddress(FtpClientUnitParam& rec, int server, std::string_view address)
{
    // The call is qualified because the parameter hides the function of the same name. Servers
    // count from 0.
    setAddress(wexftp::server(rec, server), address);
}

TEST_F(SheetWindowTest, ShowsItsControlsWithTheirTexts)
{
    open();
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("FTP客户端设定工具"));
    EXPECT_EQ(ctl<QLabel>(cid::sheet_layout::kUnitLabel)->text(), QStringLiteral("选择单元(&U)"));
    EXPECT_EQ(functionCheck()->text(), QStringLiteral("使用 FTP 客户端功能(&F)"));
    EXPECT_EQ(button(cid::sheet_layout::kSaveButton)->text(), QStringLiteral("保存设定(&S)"));
    EXPECT_EQ(button(cid::sheet_layout::kReadButton)->text(), QStringLiteral("读取设定(&O)"));
    EXPECT_EQ(button(CSheetFtpMain::kOkId)->text(), QStringLiteral("OK"));
    EXPECT_EQ(button(CSheetFtpMain::kCancelId)->text(), QStringLiteral("取消"));
    EXPECT_TRUE(button(CSheetFtpMain::kOkId)->isDefault());
    // Plain numbers instead of the constants used above, so renumbering a control fails here. The
    // ASSERT stops the test before a null widget is dereferenced, and the parent check demands
    // direct children of the sheet rather than controls inside a page.
    for (const int id : {21065, 21059, 21060, 21061, 21062, 1, 2}) {
        const QWidget* w = ctl<QWidget>(id);
        ASSERT_NE(w, nullptr) << id;
        EXPECT_EQ(w->parentWidget(), sheet.get()) << id;
        EXPECT_TRUE(w->isVisible()) << id;
    }
    ASSERT_EQ(tabs()->count(), 3);
    EXPECT_EQ(tabs()->tabText(0), QStringLiteral("基本"));
    EXPECT_EQ(tabs()->tabText(1), QStringLiteral("FTP 文件传输"));
    EXPECT_EQ(tabs()->tabText(2), QStringLiteral("日志/跟踪"));
    EXPECT_EQ(tabs()->currentIndex(), 0);
}

// Builds the sheet directly, because the fixture's tests work with RecordingPage objects and these
// casts need the real page classes. The window is not shown: initialize() alone has to create the
// pages and their tabs.
TEST_F(SheetWindowTest, StandardPagesComeInOrderWithTheirTemplateCaptions)
{
    CSheetFtpMain standard(session, seams.seams);
    ASSERT_TRUE(standard.initialize());
    EXPECT_NE(dynamic_cast<CPageFtpBasic*>(standard.page(0)), nullptr);
    EXPECT_NE(dynamic_cast<CPageFtpFileTrans*>(standard.page(1)), nullptr);
    EXPECT_NE(dynamic_cast<CPageFtpLogTrace*>(standard.page(2)), nullptr);
    const auto* tabWidget = standard.findChild<QTabWidget*>();
    ASSERT_EQ(tabWidget->count(), 3);
    EXPECT_EQ(tabWidget->tabText(0), QStringLiteral("基本"));
    EXPECT_EQ(tabWidget->tabText(1), QStringLiteral("FTP 文件传输"));
    EXPECT_EQ(tabWidget->tabText(2), QStringLiteral("日志/跟踪"));
    // Template ids follow the tab position: 21000, 21001 and 21002. Page switch requests go by
    // position, while the configure callbacks of other tests pick a page by this id.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(standard.page(i)->templateId(), 21000 + i);
}

TEST_F(SheetWindowTest, SmallIconIsSixteenPixelsWithMagentaTransparent)
{
    open();
    const QIcon icon = sheet->windowIcon();
    ASSERT_FALSE(icon.isNull());
    const QImage image = icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    // QIcon may hand back a pixmap smaller than the size asked for, and pixel(8, 8) would then lie
    // outside it, so the size is asserted before any pixel is read.
    ASSERT_EQ(image.size(), QSize(16, 16));
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0); // a magenta corner
    EXPECT_EQ(qAlpha(image.pixel(8, 8)), 255);
}

TEST_F(SheetWindowTest, SelectorListsTheUnitNamesAndTheSelectedUnit)
{
    // Selected before opening, because the selector takes its first entry from the session.
    // selectUnit() counts positions from 0, so 1 means the second unit, the one numbered 3.
    session.selectUnit(1);
    open();
    ASSERT_EQ(selector()->count(), 3);
    EXPECT_EQ(selector()->itemText(0), "U1");
    EXPECT_EQ(selector()->itemText(2), "U5");
    EXPECT_EQ(selector()->currentIndex(), 1);
}

// Run() takes a unit number, not a position. The units are numbered 1, 3 and 5, so 42 matches none
// and the selection falls back to position 0, even though position 2 was selected before.
TEST_F(SheetWindowTest, RunWithAnUnknownUnitNumberOpensOnTheFirstUnit)
{
    session.selectUnit(2);
    make();
    // Starts at -1 so that a callback that never ran cannot pass for position 0.
    int shownIndex = -1;
    const auto shown = seams.modal.expect([&](QDialog&) { shownIndex = selector()->currentIndex(); });
    EXPECT_EQ(sheet->Run(false, 42), 2);
    // The callback did nothing to close the dialog, and Run() still reports 2, the same result as
    // for a cancel.
    EXPECT_TRUE(shown.leftOpen());
    EXPECT_EQ(shownIndex, 0);
    EXPECT_EQ(session.selectedUnit(), 0u);
}

TEST_F(SheetWindowTest, RunReturnsOneAfterOkAndTwoOtherwise)
{
    struct Case {
        const char* name;
        std::function<void(CSheetFtpMain&)> act;
        int result;
    };
    const Case cases[] = {
        {"ok", [](CSheetFtpMain& s) { s.accept(); }, 1},
        {"cancel", [](CSheetFtpMain& s) { s.reject(); }, 2},
        {"close", [](CSheetFtpMain& s) { s.close(); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case gets a new sheet, since the one before has already been closed.
        make();
        const auto shown = seams.modal.expect([&](QDialog&) { c.act(*sheet); });
        EXPECT_EQ(sheet->Run(false, 3), c.result);
        // Proves that the action itself closed the dialog. The result 2 alone would not, because a
        // dialog left open also gives 2.
        EXPECT_FALSE(shown.leftOpen());
    }
}

// The list length follows the units, not the names. A unit without a name shows its number, so
// {"A"} gives A, 3, 5 and an empty list gives 1, 3, 5; names beyond the third unit are dropped.
TEST_F(SheetWindowTest, NameListOfTheWrongLengthStillGivesOneEntryPerUnit)
{
    struct Case {
        std::vector<std::string> names;
        QStringList shown;
    };
    const Case cases[] = {
        {{"A"}, {"A", "3", "5"}},
        {{}, {"1", "3", "5"}},
        {{"A", "B", "C", "D", "E"}, {"A", "B", "C"}},
    };
    for (const Case& c : cases) {
        session.setUnitNames(c.names);
        // The case before ended on position 2, so the selection is put back before the sheet opens
        // again.
        session.selectUnit(0);
        open();
        QStringList shown;
        for (int i = 0; i < selector()->count(); ++i) shown << selector()->itemText(i);
        EXPECT_EQ(shown, c.shown);
        chooseUnit(2);
        EXPECT_EQ(session.selectedUnit(), 2u);
        QTest::keyClick(selector(), Qt::Key_Down); // nothing past the last unit
        EXPECT_EQ(session.selectedUnit(), 2u);
    }
}

TEST_F(SheetWindowTest, ChineseUnitNamesAreShownFromTheCodePage)
{
    // The session keeps names in the active code page, so the name is converted on the way in and
    // the selector has to convert it back for display.
    nameUnit(0, activeCodePage().fromUtf8("主单元"));
    open();
    EXPECT_EQ(selector()->itemText(0), QStringLiteral("主单元"));
}

// record() takes the unit number and chooseUnit() the position, so chooseUnit(1) shows record(3).
// The check box is written to a record when its unit is left: unit 1 goes from 0 to 1 on the first
// change, unit 3 from 1 to 0 on the second, and each time the box then shows the value of the unit
// just entered.
TEST_F(SheetWindowTest, FunctionSwitchFollowsTheUnitAndIsStoredOnUnitChange)
{
    record(3).functionSwitch = 1;
    open();
    EXPECT_FALSE(functionCheck()->isChecked());
    QTest::mouseClick(functionCheck(), Qt::LeftButton);
    chooseUnit(1);
    EXPECT_EQ(record(1).functionSwitch, 1);
    EXPECT_TRUE(functionCheck()->isChecked());
    QTest::mouseClick(functionCheck(), Qt::LeftButton);
    chooseUnit(2);
    EXPECT_EQ(record(3).functionSwitch, 0);
    EXPECT_FALSE(functionCheck()->isChecked());
}

TEST_F(SheetWindowTest, StoringTouchesOnlyByteSixOfTheHeader)
{
    FtpClientUnitParam& rec = record(1);
    // Distinct nonzero values in the neighbouring fields, so a store that writes too wide or at
    // the wrong offset changes at least one of them.
    rec.headerLength = 0x11223344;
    rec.headerIdentifier = 0x5566;
    rec.reserved = 0x77;
    session.takeSnapshot();
    open();
    QTest::mouseClick(functionCheck(), Qt::LeftButton);
    chooseUnit(1);
    EXPECT_EQ(rec.headerLength, 0x11223344u);
    EXPECT_EQ(rec.headerIdentifier, 0x5566);
    EXPECT_EQ(rec.reserved, 0x77);
    EXPECT_EQ(rec.functionSwitch, 1);
}

// The switch counts as on only when it is 1, so 2 is shown as off. Cancel first stores the box,
// which turns 2 into 0, and then compares with the snapshot. That difference brings up the
// question although the user changed nothing.
TEST_F(SheetWindowTest, OddSwitchValueShowsOffAndCancelThenFindsAChange)
{
    record(1).functionSwitch = 2;
    // The snapshot is what Cancel compares against, so it is taken after the record has been
    // edited by hand.
    session.takeSnapshot();
    open();
    EXPECT_FALSE(functionCheck()->isChecked());
    // The answer is queued before the click, because the box opens while the click is still being
    // handled.
    seams.prompter.answer(MsgAnswer::Cancel);
    QTest::mouseClick(button(CSheetFtpMain::kCancelId), Qt::LeftButton);
    EXPECT_EQ(record(1).functionSwitch, 0);
    ASSERT_EQ(seams.prompter.boxes().size(), 1u);
    EXPECT_EQ(seams.prompter.boxes()[0].request.text, loadString(21103));
    EXPECT_TRUE(sheet->isVisible());
}

TEST_F(SheetWindowTest, CancelAfterAChangeAsksAndNoKeepsTheChange)
{
    open();
    QTest::mouseClick(functionCheck(), Qt::LeftButton);
    seams.prompter.answer(MsgAnswer::No);
    QTest::mouseClick(button(CSheetFtpMain::kCancelId), Qt::LeftButton);
    ASSERT_EQ(seams.prompter.boxes().size(), 1u);
    const MessageBoxRequest& box = seams.prompter.boxes()[0].request;
    EXPECT_EQ(box.text, loadString(21103));
    EXPECT_EQ(box.title, loadString(21010));
    EXPECT_EQ(box.icon, MsgIcon::Question);
    EXPECT_EQ(box.buttons, MsgButtons::YesNoCancel);
    // No closes the sheet as rejected but does not roll the record back: the switch stored on the
    // way out stays 1.
    EXPECT_TRUE(closedWith(QDialog::Rejected));
    EXPECT_EQ(record(1).functionSwitch, 1);
}

TEST_F(SheetWindowTest, CloseButtonAndEscapeAskLikeCancel)
{
    const std::function<void(CSheetFtpMain&)> ways[] = {
        [](CSheetFtpMain& s) { s.close(); },
        [](CSheetFtpMain& s) { QTest::keyClick(&s, Qt::Key_Escape); },
    };
    // Each way of leaving is tried twice. Cancel keeps the sheet open with the change still
    // pending, so the second try asks again and No lets it close, which makes two boxes per round.
    for (const auto& leave : ways) {
        open();
        QTest::mouseClick(functionCheck(), Qt::LeftButton);
        seams.prompter.answer(MsgAnswer::Cancel);
        leave(*sheet);
        EXPECT_TRUE(sheet->isVisible());
        seams.prompter.answer(MsgAnswer::No);
        leave(*sheet);
        EXPECT_TRUE(closedWith(QDialog::Rejected));
        EXPECT_EQ(seams.prompter.boxes().size(), 2u);
        // The recorded boxes are cleared so the next round counts from zero. The session is
        // refilled because No kept the function on, and the next click would otherwise turn it
        // off.
        seams.prompter.reset();
        fillSession(session, 3);
    }
}

TEST_F(SheetWindowTest, CancelQuestionYesWithARefusingPageStaysOpen)
{
    // Set before open(), since that is when the pages are configured. Only the third page refuses,
    // while the first is the active one, so the check has to reach pages the user is not looking
    // at.
    configure = [](RecordingPage& p) {
        if (p.templateId() == 21002) p.onCheck = [] { return false; };
    };
    open();
    QTest::mouseClick(functionCheck(), Qt::LeftButton);
    // Yes leads to the same page checks as OK, and one refusal is enough to keep the sheet open.
    seams.prompter.answer(MsgAnswer::Yes);
    QTest::mouseClick(button(CSheetFtpMain::kCancelId), Qt::LeftButton);
    EXPECT_TRUE(sheet->isVisible());
}

// A unit is listed when its function is on and any of its servers has a host name. Of the units 1,
// 3, 5 and 7, unit 1 qualifies through its third server and unit 7 through its fourth, where a
// bare name without a dot is enough.
TEST_F(SheetWindowTest, OkListsTheUnitsThatUseHostNamesWithTheFunctionOn)
{
    fillSession(session, 4);
    record(1).functionSwitch = 1;
    setServerAddress(record(1), 2, "ftp.example.com");
    record(3).functionSwitch = 1;
    setServerAddress(record(3), 0, "192.168.0.10"); // an address, not a host name
    record(5).functionSwitch = 0;
    setServerAddress(record(5), 0, "files.local"); // function off: not listed
    record(7).functionSwitch = 1;
    setServerAddress(record(7), 3, "nas");
    // nameUnit() takes the position, so 3 is the unit that record(7) refers to.
    nameUnit(3, activeCodePage().fromUtf8("第四单元"));
    session.takeSnapshot();
    // The notice covers all units; the selected one, at position 1, is not even in it.
    session.selectUnit(1);
    open();
    seams.prompter.answer(MsgAnswer::Ok);
    QTest::mouseClick(button(CSheetFtpMain::kOkId), Qt::LeftButton);
    ASSERT_EQ(seams.prompter.boxes().size(), 1u);
    const MessageBoxRequest& box = seams.prompter.boxes()[0].request;
    // One line per unit in unit order, each with its own line break, the last one included.
    EXPECT_EQ(utf8(box.text),
              QStringLiteral("FTP服务器以主机名方式设定。\n请在单元编辑器上设定以下单元的DNS服务器。\n\n"
                             "单元No.U1\n单元No.第四单元\n"));
    EXPECT_EQ(box.icon, MsgIcon::Information);
    EXPECT_EQ(box.buttons, MsgButtons::Ok);
    EXPECT_EQ(box.title, loadString(21010));
    // The notice only informs: after its single OK button the sheet closes as accepted.
    EXPECT_TRUE(closedWith(QDialog::Accepted));
}

// At the moment of the OK click the new switch value exists only in the check box. U1 can appear
// in the notice only if the box is stored before the units are collected, so that order must stay.
TEST_F(SheetWindowTest, HostNameNoticeSeesTheSwitchJustStored)
{
    setServerAddress(record(1), 0, "ftp.example.com");
    session.takeSnapshot();
    open();
    QTest::mouseClick(functionCheck(), Qt::LeftButton);
    seams.prompter.answer(MsgAnswer::Ok);
    QTest::mouseClick(button(CSheetFtpMain::kOkId), Qt::LeftButton);
    ASSERT_EQ(seams.prompter.boxes().size(), 1u);
    EXPECT_TRUE(seams.prompter.boxes()[0].request.text.ends_with("No.U1\n"));
}

TEST_F(SheetWindowTest, ReadOnlyDisablesSwitchFileButtonsAndOkButKeepsTheSelector)
{
    open(true);
    EXPECT_FALSE(functionCheck()->isEnabled());
    EXPECT_FALSE(button(cid::sheet_layout::kSaveButton)->isEnabled());
    EXPECT_FALSE(button(cid::sheet_layout::kReadButton)->isEnabled());
    EXPECT_FALSE(button(CSheetFtpMain::kOkId)->isEnabled());
    EXPECT_TRUE(selector()->isEnabled());
    EXPECT_TRUE(button(CSheetFtpMain::kCancelId)->isEnabled());
    QTest::keyClick(sheet.get(), Qt::Key_Return); // the disabled OK is not pressed
    EXPECT_TRUE(sheet->isVisible());
    // Calling accept() goes round the disabled button, so accept() itself has to refuse in
    // read-only mode.
    sheet->accept();
    EXPECT_TRUE(sheet->isVisible());
}

// The read-only counterpart of the odd value test above. Cancel must not store the box here,
// otherwise 2 would become 0 and the question would appear. No answer is queued because none
// should be needed.
TEST_F(SheetWindowTest, ReadOnlyLeavesAnOddSwitchValueAndClosesWithoutAsking)
{
    record(1).functionSwitch = 2;
    session.takeSnapshot();
    open(true);
    QTest::mouseClick(button(CSheetFtpMain::kCancelId), Qt::LeftButton);
    EXPECT_EQ(record(1).functionSwitch, 2);
    EXPECT_TRUE(closedWith(QDialog::Rejected));
}

TEST_F(SheetWindowTest, WindowCannotShrinkBelowItsFirstSize)
{
    open();
    const QSize first = sheet->size();
    EXPECT_EQ(sheet->minimumSize(), first);
    // Half the size is below the minimum, so Qt holds the window at its first size.
    sheet->resize(first.width() / 2, first.height() / 2);
    EXPECT_EQ(sheet->size(), first);
}

TEST_F(SheetWindowTest, EnlargingKeepsButtonsInTheCornersAndWidensThePages)
{
    open();
    const QSize first = sheet->size();
    const QRect firstTabs = tabs()->geometry();
    const QRect firstSave = button(cid::sheet_layout::kSaveButton)->geometry();
    const QRect firstCancel = button(CSheetFtpMain::kCancelId)->geometry();
    const int marginX = firstSave.left();
    // QRect::bottom() and right() name the last pixel inside, hence the extra 1. A button with
    // bottom 89 in a window 100 high leaves 100 - 89 - 1 = 10 pixels.
    const int marginBottom = first.height() - firstSave.bottom() - 1;
    EXPECT_GT(marginX, 0);
    EXPECT_GT(marginBottom, 0);
    EXPECT_EQ(first.width() - firstCancel.right() - 1, marginX);
    EXPECT_EQ(firstTabs.right(), firstCancel.right());

    // Different amounts for width and height, so that mixing up the two directions cannot go
    // unnoticed.
    sheet->resize(first.width() + 200, first.height() + 120);
    const QRect save = button(cid::sheet_layout::kSaveButton)->geometry();
    const QRect read = button(cid::sheet_layout::kReadButton)->geometry();
    const QRect ok = button(CSheetFtpMain::kOkId)->geometry();
    const QRect cancel = button(CSheetFtpMain::kCancelId)->geometry();
    const QRect pageArea = tabs()->geometry();
    EXPECT_EQ(save.left(), marginX);
    EXPECT_EQ(sheet->height() - save.bottom() - 1, marginBottom);
    EXPECT_EQ(read.top(), save.top());
    // The gap between neighbouring buttons equals the margin to the window edge. Save and read
    // hang on the left edge, OK and cancel on the right.
    EXPECT_EQ(read.left(), firstSave.right() + 1 + marginX);
    EXPECT_EQ(sheet->width() - cancel.right() - 1, marginX);
    EXPECT_EQ(cancel.top(), save.top());
    EXPECT_EQ(ok.top(), save.top());
    EXPECT_EQ(cancel.left() - ok.right() - 1, marginX);
    EXPECT_EQ(cancel.size(), firstCancel.size());
    // The top left corner stays put and the page area takes up the whole growth, 200 across and
    // 120 down.
    EXPECT_EQ(pageArea.topLeft(), firstTabs.topLeft());
    EXPECT_EQ(pageArea.width(), firstTabs.width() + 200);
    EXPECT_EQ(pageArea.height(), firstTabs.height() + 120);
    EXPECT_LT(pageArea.bottom(), cancel.top());
    EXPECT_GT(pageArea.top(), functionCheck()->geometry().bottom());
}

TEST_F(SheetWindowTest, PageSwitchRequestActivatesThePageAndFocusesTheControl)
{
    open();
    sheet->activateWindow();
    // QApplication::focusWidget() is null while no window of the application is active, so the
    // focus check has to wait for activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet.get()));
    sheet->requestPageSwitch(2, RecordingPage::kEditId);
    EXPECT_EQ(tabs()->currentIndex(), 2);
    EXPECT_EQ(QApplication::focusWidget(), pages[2]->edit);
    sheet->requestPageSwitch(3, RecordingPage::kEditId); // no such page
    sheet->requestPageSwitch(-1, RecordingPage::kEditId);
    EXPECT_EQ(tabs()->currentIndex(), 2);
    sheet->requestPageSwitch(1, 12345); // no such control: the page still becomes active
    EXPECT_EQ(tabs()->currentIndex(), 1);
}

TEST_F(SheetWindowTest, ShowServerPagePutsTheCursorOnTheFirstDataCellOfTheServerGrid)
{
    CFtpServerGrid* grid = nullptr;
    // The grid is created when page 21000 is initialized inside open(); the captured pointer is
    // filled in at that moment, which the ASSERT below confirms.
    configure = [&grid](RecordingPage& p) {
        if (p.templateId() == 21000)
            p.onInit = [&grid](QWidget* page) { grid = makeChild<CFtpServerGrid>(page, 21067); };
    };
    open();
    ASSERT_NE(grid, nullptr);
    sheet->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet.get()));
    // Moves the cursor away and leaves the page first, so that the end state can only come from
    // showServerPage().
    grid->SelectCell(3, 4);
    tabs()->setCurrentIndex(2);
    pages[2]->navigator()->showServerPage();
    EXPECT_EQ(tabs()->currentIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), grid);
    EXPECT_EQ(grid->CursorRow(), grid->HeaderRowCount());
    EXPECT_EQ(grid->CursorColumn(), grid->HeaderColumnCount());
    int top = 0, left = 0, bottom = 0, right = 0;
    grid->GetSelection(top, left, bottom, right);
    // A selection of exactly one cell. Row 1, column 1 is the first data cell because one header
    // row and one header column come before it.
    EXPECT_EQ((std::array{top, left, bottom, right}), (std::array{1, 1, 1, 1}));
}

TEST_F(SheetWindowTest, PagesReachTheSheetThroughTheirNavigator)
{
    open();
    // The navigator is the sheet itself, so a request made by a page that is not active reaches
    // the same code as a direct call.
    for (RecordingPage* p : pages) ASSERT_EQ(p->navigator(), sheet.get());
    pages[1]->navigator()->requestPageSwitch(1, RecordingPage::kEditId);
    EXPECT_EQ(tabs()->currentIndex(), 1);
}

TEST_F(SheetWindowTest, PageThatMayNotBeLeftKeepsItsTab)
{
    open();
    pages[0]->mayLeave = false;
    // Even a switch made by the program, not by a click, is taken back while the page refuses to
    // be left.
    tabs()->setCurrentIndex(1);
    EXPECT_EQ(tabs()->currentIndex(), 0);
    pages[0]->mayLeave = true;
    tabs()->setCurrentIndex(1);
    EXPECT_EQ(tabs()->currentIndex(), 1);
}

TEST_F(SheetWindowTest, TabKeyWalksSelectorSwitchPagesButtonsInOrder)
{
    open();
    sheet->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet.get()));
    selector()->setFocus();
    std::vector<QWidget*> seen;
    // Eight places hold the selector, the switch, the tab bar, the page's edit and the four
    // buttons. The limit of 12 key presses ends the loop if the focus gets stuck, and a widget
    // that keeps the focus is entered once.
    for (int i = 0; i < 12 && seen.size() < 8; ++i) {
        QWidget* w = QApplication::focusWidget();
        if (seen.empty() || seen.back() != w) seen.push_back(w);
        QTest::keyClick(w, Qt::Key_Tab);
    }
    ASSERT_GE(seen.size(), 6u);
    EXPECT_EQ(seen[0], selector());
    EXPECT_EQ(seen[1], functionCheck());
    // Then the tab bar and the active page's controls, then the buttons.
    const auto at = [&](QWidget* w) { return std::find(seen.begin(), seen.end(), w) - seen.begin(); };
    // A widget that was never reached gets the position seen.size(), so the comparisons below fail
    // for it instead of reading past the end.
    const auto save = at(button(cid::sheet_layout::kSaveButton));
    EXPECT_LT(at(pages[0]->edit), save);
    EXPECT_EQ(at(button(cid::sheet_layout::kReadButton)), save + 1);
    EXPECT_EQ(at(button(CSheetFtpMain::kOkId)), save + 2);
    EXPECT_EQ(at(button(CSheetFtpMain::kCancelId)), save + 3);
}

TEST_F(SheetWindowTest, MnemonicsReachTheirControls)
{
    open();
    sheet->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet.get()));
    // The U belongs to the label, which cannot take the focus and passes it on to the selector.
    QTest::keyClick(sheet.get(), Qt::Key_U, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), selector());
    // A button's mnemonic presses it after a short animation.
    QTest::keyClick(sheet.get(), Qt::Key_F, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return functionCheck()->isChecked(); }));
    // Switching the function on is reported to all three pages, and only the page on show is told
    // that it is active.
    EXPECT_EQ(log.take(), (std::vector<std::string>{"0:Enable(on,active)", "1:Enable(on)", "2:Enable(on)"}));
    // The cancel is queued first, because the mnemonic opens the file dialog while the test waits.
    // dialogs() keeps growing, so the second wait looks for 2.
    seams.fileDialogs.cancel(ui::FileDialogKind::Open);
    QTest::keyClick(sheet.get(), Qt::Key_O, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return seams.fileDialogs.dialogs().size() == 1; }));
    seams.fileDialogs.cancel(ui::FileDialogKind::Save);
    QTest::keyClick(sheet.get(), Qt::Key_S, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return seams.fileDialogs.dialogs().size() == 2; }));
}

} // namespace
} // namespace wexftp::ui::test
