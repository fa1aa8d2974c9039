// Saves a picture of the transfer check's result dialog with a mix of
// results, checked for real against an FTP server on 127.0.0.1.
//   transfer_check_picture OUT_PREFIX    (writes OUT_PREFIX-result.png at the
//   opening size and OUT_PREFIX-result-enlarged.png)
#include "common/gbk.h"
#include "common/scratch_dir.h"
#include "model/unit_param.h"
#include "net/folder_tree.h"
#include "net/ftp_test_server.h"
#include "net/loopback_server_entry.h"
#include "net/loopback_sockets.h"
#include "support/picture_files.h"
#include "support/rule_records.h"
#include "ui/entry/dlg_transfer_check_result.h"
#include "ui/kit/seams/qt_application.h"

#include <QApplication>
#include <cstdio>

// Serves a scratch folder tree over FTP, checks eight file transfer entries against it and draws
// the dialog with their results at two sizes. The server must be running before the record is
// filled, since the record takes its port, and the results must exist before the dialog is built
// from them. The exit code is 2 without a prefix, 1 when the server or a picture fails, and 0
// otherwise.
int main(int argc, char** argv)
{
    using namespace wexftp;
    using namespace wexftp::testing;
    const auto prefix = wexftp::test::picturePrefix(argc, argv);
    if (!prefix) return 2;
    QApplication app(argc, argv);
    wexftp::test::ScratchDir home;
    net::test::makeTree(home.root(), {"data/out/", "data/in/log1.csv", "data/in/log2.csv", "data/in/log3.csv",
                                      "data/in/production/line-4/", "data/dev/values.csv", "readonly/"});
    net::test::FtpTestServer ftp("127.0.0.1", home.root(), "plc", "pw");
    if (!ftp.started()) {
        std::fprintf(stderr, "%s\n", ftp.problem().c_str());
        return 1;
    }
    const net::test::ClosedPort closed("127.0.0.1");
    FtpClientUnitParam rec = defaultRecord();
    net::test::connectToLoopback(rec, 0, ftp.port(), "plc", "pw", "/data/");
    // Same server as above with a wrong password, so entry 5 meets a refused login while entries 0
    // to 4 can log in.
    net::test::connectToLoopback(rec, 1, ftp.port(), "plc", "wrong", "/data/");
    net::test::connectToLoopback(rec, 2, closed.port(), "plc", "pw", "/data/");
    putFile(rec, 0, 0, "/data/out", "/MMC/LOG/prod.csv");
    getFile(rec, 1, 0, "/MMC/IN", "/data/in/log?.csv");
    getFile(rec, 2, 0, "/MMC/IN", "/data/in/production/line-4/*.txt");
    // The tree has no data/archive, so this entry names a folder the server cannot find.
    putFile(rec, 3, 0, "/data/archive/production/line-4/shift-b", "/MMC/LOG/prod.csv");
    // The flag is added with |= to keep what getFile has already set.
    getFile(rec, 4, 0, "", "/data/dev/values.csv").transferFlags |= FTP_TRANS_DEVICE;
    putFile(rec, 5, 1, "/data/out", "/MMC/LOG/shift.csv");
    putFile(rec, 6, 2, "/data/out", "/MMC/LOG/line.csv");
    putFile(rec, 7, 3, "/data/out", "/MMC/LOG/x.csv");
    const net::UnitCheckPlan plan = net::planUnitCheck(rec, {.fileTransfers = true, .logTraces = false});
    const std::vector<net::EntryResult> results = net::checkUnit(plan, {});
    ui::CDlgTransferCheckResult dialog(plan, results, [](int) {});
    dialog.show();
    bool saved = wexftp::test::savePicture(wexftp::test::drawnPicture(dialog), *prefix + "-result.png");
    dialog.resize(dialog.width() + 320, dialog.height() + 120);
    // The save stands left of && so that the second picture is written even when the first one
    // failed.
    saved = wexftp::test::savePicture(wexftp::test::drawnPicture(dialog), *prefix + "-result-enlarged.png") &&
            saved;
    return saved ? 0 : 1;
}
