// The entry pages' transfer check in the real settings window, against a real
// FTP server on 127.0.0.1 (and a loopback socket that never answers): the
// buttons' enabling, the progress and result dialogs, a result row opening
// its entry's dialog, Cancel and closing, and that the record stays as it was.
#include "common/gbk.h"
#include "common/scratch_dir.h"
#include "host/session.h"
#include "model/unit_param.h"
#include "net/folder_tree.h"
#include "net/ftp_test_server.h"
#include "net/loopback_server_entry.h"
#include "net/loopback_sockets.h"
#include "support/keyboard.h"
#include "support/one_unit_session.h"
#include "support/page_tabs.h"
#include "support/required_control.h"
#include "support/rule_records.h"
#include "support/test_seams.h"
#include "support/widget_test.h"
#include "text/string_table.h"
#include "ui/entry/dlg_transfer_check_progress.h"
#include "ui/entry/dlg_transfer_check_result.h"
#include "ui/entry/entry_table_page.h"
#include "ui/kit/qt_text.h"
#include "ui/logtrace/dlg_ftp_log_trace_setting.h"
#include "ui/logtrace/page_ftp_log_trace.h"
#include "ui/sheet/sheet_ftp_main.h"
#include "ui/sheet/sheet_pages.h"
#include "ui/transfer/dlg_ftp_file_trans_setting.h"
#include "ui/transfer/page_ftp_file_trans.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <memory>

namespace wexftp::ui::test {
namespace {

using namespace std::chrono_literals;
using namespace wexftp::testing;
using wexftp::test::gbk;

// Plays a user who opens the settings window, clicks the transfer check button and answers the
// dialogs that follow. The fixture fills a record with entries whose outcomes are known, and
// open() hands it to the session and shows the wanted page. Actions for the progress, result and
// entry dialogs are registered before the click, since the click returns after those dialogs have
// closed. What the actions collect is then compared, along with the server's login counts and a
// byte-for-byte copy of the record. Changes to the record must come before open().
const std::string kUserId = "plc";
// Mixes ASCII with a GBK character. expectNoPassword also looks for the ASCII part alone, which
// would still be readable if the last character were converted wrongly.
const std::string kPassword = "s3cr:t" + gbk("密");
constexpr int kUnit = 3;

// Can be called again for a server already set up, to point it at another port or give it another
// password; several tests redirect servers 0 and 1 this way before open().
void connectTo(FtpClientUnitParam& rec, int s, std::uint16_t port, const std::string& password = kPassword)
{
    net::test::connectToLoopback(rec, s, port, kUserId, password);
}

class TransferCheckWindow : public wexftp::test::WidgetTest {
protected:
    // Both servers of the record are the same FTP server, but server 1 gets a wrong password. File
    // entries 0 and 2 succeed, 1 names a folder that is not in the tree, 3 matches no file and 4
    // is refused at login. Log entry 0 succeeds and 5 lacks its folder. Tests that loop over cases
    // call this again to get a fresh server and these entries back.
    void SetUp() override
    {
        // Two files match the pattern log?.csv, which gives the count of 2 in the result; no .txt
        // file exists for entry 3.
        net::test::makeTree(home.root(), {"pub/out/", "pub/in/log1.csv", "pub/in/log2.csv"});
        ftp = std::make_unique<net::test::FtpTestServer>("127.0.0.1", home.root(), kUserId, kPassword);
        ASSERT_TRUE(ftp->started()) << ftp->problem();
        data.record.functionSwitch = 1;
        connectTo(rec(), 0, ftp->port());
        connectTo(rec(), 1, ftp->port(), kPassword + "x");
        putFile(rec(), 0, 0, "/pub/out", "/MMC/a.csv");
        putFile(rec(), 1, 0, "/pub/missing", "/MMC/a.csv");
        getFile(rec(), 2, 0, "/MMC/in", "/pub/in/log?.csv");
        getFile(rec(), 3, 0, "/MMC/in", "/pub/in/*.txt");
        putFile(rec(), 4, 1, "/pub/out", "/MMC/a.csv");
        logTo(rec(), 0, 0, "/pub/out");
        logTo(rec(), 5, 0, "/pub/nothere");
    }

