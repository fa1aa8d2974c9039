// The transfer check's result dialog on its own, with results made up for a
// plan of the record's entries (nothing is sent): what the summary counts,
// that every result's text is shown whole at any size of the dialog, and the
// dialog's keyboard and screen reader face.
#include "model/unit_param.h"
#include "net/loopback_server_entry.h"
#include "support/keyboard.h"
#include "support/required_control.h"
#include "support/rule_records.h"
#include "support/widget_test.h"
#include "ui/entry/dlg_transfer_check_result.h"

#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace wexftp::ui::test {
namespace {

using namespace wexftp::testing;
using net::CheckOutcome;

// Feeds the dialog hand-made results and reads back its summary label, table cells, focus and
// accessibility tree. SetUp builds a plan of seven entries, and the lists handed to open() hold
// one result per entry of that plan, in its order. open() waits for an active window and a settled
// layout, which the focus and size checks depend on. The folder below is long and has no spaces,
// so a path built from it cannot be wrapped at word ends alone.
const std::string kLongFolder = "/data/in/production/line-4/shift-b/quality/measurements/archive/2026";

class TransferCheckResultDialog : public wexftp::test::WidgetTest {
protected:
    // Seven file transfer entries on servers 0 and 1.
    void SetUp() override
    {
        // The ports just tell the two servers apart in the record; no test here connects to them.
        net::test::connectToLoopback(rec, 0, 2121, "plc", "pw", "/data/");
        net::test::connectToLoopback(rec, 1, 2122, "plc", "pw", "/data/");
        putFile(rec, 0, 0, "/data/out", "/MMC/LOG/prod.csv");
        // Entries 1 and 3 carry the long folder, one as the file to get and one as the folder to
        // put into, so both directions are tried with a text that has to wrap.
        getFile(rec, 1, 0, "/MMC/IN", kLongFolder + "/values-of-the-whole-week.csv");
        getFile(rec, 2, 0, "/MMC/IN", "/data/in/*.csv");
        putFile(rec, 3, 1, kLongFolder, "/MMC/LOG/shift.csv");
        putFile(rec, 4, 1, "/data/out", "/MMC/LOG/line.csv");
        putFile(rec, 5, 0, "/data/archive", "/MMC/LOG/x.csv");
        putFile(rec, 6, 1, "/data/out", "/MMC/LOG/y.csv");
        // Log traces are left out, so the plan's entries are the seven transfers above and an
        // index into the plan is also the entry's number.
        plan = net::planUnitCheck(rec, {.fileTransfers = true, .logTraces = false});
    }

    static net::EntryResult result(CheckOutcome outcome, std::string reply = {})
    {
        net::EntryResult r;
        r.outcome = outcome;
        r.lastReply = std::move(reply);
        // A refused login is a failure of the connection as well as of the entry, so both fields
        // have to agree. For the other outcomes the connection keeps its default.
        if (outcome == CheckOutcome::LoginRefused) r.connection = net::ProbeOutcome::LoginRefused;
        return r;
    }

    // A mix with long paths, details and replies.
    std::vector<net::EntryResult> mixedResults() const
    {
        // A get entry that succeeds also has its match count and the first names found, which
        // gives the dialog more text to show than the plain success before it.
        net::EntryResult matched = result(CheckOutcome::Ok, "226 Transfer complete");
        matched.matches = 1;
        matched.firstMatches = {"values-of-the-whole-week.csv"};
        return {
            result(CheckOutcome::Ok, "226 Transfer complete"),
            matched,
            result(CheckOutcome::NoMatch, "226 Transfer complete"),
            result(CheckOutcome::FolderMissing,
                   "550 " + kLongFolder + ": No such file or directory (the folder was never made)"),
            result(CheckOutcome::LoginRefused,
                   "530 Login incorrect, the user ID or password is not known here"),
            result(CheckOutcome::NotWritable, "553 Could not create file: permission denied by the server"),
            result(CheckOutcome::LoginRefused, "530 Login incorrect")};
    }

    std::vector<net::EntryResult> allRefused() const
    {
        // Sized from the plan rather than written as 7, so it stays one result per entry if SetUp
        // gains or loses some.
        return std::vector<net::EntryResult>(plan.entries.size(),
                                             result(CheckOutcome::LoginRefused, "530 Login incorrect."));
    }

