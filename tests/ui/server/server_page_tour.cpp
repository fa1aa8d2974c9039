// Walks the server page of the settings window on the sample project as a
// user would, with real key presses and clicks, and saves a picture after
// each step; message boxes and the detail dialog are saved as pictures too.
// Last, the connection test of servers on 127.0.0.1: a stalled one (progress
// dialog, cancelled), a real FTP server (success) and a wrong password.
//   server_page_tour OUT_PREFIX
#include "demo/sample_project.h"
#include "host/host_services.h"
#include "host/session.h"
#include "host/session_exchange.h"
#include "model/unit_param.h"
#include "net/ftp_test_server.h"
#include "net/loopback_sockets.h"
#include "tests/support/picture_files.h"
#include "tests/ui/sheet/inert_seams.h"
#include "ui/grid/ftp_server_grid.h"
#include "ui/kit/qt_text.h"
#include "ui/kit/seams/ui_seams.h"
#include "ui/kit/templates/control_lookup.h"
#include "ui/server/dlg_ftp_server_detail_setting.h"
#include "ui/server/dlg_server_probe.h"
#include "ui/server/page_ftp_basic.h"
#include "ui/sheet/sheet_ftp_main.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <string>

namespace {

using namespace wexftp;
using namespace wexftp::ui;

std::string prefix;
int pictures = 0;

void save(QWidget& w, const char* name)
{
    const QPixmap picture = wexftp::test::drawnPicture(w);
    wexftp::test::savePicture(picture, prefix + "-" + std::to_string(++pictures) + "-" + name + ".png");
}

// Shows each box as the real prompter would, saves it and answers OK.
class PicturePrompter final : public Prompter {
public:
    MsgAnswer show(QWidget* parent, const MessageBoxRequest& request) override
    {
        QMessageBox box(parent);
        box.setWindowTitle(request.title.empty() ? QStringLiteral("FTP客户端设定工具")
                                                 : toQString(request.title));
        box.setText(toQString(request.text));
        box.setIcon(request.icon == MsgIcon::Warning       ? QMessageBox::Warning
                    : request.icon == MsgIcon::Information ? QMessageBox::Information
                                                           : QMessageBox::NoIcon);
        box.show();
        std::printf("box: %s\n", box.text().toStdString().c_str());
        save(box, "box");
        box.close();
        // As after a modal box: the window underneath is active again.
        if (parent != nullptr) {
            parent->window()->activateWindow();
            if (!QTest::qWaitForWindowActive(parent->window())) std::fprintf(stderr, "window not active\n");
        }
        return MsgAnswer::Ok;
    }
};

// Runs each dialog for real and hands it to the next scripted step.
class StepRunner final : public ModalRunner {
public:
    std::function<void(QDialog&)> next;
    int run(QDialog& dialog) override
    {
        QTimer::singleShot(0, &dialog, [this, &dialog] {
            if (next) next(dialog);
            if (dialog.isVisible()) dialog.reject();
        });
        const int result = dialog.exec();
        if (QWidget* owner = dialog.parentWidget()) {
            owner->window()->activateWindow();
            if (!QTest::qWaitForWindowActive(owner->window())) std::fprintf(stderr, "window not active\n");
        }
        return result;
    }
};

void key(Qt::Key k, Qt::KeyboardModifiers mods = {})
{
    if (QWidget* w = QApplication::focusWidget()) QTest::keyClick(w, k, mods);
}

void type(const char* text)
{
    for (const char* p = text; *p != '\0'; ++p)
        if (QWidget* w = QApplication::focusWidget()) QTest::keyClick(w, *p);
}

void clickCell(CFtpServerGrid& grid, int row, int column)
{
    const QRect r = grid.visualRect(grid.model()->index(row, column));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, r.center());
}

} // namespace