    FtpClientUnitParam& rec() { return data.record; }

    // Steps in a fixed order: the session must hold the unit before the window is built on it, and
    // the read-only state is set before initialize(). The reference returned stays good until the
    // sheet is reset or open() is called again.
    CEntryTablePage& open(int index, bool readOnly = false)
    {
        wexftp::test::holdOneUnit(session, kUnit, data);
        sheet = std::make_unique<CSheetFtpMain>(session, seams.seams);
        sheet->setReadOnly(readOnly);
        EXPECT_TRUE(sheet->initialize());
        sheet->show();
        sheet->activateWindow();
        // Keyboard input goes to the active window, so the later key presses depend on this wait.
        EXPECT_TRUE(QTest::qWaitForWindowActive(sheet.get()));
        wexftp::test::clickPageTab(*sheet, index);
        pageIndex = index;
        // Lets the events caused by the tab click run before the page is used.
        QApplication::processEvents();
        page = dynamic_cast<CEntryTablePage*>(sheet->page(index));
        // A fatal gtest assertion cannot be used in a function that returns a value, so a wrong
        // page ends the test by an exception before the pointer is followed.
        if (page == nullptr) throw std::runtime_error("no entry page");
        return *page;
    }

    // Needs open() first, as it looks up the control in the page that was opened; the two pages
    // use different control ids.
    QPushButton& checkButton() const
    {
        const int id = pageIndex == kLogTracePageIndex ? cid::log_trace_page::kCheckTransfers
                                                       : cid::file_transfer_page::kCheckTransfers;
        return wexftp::test::requiredControl<QPushButton>(page, id);
    }

