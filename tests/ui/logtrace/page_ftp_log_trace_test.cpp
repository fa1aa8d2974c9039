// The log/trace page in the real settings window: what the grid shows, check
// boxes, Set in every way the user starts it, Delete, read-only mode, a unit
// without a server, enabling and the layout.
#include "log_trace_fixture.h"

#include "support/case_name.h"
#include "text/log_trace_text.h"
#include "ui/entry/detail_scroll_fit.h"
#include "ui/kit/qt_text.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextDocument>
#include <functional>

namespace wexftp::ui::test {
namespace {

using Page = CPageFtpLogTrace;
using Dialog = CDlgFtpLogTraceSetting;

// White marks a configured entry and grey one that is not; with the function switched off a
// configured row turns grey too. The enable flag plays no part, so entry 3 is white although it is
// off.
const QColor kWhite{0xFF, 0xFF, 0xFF};
const QColor kGrey{0xCC, 0xCC, 0xCC};

// openSheet() has to come first in a test, because page is null until then and the helpers here go
// through it. They take log IDs and row() adds the header rows. The members are public so that the
// functions in SetWay can call them from outside the class.
class LogTracePage : public LogTraceTest {
public:
    QColor colourOf(int n) { return grid().RangeBackColor(GridRange::cell(row(n), Page::kServerColumn)); }
    GridCheck checkOf(int n) { return grid().CellCheck(row(n), Page::kCheckColumn); }
    QPushButton& setButton() { return ctl<QPushButton>(page, cid::log_trace_page::kSetButton); }
    QPushButton& deleteButton() { return ctl<QPushButton>(page, cid::log_trace_page::kDeleteButton); }
    QString detailTitle() { return ctl<QLabel>(page, cid::log_trace_page::kDetailTitle).text(); }
    QString detailText() { return ctl<QPlainTextEdit>(page, cid::log_trace_page::kDetailText).toPlainText(); }
    // The cell is selected without a mouse click, since a click in the check box column would also
    // toggle the box.
    void selectEntry(int n) { grid().SelectCell(row(n), Page::kCheckColumn); }
    // Expects the next dialog to be the log/trace dialog; notes its log ID and cancels it.
    wexftp::test::DialogHandle expectDialogFor(int& logId)
    {
        // logId is written while the dialog is open, so the caller's variable must still exist
        // then. Rejecting the dialog keeps the entry unchanged, and the returned handle tells
        // whether it appeared at all.
        return seams.modal.expectDialog<Dialog>([&logId](Dialog& d) {
            logId = d.logId();
            d.reject();
        });
    }
};

TEST_F(LogTracePage, GridShowsHeadersIdsServerLabelsChecksAndColours)
{
    openSheet();
    EXPECT_EQ(grid().CellDisplayText(0, 0), QStringLiteral("使能"));
    EXPECT_EQ(grid().CellDisplayText(0, 1), QStringLiteral("日志ID"));
    EXPECT_EQ(grid().CellDisplayText(0, 2), QStringLiteral("连接目的FTP服务器"));
    // The ID column holds the log ID itself, counted from 0, for unconfigured entries as well.
    for (int n = 0; n < 10; ++n) EXPECT_EQ(grid().CellDisplayText(row(n), 1), QString::number(n));
    EXPECT_EQ(grid().CellDisplayText(row(0), 2), QStringLiteral("2:ftp.example"));
    EXPECT_EQ(grid().CellDisplayText(row(3), 2), QStringLiteral("0:10.0.0.1"));
    EXPECT_EQ(grid().CellDisplayText(row(1), 2), QString());
    EXPECT_EQ(checkOf(0), GridCheck::Checked);
    EXPECT_EQ(checkOf(3), GridCheck::Unchecked);
    EXPECT_EQ(colourOf(0), kWhite);
    EXPECT_EQ(colourOf(3), kWhite);
    EXPECT_EQ(colourOf(1), kGrey);
    EXPECT_EQ(detailTitle(), QStringLiteral("详细设定(日志ID　: 0)"));
    // The wording is the text's own (tests/text); the page shows the selected entry's.
    EXPECT_EQ(detailText(), toQStringLines(logTraceDetailText(logTrace(record(), 0), record().serverBlock)));
    EXPECT_TRUE(detailText().startsWith(QStringLiteral("连接目的FTP服务器: 2:ftp.example\n")));
    EXPECT_TRUE(deleteButton().isEnabled());
    EXPECT_EQ(grid().verticalScrollBar()->isVisible(), false) << "ten entries fit the grid";
}

TEST_F(LogTracePage, DetailFollowsTheRowAndDeleteOnlyForAConfiguredEntry)
{
    openSheet();
    // The click lands in the server column but the cursor ends up in the check box column of that
    // row. Entry 1 is not configured, so its detail is empty and there is nothing to delete. Two
    // steps down pass entry 2 and reach entry 3, which is configured though switched off.
    clickCell(row(1), Page::kServerColumn);
    EXPECT_EQ(grid().CursorRow(), row(1));
    EXPECT_EQ(grid().CursorColumn(), Page::kCheckColumn) << "the cursor stays in the check box column";
    EXPECT_EQ(detailTitle(), QStringLiteral("详细设定(日志ID　: 1)"));
    EXPECT_EQ(detailText(), QString());
    EXPECT_FALSE(deleteButton().isEnabled());
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    EXPECT_EQ(detailTitle(), QStringLiteral("详细设定(日志ID　: 3)"));
    EXPECT_TRUE(detailText().startsWith(QStringLiteral("连接目的FTP服务器: 0:10.0.0.1\n")));
    EXPECT_TRUE(deleteButton().isEnabled());
}

// The cursor lives in the check box column: a sideways key leaves it there,
// without a move out and back that a reader would announce twice.
TEST_F(LogTracePage, SidewaysKeysLeaveTheCursorInTheCheckColumn)
{
    openSheet();
    clickCell(row(3), Page::kCheckColumn);
    // The spy is created after the click, so the move to row 3 is not counted. Looking at the
    // cursor alone would miss a move out and back, which ends in the same cell; the signal count
    // shows it.
    QSignalSpy moves(&grid(), &CVSFlexGrid::CursorMoved);
    for (const Qt::Key k : {Qt::Key_Right, Qt::Key_Left, Qt::Key_End, Qt::Key_Home, Qt::Key_Right}) {
        SCOPED_TRACE(QKeySequence(k).toString().toStdString());
        key(k);
        EXPECT_EQ(grid().CursorRow(), row(3));
        EXPECT_EQ(grid().CursorColumn(), Page::kCheckColumn);
    }
    EXPECT_EQ(moves.count(), 0);
    key(Qt::Key_Down);
    EXPECT_EQ(moves.count(), 1) << "up and down still move once";
}

TEST_F(LogTracePage, DetailGetsAScrollBarOnlyWhenItsTextDoesNotFit)
{
    // The path is set before the window opens, so the page loads it with the rest of the record.
    // At 241 characters it wraps over more lines than the edit can show.
    setDestinationPath(logTrace(record(), 5), "/" + std::string(240, 'a'));
    openSheet();
    auto& edit = ctl<QPlainTextEdit>(page, cid::log_trace_page::kDetailText);
    // Six lines high: entry 0's five lines fit, entry 5's long path does not.
    edit.setFixedHeight(edit.fontMetrics().lineSpacing() * 6 + 2 * edit.frameWidth());
    // The scroll bar is updated through events, so they are processed after each change before its
    // visibility is read.
    QApplication::processEvents();
    EXPECT_FALSE(edit.verticalScrollBar()->isVisible());
    clickCell(row(5), Page::kIdColumn);
    QApplication::processEvents();
    EXPECT_TRUE(edit.verticalScrollBar()->isVisible());
    clickCell(row(0), Page::kIdColumn);
    QApplication::processEvents();
    EXPECT_FALSE(edit.verticalScrollBar()->isVisible());
}

// The test for "does not fit": a line, the empty one after a final line end
// included, that begins at or below the bottom. A last line cut at the bottom
// fits, where Qt's own rule would show the bar.
TEST(DetailScrollBar, OnlyALineBeginningAtOrBelowTheBottomCallsForTheBar)
{
    // This is a plain TEST without the widget fixture, so it sets up the application object that
    // Qt needs before a widget is made.
    wexftp::test::testApplication();
    QPlainTextEdit edit;
    // Without frame and document margin the height of the edit equals the height of its text area,
    // so the heights below can be given in whole lines.
    edit.setFrameStyle(QFrame::NoFrame);
    edit.document()->setDocumentMargin(0);
    keepScrollBarToText(edit);
    edit.setPlainText(QStringLiteral("a\nb\nc\n")); // four lines, the last one empty
    edit.show();
    const int line = edit.fontMetrics().lineSpacing();
    struct Case {
        int height;
        bool bar;
    };
    // The empty fourth line begins at 3 * line. At 4 and at 3.5 lines of height it begins above
    // the bottom, so no bar is shown, even though it is cut at 3.5. At exactly 3 lines it begins
    // on the bottom edge, and at 2 lines and a pixel below it, so both need the bar.
    for (const Case c : {Case{4 * line, false}, Case{3 * line + line / 2, false}, Case{3 * line, true},
                         Case{2 * line + 1, true}}) {
        edit.setFixedHeight(c.height);
        QApplication::processEvents();
        EXPECT_EQ(edit.verticalScrollBar()->isVisible(), c.bar) << "height " << c.height;
    }
}

TEST_F(LogTracePage, CheckBoxesByMouseAndSpaceReachTheRecordWhenTheUserLeavesThePage)
{
    openSheet();
    // A click or Space changes the box in the grid alone, and the record follows when the page is
    // left. Entries 1 and 2 are not configured and ignore both ways of toggling.
    clickCell(row(3), Page::kCheckColumn);
    EXPECT_EQ(checkOf(3), GridCheck::Checked);
    EXPECT_EQ(logTrace(record(), 3).enableFlag, 0) << "not before the page stores";
    selectEntry(0);
    key(Qt::Key_Space);
    EXPECT_EQ(checkOf(0), GridCheck::Unchecked);
    // An entry that is not configured keeps its box.
    clickCell(row(1), Page::kCheckColumn);
    selectEntry(2);
    key(Qt::Key_Space);
    EXPECT_EQ(checkOf(1), GridCheck::Unchecked);
    EXPECT_EQ(checkOf(2), GridCheck::Unchecked);

    // Changing the tab makes the page store its boxes. Entry 3 was switched on and entry 0 off;
    // the other two must not have gained a flag.
    clickTab(kServerPageIndex);
    EXPECT_EQ(logTrace(record(), 3).enableFlag, 1);
    EXPECT_EQ(logTrace(record(), 0).enableFlag, 0);
    EXPECT_EQ(logTrace(record(), 1).enableFlag, 0);
    EXPECT_EQ(logTrace(record(), 2).enableFlag, 0);
}

TEST_F(LogTracePage, LeavingThePageWritesTheFlagTheBoxShows)
{
    // A flag of 2 shows unchecked: leaving the page stores 0, as the box says.
    logTrace(record(), 3).enableFlag = 2;
    // The flag is planted before the window opens, so the page loads a value that no box can show.
    openSheet();
    EXPECT_EQ(checkOf(3), GridCheck::Unchecked) << "only 1 shows as checked";
    clickTab(kServerPageIndex);
    EXPECT_EQ(logTrace(record(), 3).enableFlag, 0);
    // The server page is in front now, so the planted 2 is not overwritten by a store. Coming back
    // loads it again as unchecked; one click therefore checks the box and leaving stores 1, and
    // the next click stores 0.
    logTrace(record(), 3).enableFlag = 2;
    clickTab(kLogTracePageIndex);
    clickCell(row(3), Page::kCheckColumn);
    clickTab(kServerPageIndex);
    EXPECT_EQ(logTrace(record(), 3).enableFlag, 1) << "checked: 1";
    clickTab(kLogTracePageIndex);
    clickCell(row(3), Page::kCheckColumn);
    clickTab(kServerPageIndex);
    EXPECT_EQ(logTrace(record(), 3).enableFlag, 0) << "unchecked: 0";
}

// A way to start Set. It is a function of the fixture, not a ready action, because the grid and
// the buttons exist only after the test has opened the window.
struct SetWay {
    const char* name;
    std::function<void(LogTracePage&)> start;
};

class SetWays : public LogTracePage, public ::testing::WithParamInterface<SetWay> {};

TEST_P(SetWays, OpenTheDialogForTheSelectedEntryAndReloadAfterIt)
{
    openSheet();
    selectEntry(3);
    int logId = -1;
    // The dialog is expected before the action starts, as three of the four ways open it before
    // start returns.
    auto handle = expectDialogFor(logId);
    GetParam().start(*this);
    // A mnemonic clicks its button a moment later, as a button pressed by hand.
    ASSERT_TRUE(QTest::qWaitFor([&] { return handle.appeared(); }));
    EXPECT_EQ(logId, 3);
    EXPECT_EQ(handle.title(), QStringLiteral("日志/跟踪 传输设定(单元№5 传输ID:3)"));
    EXPECT_EQ(checkOf(3), GridCheck::Unchecked) << "Enter or a click did not toggle the box";
}

// The double click is aimed at the server column, where its first click cannot toggle the check
// box; Enter must leave the box alone as well.
INSTANTIATE_TEST_SUITE_P(
    LogTracePage, SetWays,
    ::testing::Values(
        SetWay{"Button", [](LogTracePage& fixture) { fixture.setButton().click(); }},
        SetWay{"Mnemonic", [](LogTracePage&) { LogTracePage::key(Qt::Key_T, Qt::AltModifier); }},
        SetWay{"Enter", [](LogTracePage&) { LogTracePage::key(Qt::Key_Return); }},
        SetWay{"DoubleClick",
               [](LogTracePage& fixture) { fixture.doubleClickCell(fixture.row(3), Page::kServerColumn); }}),
    wexftp::test::CaseName{});

TEST_F(LogTracePage, RightButtonOrHeaderRowDoubleClickOpensNothing)
{
    // Entry 0 is selected and configured, so Set itself would work here and an unwanted double
    // click would really open the dialog.
    openSheet();
    selectEntry(0);
    // The modal runner fails the test on a dialog nobody expected.
    doubleClickCell(row(0), Page::kServerColumn, Qt::RightButton);
    QApplication::processEvents();
    EXPECT_TRUE(seams.modal.ran().empty()) << "right button";
    doubleClickCell(0, Page::kServerColumn);
    QApplication::processEvents();
    EXPECT_TRUE(seams.modal.ran().empty()) << "header row";
}

TEST_F(LogTracePage, ACheckClickedBeforeACancelledSetIsKept)
{
    openSheet();
    clickCell(row(3), Page::kCheckColumn);
    int logId = -1;
    auto handle = expectDialogFor(logId);
    // Set has to store the boxes before it opens the dialog. The page reloads from the record
    // afterwards, even after Cancel, and would otherwise bring back the old flag 0 and lose the
    // click. A direct click opens the dialog at once, so no waiting is needed.
    setButton().click();
    ASSERT_TRUE(handle.appeared());
    EXPECT_EQ(logTrace(record(), 3).enableFlag, 1);
    EXPECT_EQ(checkOf(3), GridCheck::Checked);
}

TEST_F(LogTracePage, DeleteAnsweredNoChangesNothingAndYesResetsTheEntry)
{
    openSheet();
    selectEntry(0);
    const FtpClientUnitParam before = record();
    // No is also the default button, so an Enter pressed by accident deletes nothing.
    seams.prompter.expect("是否删除?", MsgAnswer::No, MsgIcon::Question);
    deleteButton().click();
    ASSERT_EQ(seams.prompter.boxes().size(), 1u);
    EXPECT_EQ(seams.prompter.boxes()[0].request.buttons, MsgButtons::YesNo);
    EXPECT_EQ(seams.prompter.boxes()[0].request.defaultButton, MsgAnswer::No);
    EXPECT_TRUE(sameBytes(record(), before));

    seams.prompter.expect("是否删除?", MsgAnswer::Yes, MsgIcon::Question);
    key(Qt::Key_Delete);
    // The whole entry is compared with a default one, path and flags included, and the row, the
    // detail and the button must follow without the page being reopened.
    const FtpLogTraceSetting cleared = defaultLogTrace();
    EXPECT_EQ(std::memcmp(&logTrace(record(), 0), &cleared, sizeof cleared), 0);
    EXPECT_EQ(colourOf(0), kGrey);
    EXPECT_EQ(grid().CellDisplayText(row(0), 2), QString());
    EXPECT_EQ(detailText(), QString());
    EXPECT_FALSE(deleteButton().isEnabled());
    // The Delete key on an entry that is not configured asks nothing.
    key(Qt::Key_Delete);
    // The count is still two, one box for the button and one for the first Delete key.
    EXPECT_EQ(seams.prompter.boxes().size(), 2u);
}

TEST_F(LogTracePage, ReadOnlyWindowChangesNothingAndStillShowsTheEntry)
{
    // A flag of 2 shows as unchecked, and a page that stored on leaving would turn it into 0. The
    // comparison at the end thus proves that a read-only page does not store.
    logTrace(record(), 3).enableFlag = 2;
    // The snapshot is taken after the flag was planted, so the planted value does not count as a
    // change when the window is closed.
    session.takeSnapshot();
    const FtpClientUnitParam before = record();
    openSheet(true);
    clickCell(row(3), Page::kCheckColumn);
    selectEntry(0);
    key(Qt::Key_Space);
    EXPECT_EQ(checkOf(3), GridCheck::Unchecked);
    EXPECT_EQ(checkOf(0), GridCheck::Checked);
    EXPECT_FALSE(deleteButton().isEnabled());
    key(Qt::Key_Delete); // no question: the prompter fails on a box nobody expected

    bool okEnabled = true;
    // Enter still opens the dialog in a read-only window, to let the user look at the entry. The
    // control with ID 1 is its OK button; clicking it while disabled has no effect, so the dialog
    // must be rejected.
    auto handle = seams.modal.expectDialog<Dialog>([&](Dialog& d) {
        okEnabled = ctl<QPushButton>(&d, 1).isEnabled();
        ctl<QPushButton>(&d, 1).click();
        d.reject();
    });
    key(Qt::Key_Return);
    ASSERT_TRUE(handle.appeared());
    EXPECT_FALSE(okEnabled);
    // Leaving the page and coming back passes through the point where a writable page stores its
    // boxes.
    clickTab(kServerPageIndex);
    clickTab(kLogTracePageIndex);
    sheet->reject();
    EXPECT_FALSE(sheet->isVisible()) << "nothing changed, so Cancel asks nothing";
    EXPECT_TRUE(sameBytes(record(), before));
}

TEST_F(LogTracePage, UnitWithoutAConfiguredServerWarnsAndShowsTheServerGrid)
{
    // Removing the user IDs leaves no server configured, while entry 3 still holds its path and
    // server number.
    for (FtpServerSetting& s : record().serverBlock.servers) setUserId(s, "");
    openSheet();
    selectEntry(3);
    seams.prompter.expect("请设定FTP服务器。", MsgAnswer::Ok, MsgIcon::Warning);
    setButton().click();
    // After the warning the user is taken to the place where the missing server can be entered:
    // the server page, with the focus in its grid and the cursor on the first cell after the
    // headers. The log/trace dialog is not opened.
    EXPECT_EQ(sheet->activePageIndex(), kServerPageIndex);
    auto& serverGrid = ctl<CVSFlexGrid>(sheet->page(kServerPageIndex), cid::server_page::kGrid);
    EXPECT_EQ(QApplication::focusWidget(), &serverGrid);
    EXPECT_EQ(serverGrid.CursorRow(), serverGrid.HeaderRowCount());
    EXPECT_EQ(serverGrid.CursorColumn(), serverGrid.HeaderColumnCount());
    EXPECT_TRUE(seams.modal.ran().empty());
}

TEST_F(LogTracePage, FunctionSwitchedOffGreysTheRowsAndDisablesThePage)
{
    openSheet();
    // The click switches the function off, since the fixture's record starts with it on. The
    // second click further down must bring back colours, buttons and focus.
    ctl<QCheckBox>(sheet.get(), cid::sheet_layout::kFunctionCheck).click();
    EXPECT_EQ(colourOf(0), kGrey);
    EXPECT_FALSE(grid().isEnabled());
    EXPECT_EQ(grid().EnabledLook(), 0);
    for (int id :
         {cid::log_trace_page::kIntro, cid::log_trace_page::kSetButton, cid::log_trace_page::kDeleteButton,
          cid::log_trace_page::kDetailTitle, cid::log_trace_page::kDetailText})
        EXPECT_FALSE(ctl<QWidget>(page, id).isEnabled()) << id;
    ctl<QCheckBox>(sheet.get(), cid::sheet_layout::kFunctionCheck).click();
    EXPECT_EQ(colourOf(0), kWhite);
    EXPECT_TRUE(grid().isEnabled());
    EXPECT_TRUE(deleteButton().isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), &grid()) << "enabled again on the active page";
}

TEST_F(LogTracePage, EnlargedWindowKeepsButtonsRightAndStretchesGridAndDetail)
{
    openSheet();
    sheet->resize(sheet->width() + 120, sheet->height() + 80);
    QApplication::processEvents();
    // The gap to the right of the Set button serves as the margin, and the other edges are
    // measured against it, so the test needs no pixel value of its own.
    const int m = setButton().parentWidget()->width() - (setButton().x() + setButton().width());
    auto& detail = ctl<QPlainTextEdit>(page, cid::log_trace_page::kDetailText);
    EXPECT_GT(m, 0);
    EXPECT_EQ(deleteButton().x() + deleteButton().width(), page->width() - m);
    EXPECT_EQ(grid().x() + grid().width(), setButton().x() - m);
    EXPECT_EQ(detail.x() + detail.width(), grid().x() + grid().width());
    // The lower edge may end up to two pixels short of the margin.
    EXPECT_GT(detail.y() + detail.height(), page->height() - m - 3);
}

} // namespace
} // namespace wexftp::ui::test
