// Shows the settings window on the sample project and saves it as PNG files:
// at its first size and enlarged, so that a reader can check texts, overlaps
// and the corners the buttons keep.
//   sheet_screenshot OUT_PREFIX [--read-only] [--page N]
#include "demo/sample_project.h"
#include "host/session.h"
#include "host/session_exchange.h"
#include "tests/support/picture_files.h"
#include "tests/ui/sheet/inert_seams.h"
#include "ui/sheet/sheet_ftp_main.h"

#include <QApplication>
#include <QPixmap>
#include <QTabWidget>
#include <cstdio>
#include <cstring>
#include <string>

// Loads the sample units into a session, opens the real sheet on them with inert seams and grabs
// it twice, before and after enlarging it. Each picture's path and size are printed. The exit code
// is 2 when no output prefix is obtained, 1 when the window cannot be initialised or a picture
// cannot be written, and 0 otherwise.
int main(int argc, char** argv)
{
    using namespace wexftp;
    const auto out = wexftp::test::picturePrefix(argc, argv, "OUT_PREFIX [--read-only] [--page N]");
    if (!out) return 2;
    const std::string prefix = *out;
    bool readOnly = false;
    int page = 0;
    // Starts at 2 because argv[1] is the prefix. Unknown options are passed over, and so is a
    // --page with nothing after it.
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--read-only") == 0)
            readOnly = true;
        else if (std::strcmp(argv[i], "--page") == 0 && i + 1 < argc)
            page = std::atoi(argv[++i]);
    }

    // Has to exist before the first widget is created.
    QApplication app(argc, argv);
    FtpClientSession session;
    const FtpClientUnitMap units = demo::sampleUnits();
    const FtpClientUnitNames names = demo::sampleUnitNames();
    takeHostUnits(session, &units, &names, 0);

    ui::test::InertSeams seams;
    ui::CSheetFtpMain sheet(session, seams.seams);
    // Comes before initialize, so that the pages start in the right mode.
    sheet.setReadOnly(readOnly);
    if (!sheet.initialize()) {
        std::fprintf(stderr, "the window could not be initialised\n");
        return 1;
    }
    sheet.activatePage(page);
    sheet.show();
    QApplication::processEvents();

    const auto save = [&](const char* suffix) {
        // Lets pending layout and paint events run, so that the second picture shows the controls
        // at their new places.
        QApplication::processEvents();
        const std::string path = prefix + suffix;
        if (!sheet.grab().save(QString::fromStdString(path), "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return false;
        }
        std::printf("%s (%dx%d)\n", path.c_str(), sheet.width(), sheet.height());
        return true;
    };
    if (!save("-initial.png")) return 1;
    // Adds room in both directions, which shows what stretches and what keeps to its corner.
    sheet.resize(sheet.width() + 240, sheet.height() + 160);
    if (!save("-enlarged.png")) return 1;
    return 0;
}