    // The progress dialog's action: waits (bounded) until the check ends and
    // the dialog closes itself, noting the progress line it showed first.
    std::function<void(CDlgTransferCheckProgress&)> waitForTheEnd()
    {
        // The first line is read before the wait, because the dialog may finish and close at any
        // time once events run. The wait keeps the event loop going, which the dialog needs to
        // update and close, and gives up after 20 seconds.
        return [this](CDlgTransferCheckProgress& dialog) {
            progressLines.push_back(
                wexftp::test::requiredControl<QLabel>(&dialog, cid::transfer_check_progress::kProgressText)
                    .text());
            EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }, 20000));
        };
    }

    static QString cell(const CDlgTransferCheckResult& d, int row, int column)
    {
        return d.table().model()->index(row, column).data().toString();
    }

    // A row is selected and the table focused, so a following Return key reaches the table and
    // acts on this row.
    static void selectRow(CDlgTransferCheckResult& d, int row)
    {
        d.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
        d.table().setFocus();
        d.table().selectRow(row);
    }

    // As the window system delivers it: press, release, the second press as
    // a double click, and its release.
    static void doubleClickRow(CDlgTransferCheckResult& d, int row)
    {
        // The rectangle is in viewport coordinates, so the mouse events go to the viewport and not
        // to the table itself.
        const QPoint at = d.table().visualRect(d.table().model()->index(row, 1)).center();
        QTest::mousePress(d.table().viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(d.table().viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(d.table().viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(d.table().viewport(), Qt::LeftButton, {}, at);
    }

    // Every text a result dialog shows.
    static QStringList shownTexts(const QDialog& d)
    {
        QStringList texts;
        // Tool tips are collected with the labels, since a text too long for a label could appear
        // there.
        for (const QLabel* label : d.findChildren<QLabel*>()) texts << label->text() << label->toolTip();
        if (const auto* table = d.findChild<QTableView*>())
            for (int r = 0; r < table->model()->rowCount(); ++r)
                for (int c = 0; c < table->model()->columnCount(); ++c)
                    texts << table->model()->index(r, c).data().toString();
        return texts;
    }

    // Compares in Unicode, as the dialogs show it: first the whole password converted from GBK,
    // then its ASCII part.
    void expectNoPassword(const QStringList& texts)
    {
        for (const QString& text : texts) {
            EXPECT_FALSE(text.contains(toQString(kPassword))) << text.toStdString();
            EXPECT_FALSE(text.contains(QStringLiteral("s3cr:t"))) << text.toStdString();
        }
    }

    // The order of the members matters when they are destroyed: the sheet goes before the session
    // and seams it was built with, and the server goes before the folder it serves.
    wexftp::test::ScratchDir home;
    std::unique_ptr<net::test::FtpTestServer> ftp;
    FtpClientUnitData data;
    FtpClientSession session;
    wexftp::test::TestSeams seams;
    std::unique_ptr<CSheetFtpMain> sheet;
    // Owned by the sheet and left dangling by sheet.reset(); open() sets it again.
    CEntryTablePage* page = nullptr;
    int pageIndex = kFileTransPageIndex;
    std::vector<QString> progressLines;
};

TEST_F(TransferCheckWindow, ButtonsAreEnabledForAPageWithEntriesThatOffersThem)
{
    struct Case {
        const char* name;
        int page;
        bool functionOn;
        bool readOnly;
        bool entries;
        bool enabled;
    };
    // FunctionOff and ReadOnlyWindow both have the switch at 0 and entries present; they differ in
    // the read-only flag alone, and it is the read-only window whose button is enabled. Without
    // entries the button is disabled even with the switch on.
    const Case cases[] = {
        {"FilesOn", kFileTransPageIndex, true, false, true, true},
        {"LogsOn", kLogTracePageIndex, true, false, true, true},
        {"FilesNoEntries", kFileTransPageIndex, true, false, false, false},
        {"LogsNoEntries", kLogTracePageIndex, true, false, false, false},
        {"FunctionOff", kFileTransPageIndex, false, false, true, false},
        // The check reads the record only: a window opened for viewing offers it.
        {"ReadOnlyWindow", kFileTransPageIndex, false, true, true, true},
        {"ReadOnlyLogs", kLogTracePageIndex, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Restores the entries and the switch that an earlier case may have cleared, in addition
        // to the call gtest makes before the test.
        SetUp();
        rec().functionSwitch = c.functionOn ? 1 : 0;
        if (!c.entries) {
            // The entries set up lie within the first ten of either kind, so these loops leave
            // both pages empty.
            for (int n = 0; n < 10; ++n) fileTrans(rec(), n) = defaultFileTrans();
            for (int n = 0; n < 10; ++n) logTrace(rec(), n) = defaultLogTrace();
        }
        open(c.page, c.readOnly);
        EXPECT_EQ(checkButton().isEnabled(), c.enabled);
        EXPECT_EQ(checkButton().text(), QStringLiteral("检查传输(&K)"));
        // The window must go before the next case fills the session it is showing.
        sheet.reset();
    }
}

TEST_F(TransferCheckWindow, FilePageListsEveryEntryAndARowOpensItsDialog)
{
    open(kFileTransPageIndex);
    // A copy, not a reference: it is compared with the session's record after the check and after
    // three entry dialogs have been opened.
    const FtpClientUnitParam before = session.selectedRecord();
    auto progress = seams.modal.expectDialog<CDlgTransferCheckProgress>(waitForTheEnd());
    std::vector<int> opened;
    QStringList texts;
    // Notes which entry was opened and leaves by reject(), so the dialog writes nothing back to
    // the record.
    const auto openedFor = [&](CDlgFtpFileTransSetting& d) {
        opened.push_back(d.transId());
        d.reject();
    };
    auto result = seams.modal.expectDialog<CDlgTransferCheckResult>([&](CDlgTransferCheckResult& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("传输检查结果"));
        EXPECT_EQ(d.table().accessibleName(), QStringLiteral("传输检查结果一览"));
        texts = shownTexts(d);
        ASSERT_EQ(d.table().model()->rowCount(), 5);
        EXPECT_EQ(d.table().model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("传输ID"));
        const QString expected[][3] = {
            {"0", "传输目的文件夹 ~/pub/out", "正常"},
            {"1", "传输目的文件夹 ~/pub/missing", "文件夹不存在"},
            {"2", "传输源文件 ~/pub/in/log?.csv", "正常"},
            {"3", "传输源文件 ~/pub/in/*.txt", "没有匹配的文件"},
            {"4", "传输目的文件夹 ~/pub/out", "登录被拒绝"},
        };
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 3; ++c) EXPECT_EQ(cell(d, r, c), expected[r][c]) << r << "/" << c;
        // The check stops at "log" and so does not depend on which of the two matching files is
        // listed first.
        EXPECT_TRUE(cell(d, 2, CDlgTransferCheckResult::kDetailColumn)
                        .startsWith(QStringLiteral("匹配2个文件: log")));
        // The memory card side is said, not checked.
        EXPECT_EQ(cell(d, 0, CDlgTransferCheckResult::kCardSideColumn), QStringLiteral("未检查"));
        EXPECT_EQ(d.table().model()->index(0, CDlgTransferCheckResult::kCardSideColumn).data(Qt::ToolTipRole),
                  QStringLiteral("存储卡上的/MMC/a.csv无法检查"));
        EXPECT_EQ(cell(d, 1, CDlgTransferCheckResult::kDetailColumn),
                  QStringLiteral("文件夹不存在或无法列出"));
        EXPECT_EQ(cell(d, 3, CDlgTransferCheckResult::kDetailColumn),
                  QStringLiteral("/pub/in/中没有与*.txt匹配的文件"));
        EXPECT_EQ(cell(d, 4, CDlgTransferCheckResult::kDetailColumn),
                  QStringLiteral("服务器拒绝了用户ID或密码。"));
        // Row 0 is in order and row 1 has no folder, so the selection starts at row 1.
        EXPECT_EQ(d.table().selectionModel()->selectedRows().front().row(), 1) << "the first entry not ok";
        // The FTP reply codes show how far each entry came: 226 ends a completed listing, 550
        // refuses the missing folder, and 530 refuses the login.
        EXPECT_TRUE(cell(d, 0, CDlgTransferCheckResult::kReplyColumn).startsWith(QStringLiteral("226")));
        EXPECT_TRUE(cell(d, 1, CDlgTransferCheckResult::kReplyColumn).startsWith(QStringLiteral("550")));
        EXPECT_TRUE(cell(d, 4, CDlgTransferCheckResult::kReplyColumn).startsWith(QStringLiteral("530")));
        // Rows 0 and 2 are in order; rows 1, 3 and 4 are not, which gives 2 + 3 + 0 = 5.
        EXPECT_EQ(wexftp::test::requiredControl<QLabel>(&d, cid::transfer_check_result::kSummary).text(),
                  QStringLiteral("检查了5个条目: 正常2个, 有问题3个, 未检查0个。"));

        // Enter on a selected row, the Open button, a double click.
        auto byEnter = seams.modal.expectDialog<CDlgFtpFileTransSetting>(openedFor);
        // Each way of opening uses another row, 3, 1 and 4, so the collected ids show that the
        // chosen row was opened and not the initial selection. The entry dialog is expected before
        // the key or click, because it runs within that call.
        selectRow(d, 3);
        wexftp::test::keyToFocus(Qt::Key_Return);
        auto byButton = seams.modal.expectDialog<CDlgFtpFileTransSetting>(openedFor);
        selectRow(d, 1);
        QTest::mouseClick(
            &wexftp::test::requiredControl<QPushButton>(&d, cid::transfer_check_result::kOpenEntry),
            Qt::LeftButton);
        auto byDoubleClick = seams.modal.expectDialog<CDlgFtpFileTransSetting>(openedFor);
        doubleClickRow(d, 4);
        EXPECT_TRUE(d.isVisible()) << "the results stay for the next row";
        d.reject();
    });
    QTest::mouseClick(&checkButton(), Qt::LeftButton);

    EXPECT_TRUE(progress.accepted());
    EXPECT_EQ(progress.title(), QStringLiteral("传输检查"));
    ASSERT_FALSE(progressLines.empty());
    // The number in the middle is left open: how many entries have begun when the dialog is first
    // read depends on timing.
    EXPECT_TRUE(progressLines[0].startsWith(QStringLiteral("正在检查第"))) << progressLines[0].toStdString();
    EXPECT_TRUE(progressLines[0].endsWith(QStringLiteral("个条目(共5个)…")))
        << progressLines[0].toStdString();
    EXPECT_TRUE(result.appeared());
    EXPECT_EQ(opened, (std::vector<int>{3, 1, 4}));
    expectNoPassword(texts);
    // Failed entries are reported in the table, so no message box may appear for them.
    EXPECT_TRUE(seams.prompter.boxes().empty());
    EXPECT_EQ(std::memcmp(&before, &session.selectedRecord(), sizeof before), 0)
        << "the check changed the record";
    EXPECT_EQ(ftp->logins(), 1) << "one login for server 0's four entries";
    // Entry 4 on server 1 is the one attempt with the wrong password; it does not disturb the
    // shared login of server 0.
    EXPECT_EQ(ftp->refusedLogins(), 1);
}

TEST_F(TransferCheckWindow, LogPageChecksItsOwnEntriesInAReadOnlyWindow)
{
    open(kLogTracePageIndex, true);
    const FtpClientUnitParam before = session.selectedRecord();
    auto progress = seams.modal.expectDialog<CDlgTransferCheckProgress>(waitForTheEnd());
    // These outlive the dialogs, which are gone by the time the click returns and the values are
    // checked.
    bool okDisabled = false;
    int logId = -1;
    auto result = seams.modal.expectDialog<CDlgTransferCheckResult>([&](CDlgTransferCheckResult& d) {
        ASSERT_EQ(d.table().model()->rowCount(), 2);
        EXPECT_EQ(d.table().model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("日志ID"));
        EXPECT_EQ(cell(d, 0, 0), QStringLiteral("0"));
        EXPECT_EQ(cell(d, 0, CDlgTransferCheckResult::kResultColumn), QStringLiteral("正常"));
        // The row number is not the log id: row 1 shows entry 5, and opening that row must give id
        // 5.
        EXPECT_EQ(cell(d, 1, 0), QStringLiteral("5"));
        EXPECT_EQ(cell(d, 1, CDlgTransferCheckResult::kResultColumn), QStringLiteral("文件夹不存在"));
        auto entry = seams.modal.expectDialog<CDlgFtpLogTraceSetting>([&](CDlgFtpLogTraceSetting& e) {
            logId = e.logId();
            // Control 1 is the OK button of the entry dialog; it must be disabled here, while the
            // dialog itself still opens.
            okDisabled = !wexftp::test::requiredControl<QPushButton>(&e, 1).isEnabled();
            e.reject();
        });
        selectRow(d, 1);
        wexftp::test::keyToFocus(Qt::Key_Return);
        d.reject();
    });
    QTest::mouseClick(&checkButton(), Qt::LeftButton);
    EXPECT_TRUE(result.appeared());
    EXPECT_EQ(logId, 5);
    EXPECT_TRUE(okDisabled) << "a read-only window opens the entry for viewing";
    EXPECT_EQ(std::memcmp(&before, &session.selectedRecord(), sizeof before), 0)
        << "the check changed the record";
}

// The servers are checked at the same time: the progress counts the entries
// begun on both, one by one up to all of them, never back.
TEST_F(TransferCheckWindow, ProgressCountsTheEntriesBegunOnEveryServer)
{
    // Slow answers leave the polling below time to see each number before the next one replaces
    // it.
    const net::test::FtpTestServer slow("127.0.0.1", home.root(), kUserId, kPassword, 100ms);
    ASSERT_TRUE(slow.started()) << slow.problem();
    connectTo(rec(), 0, slow.port());
    // Server 1 now gets the right password, so all five entries run against the same slow server.
    connectTo(rec(), 1, slow.port());
    open(kFileTransPageIndex);
    constexpr int kEntries = 5; // four on server 0, one on server 1
    std::vector<int> shown;
    auto progress = seams.modal.expectDialog<CDlgTransferCheckProgress>([&](CDlgTransferCheckProgress& d) {
        const auto& label =
            wexftp::test::requiredControl<QLabel>(&d, cid::transfer_check_progress::kProgressText);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                // The label is compared with the finished text for each number from 1 to 5. A
                // number is added when it differs from the last one noted, so repeated polls leave
                // no trace, but a step back such as 1, 2, 1 or a skipped number makes the final
                // comparison fail.
                for (int n = 1; n <= kEntries; ++n)
                    if (label.text() == toQString(formatString(sid::kCheckingEntry,
                                                               {std::int64_t{n}, std::int64_t{kEntries}})) &&
                        (shown.empty() || shown.back() != n))
                        shown.push_back(n);
                return !d.isVisible();
            },
            20000));
    });
    auto result =
        seams.modal.expectDialog<CDlgTransferCheckResult>([](CDlgTransferCheckResult& d) { d.reject(); });
    QTest::mouseClick(&checkButton(), Qt::LeftButton);
    EXPECT_TRUE(result.appeared());
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4, 5}));
}

