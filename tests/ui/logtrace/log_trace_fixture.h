// The log/trace page in the real settings window over a session of one unit
// (number 5) with two configured servers and two log/trace entries, and
// scripted seams.
#pragma once

#include "common/gbk.h"
#include "host/session.h"
#include "model/unit_param.h"
#include "support/keyboard.h"
#include "support/one_unit_session.h"
#include "support/page_tabs.h"
#include "support/required_control.h"
#include "support/test_seams.h"
#include "support/widget_test.h"
#include "ui/grid/cvs_flex_grid.h"
#include "ui/kit/templates/control_lookup.h"
#include "ui/logtrace/dlg_ftp_log_trace_setting.h"
#include "ui/logtrace/page_ftp_log_trace.h"
#include "ui/sheet/sheet_ftp_main.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>

namespace wexftp::ui::test {

using wexftp::test::gbk;

class LogTraceTest : public wexftp::test::WidgetTest {
protected:
    static constexpr int kUnit = 5;

    // Servers 0 ("/") and 2 ("/data/") are configured, 1 has an address only.
    // Log 0: server 2, "/data/logs", on, delete and control set. Log 3:
    // server 0, "/trace", off.
    void SetUp() override
    {
        FtpClientUnitData data;
        FtpClientUnitParam& rec = data.record;
        rec.functionSwitch = 1;
        setAddress(rec.serverBlock.servers[0], "10.0.0.1");
        setUserId(rec.serverBlock.servers[0], "plc");
        setRootDirectory(rec.serverBlock.servers[0], "/");
        setAddress(rec.serverBlock.servers[1], "10.0.0.9");
        setAddress(rec.serverBlock.servers[2], "ftp.example");
        setUserId(rec.serverBlock.servers[2], "u2");
        setRootDirectory(rec.serverBlock.servers[2], "/data/");
        FtpLogTraceSetting& log0 = logTrace(rec, 0);
        log0.enableFlag = 1;
        log0.logFlags = 0xC2;
        setDestinationPath(log0, "/data/logs");
        FtpLogTraceSetting& log3 = logTrace(rec, 3);
        log3.logFlags = 0x00;
        setDestinationPath(log3, "/trace");
        wexftp::test::holdOneUnit(session, kUnit, data);
    }

public:
    FtpClientUnitParam& record() { return session.selectedRecord(); }

    // Makes, initialises and shows the window, then clicks the log/trace tab.
    CPageFtpLogTrace& openSheet(bool readOnly = false)
    {
        sheet = std::make_unique<CSheetFtpMain>(session, seams.seams);
        sheet->setReadOnly(readOnly);
        EXPECT_TRUE(sheet->initialize());
        sheet->show();
        sheet->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(sheet.get()));
        clickTab(kLogTracePageIndex);
        page = dynamic_cast<CPageFtpLogTrace*>(sheet->page(kLogTracePageIndex));
        if (page == nullptr || page->grid() == nullptr) throw std::runtime_error("no log/trace page");
        page->grid()->setFocus();
        return *page;
    }

    void clickTab(int index)
    {
        wexftp::test::clickPageTab(*sheet, index);
        QApplication::processEvents();
    }

    CVSFlexGrid& grid() { return *page->grid(); }
    int row(int n) { return grid().HeaderRowCount() + n; }
    QPoint cellCentre(int gridRow, int column)
    {
        return grid().visualRect(grid().model()->index(gridRow, column)).center();
    }
    void clickCell(int gridRow, int column, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(grid().viewport(), button, {}, cellCentre(gridRow, column));
    }
    // A double click as the window system delivers it: press, release, then
    // the second press as a double click, and its release.
    void doubleClickCell(int gridRow, int column, Qt::MouseButton button = Qt::LeftButton)
    {
        const QPoint at = cellCentre(gridRow, column);
        QTest::mousePress(grid().viewport(), button, {}, at);
        QTest::mouseRelease(grid().viewport(), button, {}, at);
        QTest::mouseDClick(grid().viewport(), button, {}, at);
        QTest::mouseRelease(grid().viewport(), button, {}, at);
    }
    // A control of the page, the window or a dialog; a missing one ends the test.
    template <class T> static T& ctl(const QWidget* root, int id)
    {
        return wexftp::test::requiredControl<T>(root, id);
    }
    static void key(Qt::Key k, Qt::KeyboardModifiers mods = {}) { wexftp::test::keyToFocus(k, mods); }

    FtpClientSession session;
    wexftp::test::TestSeams seams;
    std::unique_ptr<CSheetFtpMain> sheet;
    CPageFtpLogTrace* page = nullptr;
};

} // namespace wexftp::ui::test
