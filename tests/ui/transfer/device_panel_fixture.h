// Device panel tests: the panel in its small dialog on the fake device host
// (the types of the device logic tests), driven as a user does.
#pragma once

#include "device/device_host_fixture.h"
#include "device_panel_dialog.h"
#include "model/unit_param.h"
#include "support/entry_builder.h"
#include "support/keyboard.h"
#include "support/required_control.h"
#include "support/test_seams.h"
#include "support/widget_test.h"
#include "ui/kit/templates/control_lookup.h"
#include "ui/kit/templates/up_down_control.h"
#include "ui/transfer/ftp_dev_combo_box.h"
#include "ui/transfer/ftp_dev_entry.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <memory>

namespace wexftp::ui::test {

using namespace wexftp::device;
using wexftp::test::choose;
using wexftp::test::retype;

// A device PUT of D100: one word of format 0, ten times, name "PROD" with
// the value of D200.
inline FtpFileTransSetting devicePut()
{
    return wexftp::test::TransferEntry::devicePut(kD, 100)
        .words(0, 1)
        .count(10)
        .referenceDevice(kD, 200)
        .sendFileName("PROD", FileNameOptions::of(true));
}

class DevicePanelTest : public wexftp::test::WidgetTest {
public:
    DevicePanelTest()
    {
        addDeviceTypes(host);
        host.fill(seams.hostServices);
    }

    // Opens the panel's dialog on entry (shown and active, so focus is real).
    DevicePanelDialog& open(const FtpFileTransSetting& entry = devicePut(), bool notation = false)
    {
        seams.seams.host.deviceNotation = notation ? 1 : 0;
        dialog = std::make_unique<DevicePanelDialog>(seams.seams, entry, "/data/");
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        return *dialog;
    }
    CDlgFtpDeviceSetting& panel() { return dialog->panel(); }

    template <class T> T& ctl(int id) { return wexftp::test::requiredControl<T>(&panel(), id); }
    QLineEdit& edit(int id) { return ctl<QLineEdit>(id); }
    QComboBox& combo(int id) { return ctl<QComboBox>(id); }
    CFtpDevComboBox& typeCombo(int id) { return ctl<CFtpDevComboBox>(id); }
    UpDownControl& spin(int id) { return ctl<UpDownControl>(id); }
    bool shown(int id) { return findControl(&panel(), id)->isVisibleTo(&panel()); }

    static void clickArrow(UpDownControl& s, bool up)
    {
        QTest::mouseClick(s.findChild<QToolButton*>(up ? "up" : "down"), Qt::LeftButton);
    }
    void click(int id) { QTest::mouseClick(&ctl<QAbstractButton>(id), Qt::LeftButton); }
    // OK of the dialog; the entry it stored.
    FtpFileTransSetting pressOk()
    {
        dialog->okButton().click();
        return dialog->entry();
    }

    wexftp::test::FakeDeviceHost host;
    wexftp::test::TestSeams seams;
    std::unique_ptr<DevicePanelDialog> dialog;
};

} // namespace wexftp::ui::test
