// The server detail dialog, driven through the modal seam as the page runs it.
#include "server_page_fixture.h"

#include "support/keyboard.h"
#include "support/required_control.h"
#include "ui/controls/ftp_num_edit.h"
#include "ui/kit/fixes/title_fit.h"
#include "ui/kit/templates/control_lookup.h"
#include "ui/kit/templates/dialog_units.h"
#include "ui/kit/templates/up_down_control.h"
#include "ui/server/dlg_ftp_server_detail_setting.h"

#include <QClipboard>
#include <QComboBox>
#include <QPushButton>
#include <functional>

namespace wexftp::ui::test {
namespace {

using Dialog = CDlgFtpServerDetailSetting;
using wexftp::test::choose;
using wexftp::test::retype;

// Each test prepares the unit record, opens the dialog on one of its servers through the modal
// seam, and acts on the controls inside a callback that runs while the dialog is open. What the
// dialog stored is then read from the record after run() returns. The callback has to close the
// dialog itself, mostly by clicking OK or Cancel. Message boxes are answered by the prompter,
// whose answers have to be queued before the click that raises them. The tests cover display,
// limits, unit conversion, refusal, focus and layout.
class DetailDialogTest : public ServerPageTest {
protected:
    // Runs the dialog of server s through the modal seam with action; the dialog's result.
    int run(int s, const std::function<void(Dialog&)>& action, bool readOnly = false)
    {
        // The dialog is built here, so a test has to change the record before it calls run() for
        // the change to be shown.
        Dialog dialog(session, seams.seams, s, readOnly);
        auto handle = seams.modal.expectDialog<Dialog>(action);
        return seams.modal.run(dialog);
    }