    std::unique_ptr<CDlgTransferCheckResult> open(const std::vector<net::EntryResult>& results)
    {
        // The callback takes an int and does nothing, as no test here opens an entry from the
        // dialog.
        auto dialog = std::make_unique<CDlgTransferCheckResult>(plan, results, [](int) {});
        dialog->show();
        dialog->activateWindow();
        // EXPECT is used because ASSERT needs a function returning void. Without an active window
        // the focus checks could not hold.
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        // Lets pending layout and resize events run, so that column widths and row heights are
        // final before a test measures them.
        QApplication::processEvents();
        return dialog;
    }

    static QString summary(const CDlgTransferCheckResult& d)
    {
        return wexftp::test::requiredControl<QLabel>(&d, cid::transfer_check_result::kSummary).text();
    }

    static QPushButton& button(const CDlgTransferCheckResult& d, int id)
    {
        return wexftp::test::requiredControl<QPushButton>(&d, id);
    }

    // Every text cell is tall enough for its text wrapped at its column's
    // width (less the cell's margins), and no heading is cut.
    static void expectEveryTextWhole(const CDlgTransferCheckResult& d)
    {
        const QTableView& table = d.table();
        // A horizontal scroll bar would mean that part of a row lies outside the view. The sum of
        // the widths below checks the same from the numbers.
        EXPECT_FALSE(table.horizontalScrollBar()->isVisible());
        int widths = 0;
        for (int c = 0; c < table.model()->columnCount(); ++c) {
            widths += table.columnWidth(c);
            // The size hint is the room the heading asks for, so a narrower column would cut it.
            EXPECT_GE(table.columnWidth(c), table.horizontalHeader()->sectionSizeHint(c)) << "heading " << c;
        }
        EXPECT_LE(widths, table.viewport()->width());
        const QFontMetrics fm = table.fontMetrics();
        // The room an item view keeps on either side of a text.
        const int margins =
            2 * (table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1);
        for (int r = 0; r < table.model()->rowCount(); ++r)
            for (const int c : CDlgTransferCheckResult::kTextColumns) {
                const QString text = table.model()->index(r, c).data().toString();
                // The height of 100000 is merely a bound too large to be reached, so the returned
                // rectangle gives the height the wrapped text really needs. Wrapping anywhere is
                // allowed besides wrapping at words because a long path has no spaces to break at.
                const QRect needed = fm.boundingRect(QRect(0, 0, table.columnWidth(c) - margins, 100000),
                                                     Qt::TextWordWrap | Qt::TextWrapAnywhere, text);
                EXPECT_GE(table.rowHeight(r), needed.height()) << r << "/" << c << " " << text.toStdString();
                // A valid tool tip would suggest that the cell itself shows a shortened text.
                EXPECT_FALSE(table.model()->index(r, c).data(Qt::ToolTipRole).isValid())
                    << "no tip stands in for the text";
            }
    }

    FtpClientUnitParam rec = defaultRecord();
    net::UnitCheckPlan plan;
};

TEST_F(TransferCheckResultDialog, CancelledEntriesAreCountedAsNotChecked)
{
    // Cancel during entry 2 of 7: two done, the rest cancelled.
    std::vector<net::EntryResult> results = mixedResults();
    // Indexes 2 to 6 become cancelled, which makes the five unchecked entries of the summary.
    // Index 0 stays a success and index 1 is set to a problem below, so 1 + 1 + 5 gives the 7
    // entries.
    for (std::size_t i = 2; i < results.size(); ++i) results[i] = result(CheckOutcome::Cancelled);
    results[1] = result(CheckOutcome::FolderMissing, "550 No such folder");
    const auto dialog = open(results);
    EXPECT_EQ(summary(*dialog), QStringLiteral("检查了7个条目: 正常1个, 有问题1个, 未检查5个。"));
    // Row 0 is a success and rows 2 to 6 are cancelled, so row 1 is the one row that needs the
    // user's attention.
    EXPECT_EQ(dialog->table().selectionModel()->selectedRows().front().row(), 1)
        << "the problem, not a cancelled entry, is selected first";
}

TEST_F(TransferCheckResultDialog, EveryResultIsShownWholeAtOpeningAndEnlarged)
{
    // The mix has texts of very different lengths, while the refused case has the same reply in
    // every row. Column widths that suit one could fail the other.
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "every server refused" : "a mix of long results");
        const auto dialog = open(refused ? allRefused() : mixedResults());
        expectEveryTextWhole(*dialog);

