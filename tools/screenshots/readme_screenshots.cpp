// Saves the README's pictures of the settings window, shown as a host shows
// it on the sample project of the reference host: its three pages, the
// detail dialog of the first server (number 0), the log/trace dialog of
// log ID 1 and the file transfer dialog of transfer IDs 0, 1, 2 and 4 (a PUT
// and a GET of files, a PUT and a GET of devices), each opened as a user opens
// it; the file transfer dialog in a read-only window, the box of a refusal, the
// refusal of a stored data format the list does not offer, and the tips naming
// the characters that a path field and a server cell dropped.
//   readme_screenshots OUT_DIR
#include "demo/sample_project.h"
#include "demo/sample_services.h"
#include "host/application.h"
#include "host/host_services.h"
#include "host/session_exchange.h"
#include "model/unit_param.h"
#include "tools/screenshots/picture_seams.h"
#include "ui/grid/cvs_flex_grid.h"
#include "ui/grid/ftp_server_grid.h"
#include "ui/kit/seams/qt_application.h"
#include "ui/kit/seams/qt_prompter.h"
#include "ui/logtrace/page_ftp_log_trace.h"
#include "ui/server/page_ftp_basic.h"
#include "ui/sheet/sheet_ftp_main.h"
#include "ui/sheet/sheet_pages.h"
#include "ui/transfer/dlg_ftp_file_trans_setting.h"
#include "ui/transfer/page_ftp_file_trans.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>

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

// Shows each box as the window does and saves a picture of it before its OK.
class BoxPictures final : public ui::Prompter {
public:
    explicit BoxPictures(std::filesystem::path file) : file_(std::move(file)) {}
    ui::MsgAnswer show(QWidget* parent, const ui::MessageBoxRequest& request) override
    {
        QTimer::singleShot(0, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) return;
            if (screenshots::savePicture(*box, file_)) ++saved;
            box->button(QMessageBox::Ok)->click();
        });
        return real_.show(parent, request);
    }
    int saved = 0;

private:
    ui::QtPrompter real_;
    std::filesystem::path file_;
};

// Presses OK of the file transfer dialog of transfer ID id and saves the box
// that refuses it; false when none came or the dialog closed.
bool pictureOfRefusal(FtpClientSession& session, screenshots::PictureSeams& seams, int id, QWidget& parent,
                      const std::filesystem::path& file)
{
    BoxPictures boxes(file);
    const ui::UiSeams boxSeams{boxes, seams.fileDialogs, seams.clock, seams.modal, seams.seams.host};
    ui::CDlgFtpFileTransSetting dialog(session, boxSeams, id, false, &parent);
    dialog.show();
    QApplication::processEvents();
    if (auto* okButton = dialog.findChild<QPushButton*>(QStringLiteral("c1"))) okButton->click();
    const bool refused = boxes.saved == 1 && dialog.isVisible();
    if (!refused) std::fprintf(stderr, "the refusal box of transfer ID %d did not come\n", id);
    dialog.reject();
    return refused;
}

// The window shown with the tip that names dropped characters, drawn together
// as the screen shows them; the tip is hidden after.
bool pictureWithTip(QWidget& shown, const std::filesystem::path& file)
{
    QApplication::processEvents();
    QWidget* tip = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible()) tip = w;
    if (tip == nullptr) {
        std::fprintf(stderr, "no tip named the dropped characters\n");
        return false;
    }
    const QPoint at = tip->pos() - shown.mapToGlobal(QPoint(0, 0));
    const QRect whole = QRect(QPoint(0, 0), shown.size()).united(QRect(at, tip->size()));
    QPixmap picture(whole.size());
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        painter.drawPixmap(-whole.topLeft(), shown.grab());
        painter.drawPixmap(at - whole.topLeft(), tip->grab());
    }
    QToolTip::hideText();
    if (!picture.save(QString::fromStdString(file.string()), "PNG")) return false;
    std::printf("%s (%dx%d)\n", file.c_str(), picture.width(), picture.height());
    return true;
}

