// Saves the README's pictures of the settings window, shown as a host shows
// it on the sample project of the reference host: its three pages, the
// detail dialog of the first server (number 0) and the log/trace dialog of
// log ID 1, each opened as a user opens it.
//   readme_screenshots OUT_DIR
#include "demo/sample_project.h"
#include "demo/sample_services.h"
#include "host/application.h"
#include "host/host_services.h"
#include "host/session_exchange.h"
#include "tools/screenshots/picture_seams.h"
#include "ui/grid/cvs_flex_grid.h"
#include "ui/grid/ftp_server_grid.h"
#include "ui/kit/qt_application.h"
#include "ui/logtrace/page_ftp_log_trace.h"
#include "ui/server/page_ftp_basic.h"
#include "ui/sheet/sheet_ftp_main.h"
#include "ui/sheet/sheet_pages.h"

#include <QTest>
#include <cstdio>
#include <filesystem>

namespace {

using namespace wexftp;

// The sample project's first unit, as the window opens on it.
constexpr std::int32_t kFirstUnit = 1;

// A fixed time, so that date parts of previews are the same in every run.
std::tm pictureTime()
{
    std::tm t{};
    t.tm_year = 2024 - 1900;
    t.tm_mon = 4;
    t.tm_mday = 17;
    t.tm_hour = 9;
    t.tm_min = 30;
    return t;
}

struct PagePicture {
    int index;
    const char* file;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT_DIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    if (ec) {
        std::fprintf(stderr, "cannot make %s: %s\n", out.c_str(), ec.message().c_str());
        return 1;
    }

    // As the exports do it: the library's application object, the host's
    // services and a copy of the host's units.
    const ui::ApplicationUse use;
    if (use.application() == nullptr) return 1;
    hostServices().fill(demo::sampleResolver());
    const FtpClientUnitMap units = demo::sampleUnits();
    const FtpClientUnitNames names = demo::sampleUnitNames();
    Application& app = application();
    takeHostUnits(app.session, &units, &names, 0);
    app.hostContext = 0;
    app.session.selectUnitByNumber(kFirstUnit);

    screenshots::PictureSeams seams(pictureTime(),
                                    {hostServices(), app.hostContext, app.session.deviceNotation()});
    ui::CSheetFtpMain sheet(app.session, seams.seams);
    if (!sheet.initialize()) {
        std::fprintf(stderr, "the window could not be initialised\n");
        return 1;
    }
    sheet.show();

    bool ok = true;
    for (const PagePicture& p : {PagePicture{ui::kServerPageIndex, "settings-servers.png"},
                                 PagePicture{ui::kFileTransPageIndex, "settings-file-transfers.png"},
                                 PagePicture{ui::kLogTracePageIndex, "settings-log-trace.png"}}) {
        if (!sheet.activatePage(p.index)) {
            std::fprintf(stderr, "page %d cannot be shown\n", p.index);
            ok = false;
            continue;
        }
        ok = screenshots::savePicture(sheet, out / p.file) && ok;
    }
    // The detail dialog opens from the button in the first server's detail cell.
    sheet.activatePage(ui::kServerPageIndex);
    auto* page = dynamic_cast<ui::CPageFtpBasic*>(sheet.page(ui::kServerPageIndex));
    if (page == nullptr || page->grid() == nullptr) {
        std::fprintf(stderr, "the server page has no grid\n");
        return 1;
    }
    ui::CFtpServerGrid& grid = *page->grid();
    const QRect button = grid.CellButtonRect(grid.HeaderRowCount(), ui::CPageFtpBasic::kDetailColumn);
    seams.modal.nextFile = out / "server-detail-dialog.png";
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, button.center());
    if (seams.modal.saved != 1) {
        std::fprintf(stderr, "the server detail dialog did not open\n");
        ok = false;
    }

    // The log/trace dialog opens from Set on the row of log ID 1.
    sheet.activatePage(ui::kLogTracePageIndex);
    auto* logPage = dynamic_cast<ui::CPageFtpLogTrace*>(sheet.page(ui::kLogTracePageIndex));
    if (logPage == nullptr || logPage->grid() == nullptr) {
        std::fprintf(stderr, "the log/trace page has no grid\n");
        return 1;
    }
    logPage->grid()->SelectCell(logPage->grid()->HeaderRowCount() + 1, ui::CEntryTablePage::kCheckColumn);
    seams.modal.nextFile = out / "log-trace-dialog.png";
    logPage->set();
    if (seams.modal.saved != 2) {
        std::fprintf(stderr, "the log/trace dialog did not open\n");
        ok = false;
    }

    if (seams.faults() != 0) ok = false;
    sheet.hide();
    return ok ? 0 : 1;
}
