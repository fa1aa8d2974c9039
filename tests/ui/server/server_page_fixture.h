// A shown server page over a session of one unit (number 5), with scripted
// seams and a sheet stand-in that records page switch requests.
#pragma once

#include "common/gbk.h"
#include "host/session.h"
#include "model/unit_param.h"
#include "support/case_name.h"
#include "support/keyboard.h"
#include "support/one_unit_session.h"
#include "support/recording_navigator.h"
#include "support/test_seams.h"
#include "support/widget_test.h"
#include "text/code_page.h"
#include "ui/grid/ftp_server_grid.h"
#include "ui/server/page_ftp_basic.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace wexftp::ui::test {

using wexftp::test::CaseName;
using wexftp::test::gbk;
using wexftp::test::RecordingNavigator;

inline QString fromGbk(std::string_view bytes)
{
    return QString::fromStdString(activeCodePage().toUtf8(bytes));
}

class ServerPageTest : public wexftp::test::WidgetTest {
protected:
    static constexpr int kUnit = 5;

    void SetUp() override
    {
        FtpClientUnitData data;
        data.record.functionSwitch = 1;
        wexftp::test::holdOneUnit(session, kUnit, data);
    }

    FtpClientUnitParam& record() { return session.selectedRecord(); }

    // Makes, initialises and shows the page, its function switched on.
    CPageFtpBasic& open(bool readOnly = false, bool enabled = true)
    {
        pageSeams = std::make_unique<UiSeams>(
            UiSeams{*prompter, seams.fileDialogs, seams.clock, seams.modal, seams.seams.host});
        page = std::make_unique<CPageFtpBasic>(session, *pageSeams);
        page->setNavigator(&navigator);
        page->setReadOnly(readOnly);
        EXPECT_TRUE(page->ensureCreated());
        page->show();
        page->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(page.get()));
        if (!readOnly) page->SetFunctionEnabled(&enabled, true);
        page->grid()->setFocus();
        return *page;
    }

    CFtpServerGrid& grid() { return *page->grid(); }
    static int row(int server) { return 1 + server; }

    static void key(Qt::Key k, Qt::KeyboardModifiers mods = {}) { wexftp::test::keyToFocus(k, mods); }
    static void type(const QString& text) { wexftp::test::typeToFocus(text); }
    // Puts the cursor on a cell and types text into it: the first character
    // opens the editor, as it does for the user.
    void typeInto(int server, int column, const QString& text)
    {
        grid().SelectCell(row(server), column);
        type(text);
    }
    // Opens the cell's editor with F2, replaces its text as a paste would, and presses Enter.
    void replaceWith(int server, int column, const QString& text)
    {
        grid().SelectCell(row(server), column);
        key(Qt::Key_F2);
        ASSERT_TRUE(grid().IsEditing());
        QLineEdit* editor = grid().Editor();
        editor->selectAll();
        editor->insert(text);
        key(Qt::Key_Return);
    }
    // Text the user sees in a cell.
    QString shown(int server, int column) { return grid().CellDisplayText(row(server), column); }

    FtpClientSession session;
    wexftp::test::TestSeams seams;
    // The page's message boxes; a test may put a prompter of its own here before open().
    ui::Prompter* prompter = &seams.prompter;
    RecordingNavigator navigator;
    std::unique_ptr<UiSeams> pageSeams;
    std::unique_ptr<CPageFtpBasic> page;
};

} // namespace wexftp::ui::test