// The dialog of transfer ID 0 after "dir한" was typed into its destination
// folder, with the tip by the field.
bool pictureOfDroppedCharacters(FtpClientSession& session, screenshots::PictureSeams& seams, QWidget& parent,
                                const std::filesystem::path& file)
{
    ui::CDlgFtpFileTransSetting dialog(session, seams.seams, 0, false, &parent);
    dialog.show();
    QApplication::processEvents();
    auto* folder = dialog.findChild<QLineEdit*>(QStringLiteral("c21021"));
    if (folder == nullptr) return false;
    folder->setFocus();
    folder->selectAll();
    QInputMethodEvent typed;
    typed.setCommitString(QStringLiteral("dir한"));
    QApplication::sendEvent(folder, &typed);
    const bool saved = pictureWithTip(dialog, file);
    dialog.reject();
    return saved;
}

// The server page after "ftp한국.invalid" was typed key by key into the address
// cell of server 2, with the tip by the cell naming both characters.
bool pictureOfServerCellNotice(ui::CSheetFtpMain& sheet, ui::CFtpServerGrid& grid,
                               const std::filesystem::path& file)
{
    sheet.activatePage(ui::kServerPageIndex);
    sheet.activateWindow();
    if (!QTest::qWaitForWindowActive(&sheet)) {
        std::fprintf(stderr, "the window did not become active for typing\n");
        return false;
    }
    grid.setFocus();
    grid.SelectCell(grid.HeaderRowCount() + 2, ui::CPageFtpBasic::kAddressColumn);
    const QString typed = QStringLiteral("ftp한국.invalid");
    for (const QChar c : typed) {
        QWidget* target = QApplication::focusWidget();
        if (target == nullptr) {
            std::fprintf(stderr, "nothing took the typed keys\n");
            return false;
        }
        if (c.unicode() < 0x80)
            QTest::keyClick(target, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    const bool saved = pictureWithTip(sheet, file);
    if (QWidget* editor = QApplication::focusWidget()) QTest::keyClick(editor, Qt::Key_Escape);
    return saved;
}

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

    // The file transfer dialog opens from Set on the rows of transfer IDs 0, 1, 2 and 4.
    sheet.activatePage(ui::kFileTransPageIndex);
    auto* transferPage = dynamic_cast<ui::CPageFtpFileTrans*>(sheet.page(ui::kFileTransPageIndex));
    if (transferPage == nullptr || transferPage->grid() == nullptr) {
        std::fprintf(stderr, "the file transfer page has no grid\n");
        return 1;
    }
    int expected = seams.modal.saved;
    for (const auto& [id, file] :
         {std::pair{0, "file-transfer-file-put.png"}, std::pair{1, "file-transfer-file-get.png"},
          std::pair{2, "file-transfer-device-put.png"}, std::pair{4, "file-transfer-device-get.png"}}) {
        transferPage->grid()->SelectCell(transferPage->grid()->HeaderRowCount() + id,
                                         ui::CEntryTablePage::kCheckColumn);
        seams.modal.nextFile = out / file;
        transferPage->set();
        if (seams.modal.saved != ++expected) {
            std::fprintf(stderr, "the file transfer dialog of transfer ID %d did not open\n", id);
            ok = false;
        }
    }
    {
        // As a read-only window opens it.
        ui::CDlgFtpFileTransSetting readOnly(app.session, seams.seams, 0, true, &sheet);
        seams.modal.nextFile = out / "file-transfer-read-only.png";
        seams.modal.run(readOnly);
        if (seams.modal.saved != ++expected) ok = false;
    }
    // OK on a new entry without a source file.
    ok = pictureOfRefusal(app.session, seams, 7, sheet, out / "file-transfer-refusal.png") && ok;
    {
        // OK on a device PUT whose stored data format the list does not offer.
        FtpFileTransSetting& put = fileTrans(app.session.selectedRecord(), 2);
        const FtpFileTransSetting kept = put;
        put.dataFormat = 7;
        put.wordCount = 2;
        ok = pictureOfRefusal(app.session, seams, 2, sheet, out / "file-transfer-unlisted-format.png") && ok;
        put = kept;
    }
    ok =
        pictureOfDroppedCharacters(app.session, seams, sheet, out / "file-transfer-dropped-characters.png") &&
        ok;
    ok = pictureOfServerCellNotice(sheet, grid, out / "server-cell-dropped-characters.png") && ok;

    if (seams.faults() != 0) ok = false;
    sheet.hide();
    return ok ? 0 : 1;
}
