// The file transfer page in the settings window on the sample project, used
// as a new user would: a PUT of a file, a GET of a file that deletes its
// source, a PUT of devices with a send file name and its preview, a GET of
// devices. After each OK the grid row and the detail text show the entry;
// after the window's OK dllFTPClientGetData and the letters exports return it.
//
// With WEXFTP_PICTURES=DIR the test also saves a picture of each dialog before
// its OK, and the project it handed back as DIR/edited.wfproj (for
// `wexftp-demo --letters DIR/edited.wfproj`).
#include "WexFTPClient.h"
#include "common/gbk.h"
#include "demo/project_file.h"
#include "demo/sample_project.h"
#include "demo/sample_services.h"
#include "host/application.h"
#include "host/host_services.h"
#include "model/device_codes.h"
#include "model/unit_param.h"
#include "support/keyboard.h"
#include "support/page_tabs.h"
#include "support/required_control.h"
#include "support/test_seams.h"
#include "support/widget_test.h"
#include "text/code_page.h"
#include "text/transfer_text.h"
#include "ui/grid/cvs_flex_grid.h"
#include "ui/kit/qt_text.h"
#include "ui/kit/templates/control_lookup.h"
#include "ui/kit/templates/dialog_units.h"
#include "ui/sheet/sheet_ftp_main.h"
#include "ui/transfer/dlg_ftp_file_trans_setting.h"
#include "ui/transfer/page_ftp_file_trans.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace wexftp::ui::test {
namespace {

using Dialog = CDlgFtpFileTransSetting;
using Page = CPageFtpFileTrans;

// The unit the window opens on and the key under which the record is read back from the project at
// the end.
constexpr std::int32_t kUnit = 1;

// The letter's text in UTF-8; empty for no text.
std::string letterUtf8(const FtpLetter& l)
{
    // size counts the terminator, which is why one is taken off below. A size of 0 has to leave
    // here, or the subtraction would wrap around to a huge length.
    if (l.size == 0 || l.text == nullptr) return {};
    return activeCodePage().toUtf8(std::string_view(l.text, l.size - 1));
}

class FileTransferWindow : public wexftp::test::WidgetTest {
protected:
    void SetUp() override
    {
        // An unset variable gives a null pointer, which must not reach the path. pictures then
        // stays empty, and save does nothing.
        if (const char* dir = std::getenv("WEXFTP_PICTURES")) pictures = dir;
        project = demo::sampleProject();
        dllFTPClientSetGFunction(demo::sampleResolver());
        // The export takes the address of a pointer, so the maps need these two locals. They point
        // into the fixture's own project.
        FtpClientUnitMap* u = &project.units;
        FtpClientUnitNames* n = &project.names;
        dllFTPClientSetData(&u, &n, 0, 0, 0);
        Application& app = application();
        // Selected before the sheet is built on the session, so the page finds its unit when it
        // loads.
        app.session.selectUnitByNumber(kUnit);
        // The seams the exports give the window, with scripted boxes and dialogs.
        windowSeams = std::make_unique<UiSeams>(
            UiSeams{seams.prompter,
                    seams.fileDialogs,
                    seams.clock,
                    seams.modal,
                    {hostServices(), app.hostContext, app.session.deviceNotation()}});
        sheet = std::make_unique<CSheetFtpMain>(app.session, *windowSeams);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use sheet
        // and page without checking them again.
        ASSERT_TRUE(sheet->initialize());
        sheet->show();
        sheet->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(sheet.get()));
        wexftp::test::clickPageTab(*sheet, kFileTransPageIndex);
        // The sheet hands out its pages by index. The cast gives null if another kind of page
        // stands there, and the next line stops the test.
        page = dynamic_cast<Page*>(sheet->page(kFileTransPageIndex));
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(sheet->activePageIndex(), kFileTransPageIndex);
    }
    void TearDown() override
    {
        // The sheet works on the session, so it goes before the session is cleared. The session
        // belongs to the application and outlives the fixture; left filled, it would reach the
        // next test.
        sheet.reset();
        application().session.clear();
    }

    void save(QWidget& w, const std::string& name)
    {
        if (pictures.empty()) return;
        QApplication::processEvents();
        std::filesystem::create_directories(pictures);
        EXPECT_TRUE(w.grab().save(QString::fromStdString((pictures / (name + ".png")).string()), "PNG"));
    }

    CVSFlexGrid& grid() { return *page->grid(); }
    int row(int n) { return grid().HeaderRowCount() + n; }
    QString detailText()
    {
        return control<QPlainTextEdit>(page, cid::file_transfer_page::kDetailText)->toPlainText();
    }
    // Entry n's detail as the text function words it (its wording is pinned in
    // tests/text) for the record the window holds.
    QString textOf(int n)
    {
        Application& app = application();
        const FtpClientUnitParam& rec = app.session.selectedRecord();
        return toQStringLines(transferDetailText(fileTrans(rec, n), rec.serverBlock,
                                                 {hostServices(), app.hostContext, seams.clock}));
    }

