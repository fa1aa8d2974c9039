// A session of one unit (number 5) with servers 0 (root "/") and 2 (root
// "/data/") configured and server 1 not, the sample host's device services,
// and the file transfer dialog run through the modal seam as the page runs it.
#pragma once

#include "common/gbk.h"
#include "demo/sample_services.h"
#include "host/session.h"
#include "model/unit_param.h"
#include "support/keyboard.h"
#include "support/one_unit_session.h"
#include "support/required_control.h"
#include "support/test_seams.h"
#include "support/widget_test.h"
#include "text/code_page.h"
#include "ui/kit/qt_text.h"
#include "ui/kit/templates/control_lookup.h"
#include "ui/transfer/dlg_ftp_file_trans_setting.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace wexftp::ui::test {

using wexftp::test::gbk;
using Dialog = CDlgFtpFileTransSetting;

class TransferDialogTest : public wexftp::test::WidgetTest {
protected:
    static constexpr int kUnit = 5;

    void SetUp() override
    {
        seams.hostServices.fill(demo::sampleResolver());
        FtpClientUnitData data;
        data.record.functionSwitch = 1;
        FtpClientUnitParam& rec = data.record;
        setAddress(server(rec, 0), "192.168.1.10");
        setRootDirectory(server(rec, 0), "/");
        setUserId(server(rec, 0), "plc");
        setAddress(server(rec, 1), "no-user");
        setAddress(server(rec, 2), "ftp.example.com");
        setRootDirectory(server(rec, 2), "/data/");
        setUserId(server(rec, 2), "line");
        wexftp::test::holdOneUnit(session, kUnit, data);
    }

    FtpClientUnitParam& record() { return session.selectedRecord(); }
    FtpFileTransSetting& entry(int n) { return fileTrans(record(), n); }

    // Runs the dialog of transfer ID n with action while it is shown; its result.
    int run(int n, const std::function<void(Dialog&)>& action, bool readOnly = false)
    {
        Dialog dialog(session, seams.seams, n, readOnly);
        auto handle = seams.modal.expectDialog<Dialog>([&](Dialog& d) {
            d.activateWindow();
            if (!QTest::qWaitForWindowActive(&d)) ADD_FAILURE() << "the dialog did not become active";
            action(d);
        });
        return seams.modal.run(dialog);
    }

    // The dialog's control numbered id (also inside its panels); a missing one ends the test.
    template <class T = QWidget> static T& ctl(const Dialog& d, int id)
    {
        return wexftp::test::requiredControl<T>(&d, id);
    }
    static QLineEdit& edit(const Dialog& d, int id) { return ctl<QLineEdit>(d, id); }
    static QString text(const Dialog& d, int id) { return edit(d, id).text(); }
    static void click(const Dialog& d, int id)
    {
        QWidget& w = ctl(d, id);
        QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(6, w.height() / 2));
    }
    static void retype(const Dialog& d, int id, const QString& s) { wexftp::test::retype(edit(d, id), s); }
    // Object and direction as the user picks them.
    static void choose(const Dialog& d, bool device, bool get)
    {
        click(d, device ? cid::file_transfer_dialog::kObjectDevice : cid::file_transfer_dialog::kObjectFile);
        click(d, get ? cid::file_transfer_dialog::kDirectionGet : cid::file_transfer_dialog::kDirectionPut);
    }
    static QWidget* focused() { return QApplication::focusWidget(); }

    FtpClientSession session;
    wexftp::test::TestSeams seams;
};

} // namespace wexftp::ui::test