        std::vector<int> before;
        // Widths and total row height are taken before the resize, as the comparisons below are
        // relative and hold for any font or style.
        for (int c = 0; c < CDlgTransferCheckResult::kColumnCount; ++c)
            before.push_back(dialog->table().columnWidth(c));
        int tallBefore = 0;
        for (int r = 0; r < dialog->table().model()->rowCount(); ++r)
            tallBefore += dialog->table().rowHeight(r);
        // Widening is what gives the text columns more room; the events must run before the new
        // widths and heights can be read.
        dialog->resize(dialog->width() + 300, dialog->height() + 100);
        QApplication::processEvents();
        expectEveryTextWhole(*dialog);
        for (int c = 0; c < CDlgTransferCheckResult::kColumnCount; ++c) {
            // The extra width has to go to the text columns. A column outside kTextColumns keeps
            // exactly its old width, since it would gain nothing from more.
            const bool text = std::ranges::find(CDlgTransferCheckResult::kTextColumns, c) !=
                              CDlgTransferCheckResult::kTextColumns.end();
            if (text)
                EXPECT_GT(dialog->table().columnWidth(c), before[static_cast<std::size_t>(c)]) << c;
            else
                EXPECT_EQ(dialog->table().columnWidth(c), before[static_cast<std::size_t>(c)]) << c;
        }
        int tallAfter = 0;
        for (int r = 0; r < dialog->table().model()->rowCount(); ++r)
            tallAfter += dialog->table().rowHeight(r);
        // Wider columns can need fewer lines but not more, so the rows together must not grow.
        // Equal is allowed, because a text that already fitted on one line stays as tall as
        // before.
        EXPECT_LE(tallAfter, tallBefore);
    }
}

TEST_F(TransferCheckResultDialog, TabLeavesTheTableAndAReaderHearsIdsAndTheSummary)
{
    const auto dialog = open(mixedResults());
    QTableView& table = dialog->table();
    // The table has to hold the focus from the start, or the Tab presses below would begin
    // somewhere else.
    ASSERT_EQ(QApplication::focusWidget(), &table);
    // A QTableView by default uses Tab to step from cell to cell, which would trap a keyboard user
    // among the rows. Here one press must reach the button.
    wexftp::test::keyToFocus(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &button(*dialog, cid::transfer_check_result::kOpenEntry));
    table.setFocus();
    // Going backwards from the table wraps round to the last control of the dialog, which shows
    // that the table comes first in the order.
    wexftp::test::keyToFocus(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), &button(*dialog, cid::transfer_check_result::kClose));

    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&table);
    ASSERT_NE(face, nullptr);
    // The summary is a separate label that a reader would not meet while the focus is in the
    // table, so the table carries the same text as its description.
    EXPECT_EQ(face->text(QAccessible::Description), summary(*dialog));
    QAccessibleTableInterface* cells = face->tableInterface();
    ASSERT_NE(cells, nullptr);
    for (int r = 0; r < table.model()->rowCount(); ++r) {
        // The result column is read because its text alone does not tell which entry it belongs
        // to; the row header supplies the ID.
        QAccessibleInterface* cell = cells->cellAt(r, CDlgTransferCheckResult::kResultColumn);
        ASSERT_NE(cell, nullptr);
        const QList<QAccessibleInterface*> headers = cell->tableCellInterface()->rowHeaderCells();
        // An empty list would let the loop below pass without checking anything.
        ASSERT_FALSE(headers.isEmpty());
        for (QAccessibleInterface* header : headers) {
            EXPECT_EQ(header->text(QAccessible::Name),
                      table.model()->index(r, CDlgTransferCheckResult::kIdColumn).data().toString())
                << "row " << r;
            // Qt hands out a new header cell on each call and keeps none.
            QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(header));
        }
    }
}

} // namespace
} // namespace wexftp::ui::test