    // Selects the entry's row with the mouse and presses Set; action runs in the dialog.
    void setEntry(int n, const std::function<void(Dialog&)>& action)
    {
        const QRect cell = grid().visualRect(grid().model()->index(row(n), Page::kIdColumn));
        QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, cell.center());
        ASSERT_EQ(grid().CursorRow(), row(n));
        auto handle = seams.modal.expectDialog<Dialog>([&](Dialog& d) {
            d.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
            action(d);
        });
        QTest::mouseClick(control<QPushButton>(page, cid::file_transfer_page::kSetButton), Qt::LeftButton);
        EXPECT_TRUE(handle.accepted()) << "entry " << n;
    }

    template <class T = QWidget> static T& ctl(const QWidget& d, int id)
    {
        return wexftp::test::requiredControl<T>(&d, id);
    }
    static void click(const QWidget& d, int id)
    {
        QWidget& w = ctl(d, id);
        // Clicks near the left edge, where check boxes and radio buttons have their mark. They
        // react only on mark and text, so the middle of a wide control could miss.
        QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(6, w.height() / 2));
    }
    static void type(const QWidget& d, int id, const QString& text)
    {
        wexftp::test::retype(ctl<QLineEdit>(d, id), text);
    }
    // Picks a combo item by keyboard until its text is text.
    static void pick(const QWidget& d, int id, const QString& text)
    {
        auto& combo = ctl<QComboBox>(d, id);
        combo.setFocus();
        QTest::keyClick(&combo, Qt::Key_Home);
        // The second condition stops at the last item. A text that isn't in the list then fails in
        // the assertion below instead of looping for ever.
        while (combo.currentText() != text && combo.currentIndex() + 1 < combo.count())
            QTest::keyClick(&combo, Qt::Key_Down);
        ASSERT_EQ(combo.currentText(), text);
    }

    std::filesystem::path pictures;
    demo::Project project;
    wexftp::test::TestSeams seams;
    // Declared before sheet, which is built on a reference to it. Members are destroyed in reverse
    // order, so the sheet goes first.
    std::unique_ptr<UiSeams> windowSeams;
    std::unique_ptr<CSheetFtpMain> sheet;
    // Belongs to sheet and is not valid after TearDown has reset it.
    Page* page = nullptr;
};

