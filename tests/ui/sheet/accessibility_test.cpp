// What a screen reader or UI automation finds on every page and dialog,
// walked through Qt's accessibility interfaces: every control that takes the
// focus has a name, no grid's column headers are numbers, and Tab reaches a
// radio group at its checked button.
#include "demo/sample_services.h"
#include "host/session.h"
#include "model/unit_param.h"
#include "support/one_unit_session.h"
#include "support/test_seams.h"
#include "support/widget_test.h"
#include "ui/grid/cvs_flex_grid.h"
#include "ui/logtrace/dlg_ftp_log_trace_setting.h"
#include "ui/server/dlg_ftp_server_detail_setting.h"
#include "ui/sheet/sheet_ftp_main.h"
#include "ui/transfer/dlg_ftp_file_trans_setting.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace wexftp::ui::test {
namespace {

// "QLineEdit c21022" for a control without a name.
std::string describe(const QWidget& w)
{
    return std::string(w.metaObject()->className()) + " " + w.objectName().toStdString();
}

// Every shown control of root that takes the focus and has no accessible name
// (or one with the mnemonic hint in it).
std::vector<std::string> namelessControls(QWidget& root)
{
    std::vector<std::string> nameless;
    for (QWidget* w : root.findChildren<QWidget*>()) {
        if (w->focusPolicy() == Qt::NoFocus || !w->isVisibleTo(&root)) continue;
        // Parts of a control (a combo box's list, a grid's viewport) are named by the control.
        if (w->focusProxy() != nullptr) continue;
        const QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        // Qt on Linux gives a combo box's current item as its name; elsewhere the widget's name.
        const bool named = a != nullptr && !a->text(QAccessible::Name).trimmed().isEmpty() &&
                           (qobject_cast<QComboBox*>(w) == nullptr || !w->accessibleName().isEmpty());
        if (!named) nameless.push_back(describe(*w));
        // Names leave the mnemonic hint out: the key is the control's shortcut.
        static const QRegularExpression hint(QStringLiteral("[(（][A-Z0-9][)）]|&"));
        if (a != nullptr && a->text(QAccessible::Name).contains(hint))
            nameless.push_back(describe(*w) +
                               " says its mnemonic: " + a->text(QAccessible::Name).toStdString());
    }
    return nameless;
}

// Grids of root whose column headers read as numbers or nothing.
std::vector<std::string> gridsWithNumberHeaders(QWidget& root)
{
    std::vector<std::string> bad;
    for (CVSFlexGrid* grid : root.findChildren<CVSFlexGrid*>()) {
        if (!grid->isVisibleTo(&root)) continue;
        const QAccessibleInterface* a = QAccessible::queryAccessibleInterface(grid);
        QAccessibleTableInterface* table =
            a ? const_cast<QAccessibleInterface*>(a)->tableInterface() : nullptr;
        if (table == nullptr || table->columnCount() == 0) {
            bad.push_back(describe(*grid) + ": no table");
            continue;
        }
        for (int column = 0; column < table->columnCount(); ++column) {
            const QString header = table->columnDescription(column);
            bool number = false;
            header.toInt(&number);
            if (number || header.trimmed().isEmpty())
                bad.push_back(describe(*grid) + " column " + std::to_string(column) + ": \"" +
                              header.toStdString() + "\"");
        }
    }
    return bad;
}

class AccessibilityTest : public wexftp::test::WidgetTest {
protected:
    static constexpr int kUnit = 5;

    void SetUp() override
    {
        seams.hostServices.fill(demo::sampleResolver());
        FtpClientUnitData data;
        FtpClientUnitParam& rec = data.record;
        rec.functionSwitch = 1;
        setAddress(server(rec, 0), "192.168.1.10");
        setRootDirectory(server(rec, 0), "/");
        setUserId(server(rec, 0), "plc");
        wexftp::test::holdOneUnit(session, kUnit, data);
    }

    void expectAllNamed(QWidget& root, const std::string& where)
    {
        EXPECT_EQ(namelessControls(root), std::vector<std::string>{}) << where;
        EXPECT_EQ(gridsWithNumberHeaders(root), std::vector<std::string>{}) << where;
    }

