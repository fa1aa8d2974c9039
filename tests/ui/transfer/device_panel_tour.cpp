// Shows the device panel on the sample host in its small dialog and saves
// pictures: a word device, a bit device, the label list, the type combo
// dropped down and the alternative notation.
//   device_panel_tour OUT_PREFIX
#include "common/local_time.h"
#include "demo/sample_services.h"
#include "device_panel_dialog.h"
#include "host/host_services.h"
#include "model/unit_param.h"
#include "tests/support/picture_files.h"
#include "tests/ui/sheet/inert_seams.h"
#include "ui/kit/templates/control_lookup.h"
#include "ui/transfer/ftp_dev_combo_box.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <string>

namespace {

using namespace wexftp;
using namespace wexftp::ui;

// Opens the device panel's dialog on prepared entries and writes pictures of it as PNG files under
// a path prefix from the command line. main sets the prefix before the first picture, because the
// save helpers build the file names from it. It also fills the host services and sets the clock,
// so the date in the preview is the same in each run. Each dialog lives in a block of its own and
// is gone before the next one opens.
std::string prefix;

void save(const QPixmap& picture, const char* name)
{
    wexftp::test::savePicture(picture, prefix + "-" + name + ".png");
}

void save(QWidget& w, const char* name) { save(wexftp::test::drawnPicture(w), name); }

FtpFileTransSetting entry(std::uint8_t type, std::uint32_t number, std::uint8_t format, std::uint8_t words)
{
    FtpFileTransSetting e = defaultFileTrans();
    e.deviceType = type;
    e.deviceNumber = number;
    e.dataFormat = format;
    e.wordCount = words;
    e.continuousCount = 10;
    e.referenceDeviceType = 6;
    e.referenceDeviceNumber = 200;
    setSendFileName(e, "PROD");
    e.fileNameOptions = FTP_NAME_DEVICE_VALUE | FTP_NAME_YEAR | FTP_NAME_MONTH | FTP_NAME_DAY;
    return e;
}

} // namespace

int main(int argc, char** argv)
{
    const auto out = wexftp::test::picturePrefix(argc, argv);
    if (!out) return 2;
    prefix = *out;
    QApplication app(argc, argv);
    ui::test::InertSeams inert;
    inert.hostServices.fill(demo::sampleResolver());
    inert.clock.set(wexftp::test::localTime(2024, 5, 6, 7, 8, 9));
    UiSeams seams{inert.prompter, inert.fileDialogs, inert.clock, inert.modal, {inert.hostServices}};

    {
        ui::test::DevicePanelDialog word(seams, entry(6, 100, 6, 4), "/");
        word.show();
        save(word, "word-device");
        auto* type = control<CFtpDevComboBox>(&word.panel(), cid::device_panel::kDeviceType);
        type->showPopup();
        // The dropped list is a window of its own. Pending events are handled first, so that its
        // place and size are settled when they are read.
        QApplication::processEvents();
        QWidget* popup = type->view()->window();
        // The dialog with the list drawn where it drops down.
        // The dialog with the list drawn where it drops down, both whole.
        const QPoint at = word.mapFromGlobal(popup->mapToGlobal(QPoint(0, 0)));
        // The union widens the picture where the list leaves the dialog: a list ending 30 pixels
        // below it makes the picture 30 pixels taller.
        const QRect whole = QRect(QPoint(0, 0), word.size()).united(QRect(at, popup->size()));
        QPixmap picture(whole.size());
        picture.fill(Qt::white);
        QPainter painter(&picture);
        // The corner of whole is negative where the list starts left of or above the dialog.
        // Subtracting it moves both drawings into the picture.
        painter.drawPixmap(-whole.topLeft(), word.grab());
        painter.drawPixmap(at - whole.topLeft(), popup->grab());
        painter.end();
        save(picture, "type-dropped");
        type->hidePopup();
        QTest::mouseClick(control<QPushButton>(&word.panel(), cid::device_panel::kDeviceUseLabel),
                          Qt::LeftButton);
        save(word, "label-list");
    }
    {
        ui::test::DevicePanelDialog bit(seams, entry(27, 0x10, 0, 0), "/");
        bit.show();
        save(bit, "bit-device");
    }
    {
        // Switched on before this dialog is built and after the others are drawn, so it affects
        // this picture alone.
        seams.host.deviceNotation = 1;
        ui::test::DevicePanelDialog alt(seams, entry(17, 0x1A0, 0, 0), "/");
        alt.show();
        save(alt, "alternative-notation");
    }
    return 0;
}