    // The dialog's control numbered id; a missing one ends the test.
    template <class T> static T& ctl(Dialog& d, int id) { return wexftp::test::requiredControl<T>(&d, id); }
    static QLineEdit* edit(Dialog& d, int id) { return &ctl<QLineEdit>(d, id); }
    static UpDownControl& spin(Dialog& d, int id) { return ctl<UpDownControl>(d, id); }
    static QComboBox* combo(Dialog& d, int id) { return &ctl<QComboBox>(d, id); }
    static void click(Dialog& d, int id) { ctl<QPushButton>(d, id).click(); }
};

TEST_F(DetailDialogTest, NewServerShowsTheDefaultsAndTheCaptionNamesUnitAndServer)
{
    QString title;
    run(1, [&](Dialog& d) {
        title = d.windowTitle();
        EXPECT_EQ(edit(d, cid::server_detail_dialog::kTimeoutEdit)->text(), QStringLiteral("60"));
        EXPECT_EQ(edit(d, cid::server_detail_dialog::kRetryCountEdit)->text(), QStringLiteral("3"));
        EXPECT_EQ(edit(d, cid::server_detail_dialog::kRetryIntervalEdit)->text(), QStringLiteral("15"));
        EXPECT_EQ(combo(d, cid::server_detail_dialog::kUnitCombo)->currentText(), QStringLiteral("分"));
        EXPECT_EQ(combo(d, cid::server_detail_dialog::kOpenModeCombo)->currentText(),
                  QStringLiteral("Active"));
        EXPECT_EQ(edit(d, cid::server_detail_dialog::kPortEdit)->text(), QStringLiteral("21"));
        QStringList units;
        for (int i = 0; i < combo(d, cid::server_detail_dialog::kUnitCombo)->count(); ++i)
            units << combo(d, cid::server_detail_dialog::kUnitCombo)->itemText(i);
        EXPECT_EQ(units, QStringList({"秒", "分", "小时"}));
        EXPECT_EQ(combo(d, cid::server_detail_dialog::kOpenModeCombo)->itemText(1),
                  QStringLiteral("Passive"));
        EXPECT_EQ(spin(d, cid::server_detail_dialog::kTimeoutSpin).lower(), 30);
        EXPECT_EQ(spin(d, cid::server_detail_dialog::kTimeoutSpin).upper(), 300);
        EXPECT_EQ(spin(d, cid::server_detail_dialog::kRetryCountSpin).upper(), 3);
        EXPECT_EQ(spin(d, cid::server_detail_dialog::kPortSpin).upper(), 65535);
        EXPECT_EQ(edit(d, cid::server_detail_dialog::kTimeoutEdit)->maxLength(), 3);
        EXPECT_EQ(edit(d, cid::server_detail_dialog::kRetryCountEdit)->maxLength(), 1);
        EXPECT_EQ(edit(d, cid::server_detail_dialog::kPortEdit)->maxLength(), 5);
        EXPECT_EQ(edit(d, cid::server_detail_dialog::kRetryIntervalEdit)->maxLength(), 4);
        click(d, cid::server_detail_dialog::kCancel);
    });
    EXPECT_EQ(title, QStringLiteral("FTP服务器详细设定(单元№5 服务器№1)"));
}

TEST_F(DetailDialogTest, StoredValuesAreShown)
{
    FtpServerSetting& e = server(record(), 2);
    e.timeout = 300;
    e.retryCount = 0;
    e.retryInterval = 24;
    e.retryIntervalUnit = 2;
    e.openMode = 1;
    e.portNumber = 65535;
    run(2, [](Dialog& d) {
        EXPECT_EQ(edit(d, cid::server_detail_dialog::kTimeoutEdit)->text(), QStringLiteral("300"));
        EXPECT_EQ(edit(d, cid::server_detail_dialog::kRetryCountEdit)->text(), QStringLiteral("0"));
        EXPECT_EQ(edit(d, cid::server_detail_dialog::kRetryIntervalEdit)->text(), QStringLiteral("24"));
        EXPECT_EQ(combo(d, cid::server_detail_dialog::kUnitCombo)->currentText(), QStringLiteral("小时"));
        EXPECT_EQ(spin(d, cid::server_detail_dialog::kRetryIntervalSpin).upper(), 24);
        EXPECT_EQ(combo(d, cid::server_detail_dialog::kOpenModeCombo)->currentText(),
                  QStringLiteral("Passive"));
        EXPECT_EQ(edit(d, cid::server_detail_dialog::kPortEdit)->text(), QStringLiteral("65535"));
        click(d, cid::server_detail_dialog::kCancel);
    });
}

TEST_F(DetailDialogTest, NumberFieldsTakeDigitsOnly)
{
    run(0, [](Dialog& d) {
        for (int id : {cid::server_detail_dialog::kTimeoutEdit, cid::server_detail_dialog::kRetryCountEdit,
                       cid::server_detail_dialog::kRetryIntervalEdit, cid::server_detail_dialog::kPortEdit}) {
            QLineEdit& field = *edit(d, id);
            EXPECT_NE(dynamic_cast<CFtpNumEdit*>(&field), nullptr) << id;
            retype(field, QStringLiteral("-a 1２."));
            EXPECT_EQ(field.text(), QStringLiteral("1")) << id;
            QApplication::clipboard()->setText(QStringLiteral("a2"));
            QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(field.text(), QStringLiteral("1")) << id;
        }
        click(d, cid::server_detail_dialog::kCancel);
    });
}

// One chain of unit choices applied to a typed interval. The two vectors run in parallel, so shown
// needs an entry for each entry of units.
struct UnitSwitch {
    const char* name;
    const char* typed;
    std::vector<int> units;     // chosen in turn, starting from minutes
    std::vector<QString> shown; // the interval after each choice
};

class RetryUnitSwitch : public DetailDialogTest, public ::testing::WithParamInterface<UnitSwitch> {};

TEST_P(RetryUnitSwitch, ConvertsTheIntervalRoundingUp)
{
    const UnitSwitch& c = GetParam();
    run(0, [&](Dialog& d) {
        retype(*edit(d, cid::server_detail_dialog::kRetryIntervalEdit), QString::fromUtf8(c.typed));
        for (std::size_t i = 0; i < c.units.size(); ++i) {
            choose(*combo(d, cid::server_detail_dialog::kUnitCombo), c.units[i]);
            EXPECT_EQ(edit(d, cid::server_detail_dialog::kRetryIntervalEdit)->text(), c.shown[i])
                << "step " << i;
        }
        click(d, cid::server_detail_dialog::kCancel);
    });
}

// 15 minutes become 15 * 60 = 900 seconds and come back as 15. 90 minutes are 1.5 hours and round
// up to 2. 1440 minutes would be 86400 seconds, which is cut to the bound of 3600. Choosing
// minutes again converts nothing, so 7 stays 7.
INSTANTIATE_TEST_SUITE_P(Units, RetryUnitSwitch,
                         ::testing::Values(UnitSwitch{"MinutesToSecondsAndBack", "15", {0, 1}, {"900", "15"}},
                                           UnitSwitch{"NinetyMinutesAreTwoHours", "90", {2}, {"2"}},
                                           UnitSwitch{
                                               "LongestMinutesClampToTheSecondsBound", "1440", {0}, {"3600"}},
                                           UnitSwitch{"SameUnitKeepsTheValue", "7", {1}, {"7"}}),
                         CaseName{});

TEST_F(DetailDialogTest, SixtyOneSecondsAreTwoMinutesAndHoursLimitTheEditToTwoDigits)
{
    run(0, [](Dialog& d) {
        choose(*combo(d, cid::server_detail_dialog::kUnitCombo), 0);
        retype(*edit(d, cid::server_detail_dialog::kRetryIntervalEdit), QStringLiteral("61"));
        choose(*combo(d, cid::server_detail_dialog::kUnitCombo), 1);
        EXPECT_EQ(edit(d, cid::server_detail_dialog::kRetryIntervalEdit)->text(), QStringLiteral("2"));
        choose(*combo(d, cid::server_detail_dialog::kUnitCombo), 2);
        EXPECT_EQ(edit(d, cid::server_detail_dialog::kRetryIntervalEdit)->text(), QStringLiteral("1"));
        EXPECT_EQ(edit(d, cid::server_detail_dialog::kRetryIntervalEdit)->maxLength(), 2);
        EXPECT_EQ(spin(d, cid::server_detail_dialog::kRetryIntervalSpin).lower(), 1);
        EXPECT_EQ(spin(d, cid::server_detail_dialog::kRetryIntervalSpin).upper(), 24);
        click(d, cid::server_detail_dialog::kCancel);
    });
}

// One value that OK has to refuse, with the range text expected in the message. The field is held
// as a control id, and the range of the interval depends on the unit in force.
struct BadValue {
    const char* name;
    int field;
    const char* typed;
    int unit; // chosen before typing; -1 keeps minutes
    const char* bounds;
};

class DetailValueRefusal : public DetailDialogTest, public ::testing::WithParamInterface<BadValue> {};

TEST_P(DetailValueRefusal, ShowsTheBoundsFocusesTheFieldAndStaysOpen)
{
    const BadValue& c = GetParam();
    const FtpClientUnitParam before = record();
    seams.prompter.expect(std::string("请输入如下范围的整数。\n") + c.bounds, MsgAnswer::Ok,
                          MsgIcon::Information);
    const int result = run(1, [&](Dialog& d) {
        if (c.unit >= 0) choose(*combo(d, cid::server_detail_dialog::kUnitCombo), c.unit);
        QLineEdit* field = edit(d, c.field);
        retype(*field, QString::fromUtf8(c.typed));
        combo(d, cid::server_detail_dialog::kOpenModeCombo)->setFocus();
        click(d, cid::server_detail_dialog::kOk);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.focusWidget(), field);
        click(d, cid::server_detail_dialog::kCancel);
    });
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_TRUE(sameBytes(record(), before));
}

INSTANTIATE_TEST_SUITE_P(
    Fields, DetailValueRefusal,
    ::testing::Values(
        BadValue{"TimeoutLow", cid::server_detail_dialog::kTimeoutEdit, "29", -1, "30 - 300"},
        BadValue{"TimeoutHigh", cid::server_detail_dialog::kTimeoutEdit, "301", -1, "30 - 300"},
        BadValue{"TimeoutEmpty", cid::server_detail_dialog::kTimeoutEdit, "", -1, "30 - 300"},
        BadValue{"RetryCount", cid::server_detail_dialog::kRetryCountEdit, "4", -1, "0 - 3"},
        BadValue{"IntervalZero", cid::server_detail_dialog::kRetryIntervalEdit, "0", -1, "1 - 1440"},
        BadValue{"IntervalSeconds", cid::server_detail_dialog::kRetryIntervalEdit, "3601", 0, "1 - 3600"},
        BadValue{"IntervalMinutes", cid::server_detail_dialog::kRetryIntervalEdit, "1441", -1, "1 - 1440"},
        BadValue{"IntervalHours", cid::server_detail_dialog::kRetryIntervalEdit, "25", 2, "1 - 24"},
        BadValue{"PortZero", cid::server_detail_dialog::kPortEdit, "0", -1, "1 - 65535"},
        BadValue{"PortHigh", cid::server_detail_dialog::kPortEdit, "65536", -1, "1 - 65535"},
        BadValue{"PortEmpty", cid::server_detail_dialog::kPortEdit, "", -1, "1 - 65535"}),
    CaseName{});

TEST_F(DetailDialogTest, OkStoresEveryValueIntoThatServerOnly)
{
    const FtpServerSetting others[] = {server(record(), 0), server(record(), 2), server(record(), 3)};
    const int result = run(1, [](Dialog& d) {
        retype(*edit(d, cid::server_detail_dialog::kTimeoutEdit), QStringLiteral("120"));
        spin(d, cid::server_detail_dialog::kRetryCountSpin).stepBy(-1);
        choose(*combo(d, cid::server_detail_dialog::kUnitCombo), 0);
        retype(*edit(d, cid::server_detail_dialog::kRetryIntervalEdit), QStringLiteral("3600"));
        choose(*combo(d, cid::server_detail_dialog::kOpenModeCombo), 1);
        retype(*edit(d, cid::server_detail_dialog::kPortEdit), QStringLiteral("65535"));
        click(d, cid::server_detail_dialog::kOk);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    const FtpServerSetting& e = server(record(), 1);
    EXPECT_EQ(e.timeout, 120);
    EXPECT_EQ(e.retryCount, 2);
    EXPECT_EQ(e.retryInterval, 3600);
    EXPECT_EQ(e.retryIntervalUnit, 0);
    EXPECT_EQ(e.openMode, 1);
    EXPECT_EQ(e.portNumber, 65535);
    EXPECT_EQ(std::memcmp(&server(record(), 0), &others[0], sizeof(FtpServerSetting)), 0);
    EXPECT_EQ(std::memcmp(&server(record(), 2), &others[1], sizeof(FtpServerSetting)), 0);
    EXPECT_EQ(std::memcmp(&server(record(), 3), &others[2], sizeof(FtpServerSetting)), 0);
}

TEST_F(DetailDialogTest, CancelAfterChangesLeavesTheRecord)
{
    const FtpClientUnitParam before = record();
    const int result = run(0, [](Dialog& d) {
        retype(*edit(d, cid::server_detail_dialog::kTimeoutEdit), QStringLiteral("200"));
        choose(*combo(d, cid::server_detail_dialog::kUnitCombo), 2);
        click(d, cid::server_detail_dialog::kCancel);
    });
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_TRUE(sameBytes(record(), before));
}

TEST_F(DetailDialogTest, ReadOnlyShowsTheValuesWithOnlyCancelEnabledAndStoresNothing)
{
    server(record(), 0).timeout = 45;
    const FtpClientUnitParam before = record();
    const int result = run(
        0,
        [](Dialog& d) {
            EXPECT_EQ(edit(d, cid::server_detail_dialog::kTimeoutEdit)->text(), QStringLiteral("45"));
            for (QWidget* child : d.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                const int id = controlIdOf(*child);
                EXPECT_EQ(child->isEnabled(), cid::server_detail_dialog::kCancel == id) << "control " << id;
            }
            d.accept();
        },
        true);
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_TRUE(sameBytes(record(), before));
}

TEST_F(DetailDialogTest, UnknownUnitOrOpenModeBytesShowTheFirstItem)
{
    server(record(), 0).retryIntervalUnit = 7;
    server(record(), 0).openMode = 9;
    server(record(), 0).retryInterval = 24;
    run(0, [this](Dialog& d) {
        EXPECT_EQ(combo(d, cid::server_detail_dialog::kUnitCombo)->currentText(), QStringLiteral("秒"));
        EXPECT_EQ(edit(d, cid::server_detail_dialog::kRetryIntervalEdit)->text(), QStringLiteral("24"));
        EXPECT_EQ(combo(d, cid::server_detail_dialog::kOpenModeCombo)->currentText(),
                  QStringLiteral("Active"));
        seams.prompter.answer(MsgAnswer::Yes); // the notice of the replaced bytes
        click(d, cid::server_detail_dialog::kOk);
    });
    EXPECT_EQ(server(record(), 0).retryIntervalUnit, 0);
    EXPECT_EQ(server(record(), 0).openMode, 0);
}

// Asks the application instead of the dialog for the focus, and gives null when the focus is
// nowhere or on a widget that is not a line edit.
QLineEdit* focusedEdit() { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }

TEST_F(DetailDialogTest, FieldEnteredByOpeningTabOrMnemonicHasItsTextSelectedSoTypingReplacesIt)
{
    run(0, [](Dialog& d) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        ASSERT_EQ(focusedEdit(), edit(d, cid::server_detail_dialog::kTimeoutEdit))
            << "the dialog opens in the time-out";
        EXPECT_EQ(focusedEdit()->selectedText(), QStringLiteral("60"));
        wexftp::test::typeToFocus(QStringLiteral("120"));
        EXPECT_EQ(edit(d, cid::server_detail_dialog::kTimeoutEdit)->text(), QStringLiteral("120"));

        struct Step {
            const char* what;
            Qt::Key key;
            Qt::KeyboardModifiers mods;
            int field;
            QString selected;
        };
        const Step steps[] = {
            {"Tab", Qt::Key_Tab, {}, cid::server_detail_dialog::kRetryCountEdit, QStringLiteral("3")},
            {"Alt+I", Qt::Key_I, Qt::AltModifier, cid::server_detail_dialog::kRetryIntervalEdit,
             QStringLiteral("15")},
            {"Alt+P", Qt::Key_P, Qt::AltModifier, cid::server_detail_dialog::kPortEdit, QStringLiteral("21")},
            {"Alt+T", Qt::Key_T, Qt::AltModifier, cid::server_detail_dialog::kTimeoutEdit,
             QStringLiteral("120")},
        };
        for (const Step& step : steps) {
            SCOPED_TRACE(step.what);
            wexftp::test::keyToFocus(step.key, step.mods);
            ASSERT_EQ(focusedEdit(), edit(d, step.field));
            EXPECT_EQ(focusedEdit()->selectedText(), step.selected);
        }
        click(d, cid::server_detail_dialog::kOk);
    });
    EXPECT_EQ(server(record(), 0).timeout, 120);
}

TEST_F(DetailDialogTest, RefusedFieldGetsTheFocusWithItsTextSelected)
{
    run(0, [this](Dialog& d) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        retype(*edit(d, cid::server_detail_dialog::kRetryCountEdit), QStringLiteral("4"));
        seams.prompter.expect("请输入如下范围的整数。\n0 - 3", MsgAnswer::Ok, MsgIcon::Information);
        click(d, cid::server_detail_dialog::kOk);
        ASSERT_EQ(focusedEdit(), edit(d, cid::server_detail_dialog::kRetryCountEdit));
        EXPECT_EQ(focusedEdit()->selectedText(), QStringLiteral("4"));
        wexftp::test::typeToFocus(QStringLiteral("2"));
        click(d, cid::server_detail_dialog::kOk);
    });
    EXPECT_EQ(server(record(), 0).retryCount, 2);
}

// Stored values outside their ranges are shown as stored, and OK refuses them
// as it refuses a typed value, storing nothing.
TEST_F(DetailDialogTest, StoredValueOutOfRangeIsShownAndRefusedAtOk)
{
    struct Case {
        const char* what;
        std::function<void(FtpServerSetting&)> store;
        int field;
        QString shown;
        std::string bounds;
    };
    const Case cases[] = {
        {"time-out 5", [](FtpServerSetting& e) { e.timeout = 5; }, cid::server_detail_dialog::kTimeoutEdit,
         "5", "30 - 300"},
        {"time-out 65535", [](FtpServerSetting& e) { e.timeout = 65535; },
         cid::server_detail_dialog::kTimeoutEdit, "65535", "30 - 300"},
        {"retry count 200", [](FtpServerSetting& e) { e.retryCount = 200; },
         cid::server_detail_dialog::kRetryCountEdit, "200", "0 - 3"},
        {"interval 9999 s",
         [](FtpServerSetting& e) {
             e.retryInterval = 9999;
             e.retryIntervalUnit = 0;
         },
         cid::server_detail_dialog::kRetryIntervalEdit, "9999", "1 - 3600"},
        {"interval 100 h",
         [](FtpServerSetting& e) {
             e.retryInterval = 100;
             e.retryIntervalUnit = 2;
         },
         cid::server_detail_dialog::kRetryIntervalEdit, "100", "1 - 24"},
        {"interval 0", [](FtpServerSetting& e) { e.retryInterval = 0; },
         cid::server_detail_dialog::kRetryIntervalEdit, "0", "1 - 1440"},
        {"port 0", [](FtpServerSetting& e) { e.portNumber = 0; }, cid::server_detail_dialog::kPortEdit, "0",
         "1 - 65535"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        c.store(server(record(), 1));
        const FtpClientUnitParam before = record();
        run(1, [&](Dialog& d) {
            EXPECT_EQ(edit(d, c.field)->text(), c.shown);
            seams.prompter.expect("请输入如下范围的整数。\n" + c.bounds, MsgAnswer::Ok, MsgIcon::Information);
            click(d, cid::server_detail_dialog::kOk);
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(d.focusWidget(), edit(d, c.field));
            click(d, cid::server_detail_dialog::kCancel);
        });
        EXPECT_TRUE(sameBytes(record(), before));
        seams.prompter.reset();
    }
}

TEST_F(DetailDialogTest, UnknownUnitAndOpenModeAreNamedBeforeOkStoresTheItemsShown)
{
    server(record(), 0).retryIntervalUnit = 7;
    server(record(), 0).openMode = 9;
    const FtpClientUnitParam before = record();
    const std::string question = "保存的设定中有无法显示的值, 将按如下更改后保存。\n重试间隔的单位: 7 → "
                                 "秒\n打开方式: 9 → Active\n是否保存?";
    run(0, [&](Dialog& d) {
        seams.prompter.expect(question, MsgAnswer::No, MsgIcon::Question);
        click(d, cid::server_detail_dialog::kOk);
        EXPECT_TRUE(d.isVisible()) << "No goes back to the dialog";
        EXPECT_EQ(d.focusWidget(), combo(d, cid::server_detail_dialog::kUnitCombo));
        click(d, cid::server_detail_dialog::kCancel);
    });
    EXPECT_TRUE(sameBytes(record(), before));
    EXPECT_EQ(seams.prompter.boxes().at(0).request.buttons, MsgButtons::YesNo);

    // An item the user chose is no longer news.
    run(0, [&](Dialog& d) {
        choose(*combo(d, cid::server_detail_dialog::kOpenModeCombo), 1);
        seams.prompter.expect(
            "保存的设定中有无法显示的值, 将按如下更改后保存。\n重试间隔的单位: 7 → 秒\n是否保存?",
            MsgAnswer::Yes);
        click(d, cid::server_detail_dialog::kOk);
    });
    EXPECT_EQ(server(record(), 0).retryIntervalUnit, 0);
    EXPECT_EQ(server(record(), 0).openMode, 1);
}

TEST_F(DetailDialogTest, DialogIsWideEnoughForItsCaptionWithTheButtonsAtTheRight)
{
    session.workingUnit(kUnit).record = record();
    run(3, [](Dialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("FTP服务器详细设定(单元№5 服务器№3)"));
        EXPECT_GE(d.width(), titleBarWidth(d, d.windowTitle()));
        const int margin = DialogUnits::of(d).x(5);
        EXPECT_EQ(d.width() - ctl<QPushButton>(d, cid::server_detail_dialog::kCancel).geometry().right() - 1,
                  margin);
        EXPECT_LT(ctl<QPushButton>(d, cid::server_detail_dialog::kOk).geometry().right(),
                  ctl<QPushButton>(d, cid::server_detail_dialog::kCancel).geometry().left());
        click(d, cid::server_detail_dialog::kCancel);
    });
}

} // namespace
} // namespace wexftp::ui::test