TEST_F(FileTransferWindow, FourEntriesSetAsANewUserDoes)
{
    EXPECT_EQ(grid().CellDisplayText(row(0), Page::kServerColumn), QStringLiteral("0:127.0.0.2"));
    EXPECT_EQ(grid().CellDisplayText(row(7), Page::kServerColumn), QString());

    // 7: a PUT of a file to the second server.
    setEntry(7, [&](Dialog& d) {
        pick(d, cid::file_transfer_dialog::kServerCombo, QStringLiteral("1:localhost"));
        type(d, cid::file_transfer_dialog::kDestinationFolder, QStringLiteral("out/daily"));
        type(d, cid::source_file_panel::kSourceFile, QStringLiteral("LOG/今天.csv"));
        EXPECT_EQ(ctl<QLineEdit>(d, cid::file_transfer_dialog::kDestinationPath).text(),
                  QStringLiteral("~/data/out/daily"));
        EXPECT_EQ(ctl<QLineEdit>(d, cid::source_file_panel::kSourcePath).text(),
                  QStringLiteral("/MMC/LOG/今天.csv"));
        save(d, "file-put");
        click(d, cid::file_transfer_dialog::kOk);
    });
    EXPECT_EQ(grid().CellDisplayText(row(7), Page::kServerColumn), QStringLiteral("1:localhost"));
    EXPECT_EQ(detailText(), textOf(7));

    // 8: a GET of files from the first server, deleting them there.
    setEntry(8, [&](Dialog& d) {
        click(d, cid::file_transfer_dialog::kDirectionGet);
        type(d, cid::file_transfer_dialog::kDestinationFolder, QStringLiteral("RECIPE/new"));
        type(d, cid::source_file_panel::kSourceFile, QStringLiteral("recipe/b?.csv"));
        click(d, cid::source_file_panel::kDeleteSource);
        EXPECT_EQ(ctl<QLineEdit>(d, cid::file_transfer_dialog::kDestinationPath).text(),
                  QStringLiteral("/MMC/RECIPE/new"));
        EXPECT_EQ(ctl<QLineEdit>(d, cid::source_file_panel::kSourcePath).text(),
                  QStringLiteral("~/recipe/b?.csv"));
        save(d, "file-get");
        click(d, cid::file_transfer_dialog::kOk);
    });
    EXPECT_EQ(detailText(), textOf(8));

    // 9: a PUT of five words from D200 into a file named by the date.
    QString preview;
    setEntry(9, [&](Dialog& d) {
        pick(d, cid::file_transfer_dialog::kServerCombo, QStringLiteral("1:localhost"));
        click(d, cid::file_transfer_dialog::kObjectDevice);
        type(d, cid::file_transfer_dialog::kDestinationFolder, QStringLiteral("dev"));
        pick(d, cid::device_panel::kDeviceType, QStringLiteral("D"));
        type(d, cid::device_panel::kDeviceNumber, QStringLiteral("200"));
        type(d, cid::device_panel::kCount, QStringLiteral("5"));
        type(d, cid::device_panel::kSendFileName, QStringLiteral("DDATA"));
        EXPECT_EQ(ctl<QLineEdit>(d, cid::device_panel::kPreview).text(), QStringLiteral("DDATA"));
        for (int box : {cid::device_panel::kYear, cid::device_panel::kMonth, cid::device_panel::kDay})
            click(d, box);
        preview = ctl<QLineEdit>(d, cid::device_panel::kPreview).text();
        save(d, "device-put");
        click(d, cid::file_transfer_dialog::kOk);
    });
    EXPECT_EQ(preview, QStringLiteral("DDATA_240506")) << "the test clock's date";
    EXPECT_EQ(detailText(), textOf(9));
    EXPECT_TRUE(detailText().contains(QStringLiteral("D200"))) << detailText().toStdString();
    EXPECT_TRUE(detailText().contains(QStringLiteral("DDATA_240506"))) << detailText().toStdString();

    // 5 (a PUT of a file that was switched off) becomes a GET of devices.
    setEntry(5, [&](Dialog& d) {
        click(d, cid::file_transfer_dialog::kObjectDevice);
        click(d, cid::file_transfer_dialog::kDirectionGet);
        type(d, cid::source_file_panel::kSourceFile, QStringLiteral("in/values.csv"));
        EXPECT_FALSE(ctl(d, cid::file_transfer_dialog::kDestinationGroup).isVisible());
        EXPECT_EQ(ctl<QLineEdit>(d, cid::source_file_panel::kSourcePath).text(),
                  QStringLiteral("~/in/values.csv"));
        save(d, "device-get");
        click(d, cid::file_transfer_dialog::kOk);
    });
    EXPECT_EQ(grid().CellCheck(row(5), Page::kCheckColumn), GridCheck::Checked) << "OK switched it on";
    EXPECT_EQ(detailText(), textOf(5));
    save(*sheet, "page-after");

    // The window's OK (with its notice of servers given by host name), then
    // the host takes the records back.
    seams.prompter.answer();
    click(*sheet, CSheetFtpMain::kOkId);
    EXPECT_FALSE(sheet->isVisible());
    FtpClientUnitMap* u = &project.units;
    dllFTPClientGetData(&u);
    const FtpClientUnitParam& back = project.units.at(kUnit).record;

    const FtpFileTransSetting& put = fileTrans(back, 7);
    EXPECT_EQ(put.enableFlag, 1);
    EXPECT_EQ(put.transferFlags, 1);
    EXPECT_EQ(destinationPath(put), "/data/out/daily");
    EXPECT_EQ(sourcePath(put), wexftp::test::gbk("/MMC/LOG/今天.csv"));
    const FtpFileTransSetting& get = fileTrans(back, 8);
    EXPECT_EQ(get.transferFlags, FTP_TRANS_GET | FTP_TRANS_DELETE_SOURCE);
    EXPECT_EQ(destinationPath(get), "/MMC/RECIPE/new");
    EXPECT_EQ(sourcePath(get), "/recipe/b?.csv");
    const FtpFileTransSetting& devPut = fileTrans(back, 9);
    EXPECT_EQ(devPut.transferFlags, 1 | FTP_TRANS_DEVICE);
    EXPECT_EQ(destinationPath(devPut), "/data/dev");
    EXPECT_EQ(sourcePath(devPut), "");
    EXPECT_EQ(devPut.deviceType, libraryToHostDeviceCode(6));
    EXPECT_EQ(std::uint32_t{devPut.deviceNumber}, 200u);
    EXPECT_EQ(devPut.continuousCount, 5);
    EXPECT_EQ(sendFileName(devPut), "DDATA");
    EXPECT_EQ(devPut.fileNameOptions, FTP_NAME_YEAR | FTP_NAME_MONTH | FTP_NAME_DAY);
    const FtpFileTransSetting& devGet = fileTrans(back, 5);
    EXPECT_EQ(devGet.enableFlag, 1);
    EXPECT_EQ(devGet.transferFlags, FTP_TRANS_GET | FTP_TRANS_DEVICE);
    EXPECT_EQ(destinationPath(devGet), "");
    EXPECT_EQ(sourcePath(devGet), "/in/values.csv");

    // The host's print letters of the record it took back.
    std::array<FtpFileTransPrintLetters, FTP_FILE_TRANS_COUNT> letters{};
    ASSERT_EQ(dllFTPClientGetPrintLetters(0, &back, 0, letters.data()), 1);
    EXPECT_EQ(letterUtf8(letters[7].destination), "~/data/out/daily");
    EXPECT_EQ(letterUtf8(letters[7].source), "/MMC/LOG/今天.csv");
    EXPECT_EQ(letterUtf8(letters[8].direction), "获取(GET)");
    EXPECT_EQ(letterUtf8(letters[9].device), "D200");
    EXPECT_EQ(letterUtf8(letters[5].source), "~/in/values.csv");
    dllFTPClientReleasePrintLetters(letters.data());

    if (!pictures.empty()) {
        std::string error;
        EXPECT_TRUE(demo::writeProjectFile((pictures / "edited.wfproj").string(), project, error)) << error;
    }
}

} // namespace
} // namespace wexftp::ui::test

