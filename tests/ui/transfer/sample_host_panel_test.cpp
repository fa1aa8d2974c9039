// The device panel on the sample host's services and project: every device
// PUT of the project opens and stores unchanged, in both notations.
#include "demo/sample_project.h"
#include "demo/sample_services.h"
#include "device_panel_dialog.h"
#include "model/device_codes.h"
#include "model/unit_param.h"
#include "support/sample_device_puts.h"
#include "support/test_seams.h"
#include "support/widget_test.h"
#include "ui/kit/qt_text.h"
#include "ui/kit/templates/control_lookup.h"
#include "ui/kit/templates/up_down_control.h"
#include "ui/transfer/ftp_dev_combo_box.h"
#include "ui/transfer/ftp_dev_entry.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <cstring>

namespace wexftp::ui::test {
namespace {

// Opens the device panel dialog on entries of the sample project and compares what it shows and
// stores with what went in. The seams receive the demo resolver as host services in the
// constructor, before a test builds its first dialog from them. One test passes stored entries
// straight through OK, one forces types that the lists lack, and one works the controls by mouse
// and keyboard. Stored results are read from dialog.entry() after the OK click, while the prompter
// in the seams tells whether a box came up.
class SamplePanelTest : public wexftp::test::WidgetTest {
protected:
    SamplePanelTest() { seams.hostServices.fill(demo::sampleResolver()); }

    // The conversion works on a copy, so the sample project keeps its record in host form. A unit
    // number the sample lacks throws from at().
    static FtpClientUnitParam unitRecord(int unit)
    {
        FtpClientUnitParam rec = demo::sampleUnits().at(unit).record;
        convertHostToLibrary(rec);
        return rec;
    }

    wexftp::test::TestSeams seams;
};

TEST_F(SamplePanelTest, EveryDevicePutOpensAndStoresUnchanged)
{
    int devicePuts = 0;
    for (const int notation : {0, 1}) {
        // Set before the dialogs of this round are built, since each of them is constructed from
        // these seams.
        seams.seams.host.deviceNotation = notation;
        for (const wexftp::test::SampleDevicePut& put : wexftp::test::sampleDevicePuts()) {
            SCOPED_TRACE("notation " + std::to_string(notation) + " " + put.where());
            ++devicePuts;
            DevicePanelDialog dialog(seams.seams, put.entry, std::string(destinationPath(put.entry)));
            dialog.okButton().click();
            EXPECT_TRUE(seams.prompter.boxes().empty());
            // A comparison of the raw bytes also covers padding and whatever follows the end of a
            // text, so a store that merely keeps the visible values would fail here.
            EXPECT_EQ(std::memcmp(&dialog.entry(), &put.entry, sizeof put.entry), 0);
            // All rounds share one prompter; a box left in it would make the next put fail as
            // well.
            seams.prompter.reset();
        }
    }
    // Guards against passing on an empty list. The count runs over both notations, so the same
    // list must hold at least 6 puts, giving 12.
    EXPECT_GT(devicePuts, 10);
}

TEST_F(SamplePanelTest, StoredTypesOutsideTheRowSetsShowAsExtraItems)
{
    // Send device M0 and reference T5: types of the model that neither list offers.
    FtpFileTransSetting e = fileTrans(unitRecord(demo::sampleUnits().begin()->first), 3);
    // Only the two types are overwritten. The 5 expected in the number field stems from transfer 3
    // of the first sample unit.
    e.deviceType = 4;
    e.referenceDeviceType = 19;
    DevicePanelDialog dialog(seams.seams, e, "/");
    auto* send = control<CFtpDevComboBox>(&dialog.panel(), cid::device_panel::kDeviceType);
    auto* reference = control<CFtpDevComboBox>(&dialog.panel(), cid::device_panel::kValueDeviceType);
    EXPECT_EQ(send->currentText(), QStringLiteral("M"));
    // The item for an unlisted type stands at the end of the list, after the regular ones.
    EXPECT_EQ(send->currentIndex(), send->count() - 1);
    EXPECT_EQ(reference->currentText(), QStringLiteral("T"));
    EXPECT_EQ(control<QLineEdit>(&dialog.panel(), cid::device_panel::kValueDeviceNumber)->text(),
              QStringLiteral("5"));
    EXPECT_EQ(send->itemData(send->currentIndex(), CFtpDevComboBox::kCommentRole).toString(),
              QStringLiteral("内部继电器"));
}

TEST_F(SamplePanelTest, TheUserEditsADevicePutOfTheSampleProject)
{
    FtpFileTransSetting e = defaultFileTrans();
    e.deviceType = 6; // D0
    e.continuousCount = 1;
    e.wordCount = 1;
    setSendFileName(e, "LOG");
    DevicePanelDialog dialog(seams.seams, e, "/");
    CDlgFtpDeviceSetting& panel = dialog.panel();
    dialog.show();

    // The label button lists D's labels; choose the second by keyboard.
    QTest::mouseClick(control<QPushButton>(&panel, cid::device_panel::kDeviceUseLabel), Qt::LeftButton);
    auto* labels = control<QComboBox>(&panel, cid::device_panel::kDeviceLabelList);
    // With fewer than two labels the two Down keys below could not reach the second one.
    ASSERT_GE(labels->count(), 2);
    labels->setFocus();
    // With nothing selected, the first Down lands on item 0 and the second on item 1.
    QTest::keyClick(labels, Qt::Key_Down);
    QTest::keyClick(labels, Qt::Key_Down);
    const std::uint32_t chosen = labels->currentData().toUInt();
    EXPECT_EQ(panel.sendEntry().GetDevice().number, chosen);

    // The spin of the reference at both ends of Z's range 0 .. 19.
    auto* refType = control<QComboBox>(&panel, cid::device_panel::kValueDeviceType);
    QTest::mouseClick(control<QAbstractButton>(&panel, cid::device_panel::kAddDeviceValue), Qt::LeftButton);
    refType->setFocus();
    // The index bound lets a list without Z end at its last item, where the assertion after the
    // loop reports it.
    while (refType->currentText() != QStringLiteral("Z") && refType->currentIndex() + 1 < refType->count())
        QTest::keyClick(refType, Qt::Key_Down);
    ASSERT_EQ(refType->currentText(), QStringLiteral("Z"));
    auto* refNumber = control<QLineEdit>(&panel, cid::device_panel::kValueDeviceNumber);
    auto* refSpin = control<UpDownControl>(&panel, cid::device_panel::kValueDeviceSpin);
    // A step down must end at 0, neither below it nor wrapped round to 19.
    QTest::mouseClick(refSpin->findChild<QToolButton*>("down"), Qt::LeftButton);
    EXPECT_EQ(refNumber->text(), QStringLiteral("0"));
    refNumber->setText("19");
    // At the upper end a missing limit would give 20 and a wrap would give 0.
    QTest::mouseClick(refSpin->findChild<QToolButton*>("up"), Qt::LeftButton);
    EXPECT_EQ(refNumber->text(), QStringLiteral("19"));

    EXPECT_EQ(control<QLineEdit>(&panel, cid::device_panel::kPreview)->text(), QStringLiteral("LOG000"));
    dialog.okButton().click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(std::uint32_t{dialog.entry().deviceNumber}, chosen);
    EXPECT_EQ(dialog.entry().referenceDeviceType, 8);
    EXPECT_EQ(dialog.entry().referenceDeviceNumber, 19u);
    EXPECT_EQ(dialog.entry().fileNameOptions, FTP_NAME_DEVICE_VALUE);
}

} // namespace
} // namespace wexftp::ui::test