// Servers 0 and 1 never greet: the check waits on their first entries (at the
// same time) until asked to stop.
TEST_F(TransferCheckWindow, CancelOrCloseEndsTheCheckWithinASecondAndShowsWhatWasCancelled)
{
    for (const bool byClose : {false, true}) {
        SCOPED_TRACE(byClose ? "window closed" : "Cancel clicked");
        // Gives each round a new FTP server whose login counts start at zero.
        SetUp();
        net::test::SilentListener silent("127.0.0.1");
        ASSERT_NE(silent.port(), 0);
        // Both servers are pointed away from the fixture's FTP server, so its login counts must
        // stay at zero until the end of the round.
        connectTo(rec(), 0, silent.port());
        connectTo(rec(), 1, silent.port());
        open(kFileTransPageIndex);
        std::chrono::steady_clock::duration toClose{};
        auto progress =
            seams.modal.expectDialog<CDlgTransferCheckProgress>([&](CDlgTransferCheckProgress& d) {
                // Cancelling before the check has started would test something else. The further
                // 300 ms let it settle into waiting for a greeting, and the dialog must still be
                // open after them.
                ASSERT_TRUE(QTest::qWaitFor([&] { return d.checkRunning(); }, 5000));
                QTest::qWait(300);
                EXPECT_TRUE(d.isVisible());
                // Time is taken from the request until the dialog has disappeared. The wait allows
                // 5 seconds, so a slow end is still measured and then fails the limit of one
                // second.
                const auto asked = std::chrono::steady_clock::now();
                auto& cancel =
                    wexftp::test::requiredControl<QPushButton>(&d, cid::transfer_check_progress::kCancel);
                if (byClose)
                    d.close();
                else
                    QTest::mouseClick(&cancel, Qt::LeftButton);
                EXPECT_TRUE(QTest::qWaitFor([&] { return !d.isVisible(); }, 5000));
                toClose = std::chrono::steady_clock::now() - asked;
                // The dialog may not disappear while the check is still running behind it.
                EXPECT_FALSE(d.checkRunning());
            });
        QStringList results;
        auto result = seams.modal.expectDialog<CDlgTransferCheckResult>([&](CDlgTransferCheckResult& d) {
            for (int r = 0; r < d.table().model()->rowCount(); ++r)
                results << cell(d, r, CDlgTransferCheckResult::kResultColumn);
            d.reject();
        });
        QTest::mouseClick(&checkButton(), Qt::LeftButton);
        EXPECT_LT(toClose, 1s);
        EXPECT_TRUE(result.appeared());
        // Server 0's four entries and server 1's.
        ASSERT_EQ(results.size(), 5);
        // Entries 0 and 4 had begun, one per server, while 1 to 3 were still queued behind entry
        // 0; all five are listed as cancelled, so none goes missing from the result.
        for (const QString& r : results) EXPECT_EQ(r, QStringLiteral("已取消"));
        EXPECT_EQ(ftp->logins(), 0);
        EXPECT_EQ(ftp->refusedLogins(), 0);
        // Closes the window before the silent listener goes out of scope and before the next round
        // fills the session again.
        sheet.reset();
    }
}

} // namespace
} // namespace wexftp::ui::test
