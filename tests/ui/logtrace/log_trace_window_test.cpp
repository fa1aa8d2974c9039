// The three pages together in the window the exports run: a server typed on
// the server page is offered by the log/trace dialog, clearing it resets the
// entries that named it, and dllFTPClientGetData hands back what was edited.
#include "WexFTPClient.h"
#include "host/application.h"
#include "model/unit_param.h"
#include "support/keyboard.h"
#include "support/page_tabs.h"
#include "support/widget_test.h"
#include "ui/grid/cvs_flex_grid.h"
#include "ui/grid/ftp_server_grid.h"
#include "ui/kit/templates/control_lookup.h"
#include "ui/logtrace/dlg_ftp_log_trace_setting.h"
#include "ui/logtrace/page_ftp_log_trace.h"
#include "ui/server/page_ftp_basic.h"
#include "ui/sheet/sheet_ftp_main.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace wexftp::ui::test {
namespace {

// The test goes through the exported functions and real modal windows, without scripted seams.
// Such a window blocks its caller until it is closed, so whatever is to happen in it must be
// queued with whenModal() before the call that opens it. These calls nest: the settings window's
// action queues the actions for the dialogs it opens.
class LogTraceWindow : public wexftp::test::WidgetTest {
protected:
    // The session belongs to the application object and outlives the test, so a unit left in it
    // would be seen by the next test.
    void TearDown() override { application().session.clear(); }

    // Acts on the modal window on top once it is shown.
    static void whenModal(std::function<void(QWidget&)> act)
    {
        // A timer of zero fires when an event loop next runs, which is the loop of the modal
        // window opened right after this call. The action is moved into the timer because
        // whenModal() has returned by then; what it captures by reference must live until the
        // window is closed.
        QTimer::singleShot(0, [act = std::move(act)] {
            QWidget* top = QApplication::activeModalWidget();
            if (top == nullptr) {
                ADD_FAILURE() << "no modal window";
                return;
            }
            // The actions send keys to the focus widget, so the window has to be active before
            // they start.
            top->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(top));
            act(*top);
        });
    }
    static void clickTab(CSheetFtpMain& sheet, int index)
    {
        wexftp::test::clickPageTab(sheet, index);
        QApplication::processEvents();
    }
    static void key(Qt::Key k, Qt::KeyboardModifiers mods = {}) { wexftp::test::keyToFocus(k, mods); }
};