int main(int argc, char** argv)
{
    const auto out = wexftp::test::picturePrefix(argc, argv);
    if (!out) return 2;
    prefix = *out;
    QApplication app(argc, argv);
    FtpClientSession session;
    const FtpClientUnitMap units = demo::sampleUnits();
    const FtpClientUnitNames names = demo::sampleUnitNames();
    takeHostUnits(session, &units, &names, 0);

    PicturePrompter prompter;
    ui::test::InertFileDialogs files;
    FixedClock clock{std::nullopt};
    StepRunner modal;
    const FtpHostServices services;
    UiSeams seams{prompter, files, clock, modal, {services}};
    CSheetFtpMain sheet(session, seams);
    if (!sheet.initialize()) return 1;
    sheet.show();
    sheet.activateWindow();
    if (!QTest::qWaitForWindowActive(&sheet)) std::fprintf(stderr, "window not active\n");
    auto* page = dynamic_cast<CPageFtpBasic*>(sheet.page(0));
    if (page == nullptr || page->grid() == nullptr) return 1;
    CFtpServerGrid& grid = *page->grid();
    save(sheet, "start");
    std::printf("grid %dx%d, viewport %dx%d, row height %d, columns %d px, font height %d\n", grid.width(),
                grid.height(), grid.viewport()->width(), grid.viewport()->height(), grid.rowHeight(1),
                grid.horizontalHeader()->length(), grid.fontMetrics().height());

    // A new server in row 2: address, user ID, password.
    clickCell(grid, 3, CPageFtpBasic::kAddressColumn);
    type("10.0.0.50");
    key(Qt::Key_Tab);
    clickCell(grid, 3, CPageFtpBasic::kUserIdColumn);
    type("ftpuser");
    key(Qt::Key_Return);
    clickCell(grid, 3, CPageFtpBasic::kPasswordColumn);
    type("secret");
    save(sheet, "typing-password");
    key(Qt::Key_Return);
    save(sheet, "server-entered");
    // The password is never printed; its length tells whether it reached the record.
    std::printf("record: address %s, user %s, password of %zu bytes\n",
                std::string(address(server(session.selectedRecord(), 2))).c_str(),
                std::string(userId(server(session.selectedRecord(), 2))).c_str(),
                password(server(session.selectedRecord(), 2)).size());

    // A wrong address: refused with its message, the editor stays open.
    clickCell(grid, 4, CPageFtpBasic::kAddressColumn);
    type("127.0.0.1");
    key(Qt::Key_Return);
    save(sheet, "address-refused");
    key(Qt::Key_Escape);

    // The detail dialog of server 2: minutes to seconds, then a wrong time-out.
    modal.next = [](QDialog& d) {
        save(d, "detail");
        auto* unit = control<QComboBox>(&d, cid::server_detail_dialog::kUnitCombo);
        unit->setFocus();
        QTest::keyClick(unit, Qt::Key_Up);
        save(d, "detail-seconds");
        auto* timeout = control<QLineEdit>(&d, cid::server_detail_dialog::kTimeoutEdit);
        timeout->setFocus();
        timeout->selectAll();
        QTest::keyClicks(timeout, "301");
        control<QPushButton>(&d, cid::server_detail_dialog::kOk)->click();
        save(d, "detail-refused");
        control<QPushButton>(&d, cid::server_detail_dialog::kCancel)->click();
    };
    const QRect button = grid.CellButtonRect(3, CPageFtpBasic::kDetailColumn);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, button.center());

    // Half a server: OK is refused and the cursor lands on the empty user ID.
    clickCell(grid, 3, CPageFtpBasic::kUserIdColumn);
    key(Qt::Key_Delete);
    sheet.accept();
    save(sheet, "check-refused");
    std::printf("cursor: row %d column %d, window open: %d\n", grid.CursorRow(), grid.CursorColumn(),
                sheet.isVisible() ? 1 : 0);

    // Connection tests from the window, on the loopback only.
    const wexftp::test::ScratchDir home;
    const net::test::FtpTestServer ftp("127.0.0.1", home.root(), "plc", "tour-password");
    const net::test::StalledListener stalled("127.0.0.1");
    if (!ftp.started() || stalled.port() == 0) {
        std::fprintf(stderr, "no loopback server: %s\n", ftp.problem().c_str());
        return 1;
    }
    const auto loopback = [&](int s, std::uint16_t port, const char* pw) {
        FtpServerSetting& entry = server(session.selectedRecord(), s);
        setAddress(entry, "127.0.0.1");
        setRootDirectory(entry, "/");
        setUserId(entry, "plc");
        setPassword(entry, pw);
        entry.portNumber = port;
        entry.openMode = 1;
    };
    loopback(0, stalled.port(), "tour-password");
    loopback(1, ftp.port(), "tour-password");
    loopback(2, ftp.port(), "wrong");
    page->LoadFromUnit();
    auto* testButton = control<QPushButton>(page, cid::server_page::kTestConnection);
    const auto testRow = [&](int row, const char* name) {
        clickCell(grid, row, CPageFtpBasic::kAddressColumn);
        std::printf("row %d: test button enabled %d\n", row, testButton->isEnabled() ? 1 : 0);
        modal.next = [name](QDialog& d) {
            auto& progress = dynamic_cast<CDlgServerProbe&>(d);
            QTest::qWait(200);
            save(progress, name);
            if (std::string(name) == "test-stalled") {
                control<QPushButton>(&progress, cid::server_probe_dialog::kCancel)->click();
                save(progress, "test-cancelling");
            }
            if (!QTest::qWaitFor([&] { return !progress.isVisible(); }, 20000))
                std::fprintf(stderr, "progress dialog still open\n");
        };
        QTest::mouseClick(testButton, Qt::LeftButton);
    };
    save(sheet, "test-button");
    testRow(1, "test-stalled");
    testRow(2, "test-reached");
    testRow(3, "test-wrong-password");
    clickCell(grid, 4, CPageFtpBasic::kAddressColumn);
    std::printf("row 4: test button enabled %d\n", testButton->isEnabled() ? 1 : 0);
    return 0;
}