namespace wexftp::ui::test {
namespace {

TEST_F(FileTransferWindow, DeleteAnsweredYesPutsTheDefaultEntryBack)
{
    const QRect cell = grid().visualRect(grid().model()->index(row(2), Page::kIdColumn));
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, cell.center());
    seams.prompter.expect("是否删除?", MsgAnswer::Yes, MsgIcon::Question);
    QTest::mouseClick(control<QPushButton>(page, cid::file_transfer_page::kDeleteButton), Qt::LeftButton);
    const FtpFileTransSetting fresh = defaultFileTrans();
    EXPECT_EQ(std::memcmp(&fileTrans(application().session.selectedRecord(), 2), &fresh, sizeof fresh), 0);
    EXPECT_EQ(grid().CellDisplayText(row(2), Page::kServerColumn), QString());
    EXPECT_EQ(detailText(), QString());
}

TEST_F(FileTransferWindow, SetInAReadOnlyWindowShowsTheEntryWithOnlyCancel)
{
    sheet->setReadOnly(true);
    page->LoadFromUnit();
    const FtpClientUnitParam before = application().session.selectedRecord();
    bool okEnabled = true;
    QString folder;
    const QRect cell = grid().visualRect(grid().model()->index(row(0), Page::kIdColumn));
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, cell.center());
    auto handle = seams.modal.expectDialog<Dialog>([&](Dialog& d) {
        okEnabled = ctl(d, cid::file_transfer_dialog::kOk).isEnabled();
        folder = ctl<QLineEdit>(d, cid::file_transfer_dialog::kDestinationFolder).text();
        save(d, "read-only");
        click(d, cid::file_transfer_dialog::kCancel);
    });
    QTest::mouseClick(control<QPushButton>(page, cid::file_transfer_page::kSetButton), Qt::LeftButton);
    EXPECT_TRUE(handle.appeared());
    EXPECT_FALSE(okEnabled);
    EXPECT_EQ(folder, QStringLiteral("out"));
    EXPECT_TRUE(sameBytes(application().session.selectedRecord(), before));
}

TEST_F(FileTransferWindow, EnlargedWindowKeepsButtonsRightAndStretchesGridAndDetail)
{
    auto& set = ctl(*page, cid::file_transfer_page::kSetButton);
    auto& del = ctl(*page, cid::file_transfer_page::kDeleteButton);
    auto& detail = ctl(*page, cid::file_transfer_page::kDetailText);
    const QSize setSize = set.size();
    const QPoint gridCorner = grid().pos();
    const QPoint detailCorner = detail.pos();
    sheet->resize(sheet->width() + 120, sheet->height() + 80);
    QApplication::processEvents();
    save(*sheet, "enlarged");
    const int m = DialogUnits::of(*page).x(4);
    EXPECT_EQ(set.size(), setSize);
    EXPECT_EQ(set.x() + set.width(), page->width() - m);
    EXPECT_EQ(del.x() + del.width(), page->width() - m);
    EXPECT_EQ(grid().pos(), gridCorner);
    EXPECT_EQ(grid().x() + grid().width(), set.x() - m);
    EXPECT_EQ(detail.pos(), detailCorner);
    EXPECT_EQ(detail.x() + detail.width(), grid().x() + grid().width());
    EXPECT_EQ(detail.y() + detail.height(), page->height() - DialogUnits::of(*page).y(4));
}

} // namespace
} // namespace wexftp::ui::test