TEST_F(LogTraceWindow, AServerTypedOnThePageIsOfferedClearingItResetsItsEntriesAndOkHandsTheEditsBack)
{
    FtpClientUnitMap units;
    FtpClientUnitData data;
    data.record.functionSwitch = 1;
    // Server 1 and an entry of it come from the host; server 3 is typed in.
    setAddress(data.record.serverBlock.servers[1], "10.1.1.1");
    // A server counts as configured once it has both an address and a user ID; with the address
    // alone, entry 4 would name a server that is not offered.
    setUserId(data.record.serverBlock.servers[1], "plc");
    logTrace(data.record, 4).enableFlag = 1;
    logTrace(data.record, 4).logFlags = 1;
    setDestinationPath(logTrace(data.record, 4), "/kept");
    units[7] = data;
    FtpClientUnitNames names{"U7"};
    // The exports take the address of a pointer to the map. The same pointer is used again for
    // fetching the data, and the results are then read from units itself.
    FtpClientUnitMap* u = &units;
    FtpClientUnitNames* n = &names;
    dllFTPClientSetData(&u, &n, 0, 0, 0);

    QStringList offered;
    QStringList offeredAfterClear;
    // This must be queued before dllFTPClientShowDlg(), which returns only when the window closes.
    // The two lists are filled inside and checked after it.
    whenModal([&](QWidget& top) {
        auto* sheet = qobject_cast<CSheetFtpMain*>(&top);
        ASSERT_NE(sheet, nullptr);
        auto* serverPage = dynamic_cast<CPageFtpBasic*>(sheet->page(kServerPageIndex));
        auto* logPage = dynamic_cast<CPageFtpLogTrace*>(sheet->page(kLogTracePageIndex));
        ASSERT_TRUE(serverPage != nullptr && logPage != nullptr);
        CVSFlexGrid& servers = *serverPage->grid();
        // Typing goes to whatever has the focus, so the grid takes it before the cell is selected;
        // Return then commits the text.
        const auto typeCell = [&](int server, int column, const QString& text) {
            servers.setFocus();
            servers.SelectCell(servers.HeaderRowCount() + server, column);
            wexftp::test::typeToFocus(text);
            key(Qt::Key_Return);
        };
        typeCell(3, CPageFtpBasic::kUserIdColumn, QStringLiteral("plc"));
        typeCell(3, CPageFtpBasic::kAddressColumn, QStringLiteral("10.1.1.3"));

        clickTab(*sheet, kLogTracePageIndex);
        CVSFlexGrid& logs = *logPage->grid();
        EXPECT_EQ(logs.CellDisplayText(logs.HeaderRowCount() + 4, 2), QStringLiteral("1:10.1.1.1"));
        logs.setFocus();
        logs.SelectCell(logs.HeaderRowCount() + 2, 0);
        // Return on the grid opens the dialog and does not come back until it closes, so the
        // dialog's actions are queued first. Index 1 is server 3, as servers 1 and 3 are the ones
        // offered.
        whenModal([&](QWidget& dialog) {
            auto& combo = *control<QComboBox>(&dialog, cid::log_trace_dialog::kServerCombo);
            for (int i = 0; i < combo.count(); ++i) offered << combo.itemText(i);
            combo.setCurrentIndex(1);
            auto& edit = *control<QLineEdit>(&dialog, cid::log_trace_dialog::kDestinationFolder);
            edit.setFocus();
            wexftp::test::typeText(&edit, QStringLiteral("trace"));
            control<QPushButton>(&dialog, cid::log_trace_dialog::kOk)->click();
        });
        key(Qt::Key_Return); // Set
        EXPECT_EQ(logs.CellDisplayText(logs.HeaderRowCount() + 2, 2), QStringLiteral("3:10.1.1.3"));
        sheet->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(sheet));

        // Clearing server 1 releases it: its log/trace entry goes.
        clickTab(*sheet, kServerPageIndex);
        servers.setFocus();
        bool asked = false;
        // Without its address server 1 is no longer configured, so the first Delete resets entry 4
        // after a Yes. Deleting the user ID afterwards finds no entry left to reset. The flag
        // asked proves that the question really came up.
        for (int column : {CPageFtpBasic::kAddressColumn, CPageFtpBasic::kUserIdColumn}) {
            servers.SelectCell(servers.HeaderRowCount() + 1, column);
            // Only the first Delete resets an entry, so only it asks first.
            if (column == CPageFtpBasic::kAddressColumn)
                whenModal([&](QWidget& box) {
                    auto* question = qobject_cast<QMessageBox*>(&box);
                    ASSERT_NE(question, nullptr);
                    asked = true;
                    question->button(QMessageBox::Yes)->click();
                });
            key(Qt::Key_Delete);
            // The question took the activation; the grid gets the keys again.
            sheet->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(sheet));
            servers.setFocus();
        }
        EXPECT_TRUE(asked);
        clickTab(*sheet, kLogTracePageIndex);
        EXPECT_EQ(logs.CellDisplayText(logs.HeaderRowCount() + 4, 2), QString());
        logs.setFocus();
        // Entry 5 is opened just to read the list of servers, and Cancel leaves it untouched.
        // Server 1 must be gone from the list although its row still exists in the grid.
        logs.SelectCell(logs.HeaderRowCount() + 5, 0);
        whenModal([&](QWidget& dialog) {
            auto& combo = *control<QComboBox>(&dialog, cid::log_trace_dialog::kServerCombo);
            for (int i = 0; i < combo.count(); ++i) offeredAfterClear << combo.itemText(i);
            control<QPushButton>(&dialog, cid::log_trace_dialog::kCancel)->click();
        });
        control<QPushButton>(logPage, cid::log_trace_page::kSetButton)->click();
        sheet->accept();
    });
    EXPECT_EQ(dllFTPClientShowDlg(0, 7), 1);
    EXPECT_EQ(offered, (QStringList{"1:10.1.1.1", "3:10.1.1.3"}));
    EXPECT_EQ(offeredAfterClear, (QStringList{"3:10.1.1.3"}));

    dllFTPClientGetData(&u);
    const FtpClientUnitParam& back = units.at(7).record;
    const FtpLogTraceSetting& set = logTrace(back, 2);
    EXPECT_EQ(set.enableFlag, 1);
    // The low bits hold server 3 and neither option bit is set. Server 3 was given no root, yet
    // the folder "trace" is stored as "/trace".
    EXPECT_EQ(set.logFlags, 3);
    EXPECT_EQ(destinationPath(set), "/trace");
    // The reset entry must match a default one byte for byte, so the old path "/kept" may not
    // survive anywhere in it.
    const FtpLogTraceSetting cleared = defaultLogTrace();
    EXPECT_EQ(std::memcmp(&logTrace(back, 4), &cleared, sizeof cleared), 0);
    EXPECT_FALSE(isConfigured(server(back, 1)));
    EXPECT_EQ(address(server(back, 3)), "10.1.1.3");
}

} // namespace
} // namespace wexftp::ui::test