    static void showActive(QWidget& w)
    {
        w.show();
        w.activateWindow();
        if (!QTest::qWaitForWindowActive(&w)) ADD_FAILURE() << "the window did not become active";
    }

    FtpClientSession session;
    wexftp::test::TestSeams seams;
};

TEST_F(AccessibilityTest, EverySheetPageNamesItsControls)
{
    CSheetFtpMain sheet(session, seams.seams);
    ASSERT_TRUE(sheet.initialize());
    showActive(sheet);
    auto* tabs = sheet.findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 3);
    for (int page = 0; page < tabs->count(); ++page) {
        tabs->setCurrentIndex(page);
        expectAllNamed(sheet, tabs->tabText(page).toStdString());
    }
}

struct PanelCase {
    const char* name;
    bool device;
    bool get;
};

const PanelCase kPanelCases[] = {
    {"file PUT", false, false},
    {"file GET", false, true},
    {"device PUT", true, false},
    {"device GET", true, true},
};

// The object and direction buttons of the file transfer dialog, in template order.
std::vector<QRadioButton*> radios(const QWidget& dialog)
{
    std::vector<QRadioButton*> buttons;
    for (QRadioButton* b : dialog.findChildren<QRadioButton*>()) buttons.push_back(b);
    return buttons;
}

TEST_F(AccessibilityTest, EveryPanelCaseOfTheFileTransferDialogNamesItsControls)
{
    for (const PanelCase& c : kPanelCases) {
        SCOPED_TRACE(c.name);
        CDlgFtpFileTransSetting dialog(session, seams.seams, 0, false);
        showActive(dialog);
        const std::vector<QRadioButton*> buttons = radios(dialog); // file, device, PUT, GET
        ASSERT_EQ(buttons.size(), 4u);
        QTest::mouseClick(buttons[c.device ? 1 : 0], Qt::LeftButton);
        QTest::mouseClick(buttons[c.get ? 3 : 2], Qt::LeftButton);
        expectAllNamed(dialog, c.name);
    }
}

TEST_F(AccessibilityTest, TabReachesEachRadioGroupAtItsCheckedButton)
{
    for (const PanelCase& c : kPanelCases) {
        SCOPED_TRACE(c.name);
        CDlgFtpFileTransSetting dialog(session, seams.seams, 0, false);
        showActive(dialog);
        const std::vector<QRadioButton*> buttons = radios(dialog);
        ASSERT_EQ(buttons.size(), 4u);
        QRadioButton* object = buttons[c.device ? 1 : 0];
        QRadioButton* direction = buttons[c.get ? 3 : 2];
        QTest::mouseClick(object, Qt::LeftButton);
        QTest::mouseClick(direction, Qt::LeftButton);
        // From the field before the groups (the server list), forwards and back.
        QWidget* before = object->previousInFocusChain();
        while ((before->focusPolicy() & Qt::TabFocus) == 0) before = before->previousInFocusChain();
        before->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), object);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), direction);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), direction);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), object);
        EXPECT_TRUE(object->isChecked() && direction->isChecked()) << "Tab ticks nothing";
        // An arrow key moves to the other object and ticks it, which switches the panel
        // (a GET takes the source file panel either way).
        QTest::keyClick(object, c.device ? Qt::Key_Left : Qt::Key_Right);
        QRadioButton* other = buttons[c.device ? 0 : 1];
        EXPECT_EQ(QApplication::focusWidget(), other);
        EXPECT_TRUE(other->isChecked());
        using Panel = CDlgFtpFileTransSetting::Panel;
        EXPECT_EQ(dialog.shownPanel(), !c.device && !c.get ? Panel::Device : Panel::Source);
    }
}

TEST_F(AccessibilityTest, TheLogTraceDialogNamesItsControls)
{
    CDlgFtpLogTraceSetting dialog(session, seams.seams, 0, false);
    showActive(dialog);
    expectAllNamed(dialog, "log/trace dialog");
}

TEST_F(AccessibilityTest, TheServerDetailDialogNamesItsControls)
{
    CDlgFtpServerDetailSetting dialog(session, seams.seams, 0, false);
    showActive(dialog);
    expectAllNamed(dialog, "server detail dialog");
}

} // namespace
} // namespace wexftp::ui::test
