// The server detail dialog, driven through the modal seam as the page runs it.
#include "server_page_fixture.h"

#include "support/keyboard.h"
#include "support/required_control.h"
#include "ui/controls/ftp_num_edit.h"
#include "ui/kit/control_lookup.h"
#include "ui/kit/dialog_units.h"
#include "ui/kit/title_fit.h"
#include "ui/kit/up_down_control.h"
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
    // The caption is copied out because the dialog is gone by the time run() returns.
    QString title;
    run(1, [&](Dialog& d) {
        title = d.windowTitle();
        EXPECT_EQ(edit(d, Dialog::kTimeoutEditId)->text(), QStringLiteral("60"));
        EXPECT_EQ(edit(d, Dialog::kRetryCountEditId)->text(), QStringLiteral("3"));
        EXPECT_EQ(edit(d, Dialog::kRetryIntervalEditId)->text(), QStringLiteral("15"));
        EXPECT_EQ(combo(d, Dialog::kUnitComboId)->currentText(), QStringLiteral("分"));
        EXPECT_EQ(combo(d, Dialog::kOpenModeComboId)->currentText(), QStringLiteral("Active"));
        EXPECT_EQ(edit(d, Dialog::kPortEditId)->text(), QStringLiteral("21"));
        QStringList units;
        for (int i = 0; i < combo(d, Dialog::kUnitComboId)->count(); ++i)
            units << combo(d, Dialog::kUnitComboId)->itemText(i);
        // The order matters, because the item index is the value stored as the unit: 0 for
        // seconds, 1 for minutes, 2 for hours.
        EXPECT_EQ(units, QStringList({"秒", "分", "小时"}));
        EXPECT_EQ(combo(d, Dialog::kOpenModeComboId)->itemText(1), QStringLiteral("Passive"));
        EXPECT_EQ(spin(d, Dialog::kTimeoutSpinId).lower(), 30);
        EXPECT_EQ(spin(d, Dialog::kTimeoutSpinId).upper(), 300);
        EXPECT_EQ(spin(d, Dialog::kRetryCountSpinId).upper(), 3);
        EXPECT_EQ(spin(d, Dialog::kPortSpinId).upper(), 65535);
        // Each length is the digit count of the field's upper bound: 300 gives 3, 3 gives 1, 65535
        // gives 5, and 1440 minutes gives 4.
        EXPECT_EQ(edit(d, Dialog::kTimeoutEditId)->maxLength(), 3);
        EXPECT_EQ(edit(d, Dialog::kRetryCountEditId)->maxLength(), 1);
        EXPECT_EQ(edit(d, Dialog::kPortEditId)->maxLength(), 5);
        EXPECT_EQ(edit(d, Dialog::kRetryIntervalEditId)->maxLength(), 4);
        click(d, Dialog::kCancelId);
    });
    EXPECT_EQ(title, QStringLiteral("FTP服务器详细设定(单元№5 服务器№1)"));
}

TEST_F(DetailDialogTest, StoredValuesAreShown)
{
    // The reference points into the record itself, so these assignments are what the dialog finds
    // when it opens.
    FtpServerSetting& e = server(record(), 2);
    e.timeout = 300;
    e.retryCount = 0;
    e.retryInterval = 24;
    e.retryIntervalUnit = 2;
    e.openMode = 1;
    e.portNumber = 65535;
    run(2, [](Dialog& d) {
        EXPECT_EQ(edit(d, Dialog::kTimeoutEditId)->text(), QStringLiteral("300"));
        EXPECT_EQ(edit(d, Dialog::kRetryCountEditId)->text(), QStringLiteral("0"));
        EXPECT_EQ(edit(d, Dialog::kRetryIntervalEditId)->text(), QStringLiteral("24"));
        EXPECT_EQ(combo(d, Dialog::kUnitComboId)->currentText(), QStringLiteral("小时"));
        // The upper bound of the interval follows the stored unit from the start, not only after
        // the user switches it: 24 for hours, against 1440 for minutes.
        EXPECT_EQ(spin(d, Dialog::kRetryIntervalSpinId).upper(), 24);
        EXPECT_EQ(combo(d, Dialog::kOpenModeComboId)->currentText(), QStringLiteral("Passive"));
        EXPECT_EQ(edit(d, Dialog::kPortEditId)->text(), QStringLiteral("65535"));
        click(d, Dialog::kCancelId);
    });
}

TEST_F(DetailDialogTest, NumberFieldsTakeDigitsOnly)
{
    run(0, [](Dialog& d) {
        for (int id : {Dialog::kTimeoutEditId, Dialog::kRetryCountEditId, Dialog::kRetryIntervalEditId,
                       Dialog::kPortEditId}) {
            QLineEdit& field = *edit(d, id);
            EXPECT_NE(dynamic_cast<CFtpNumEdit*>(&field), nullptr) << id;
            // The sample mixes a sign, a letter, a space, a full-width digit two and a full stop
            // around one ASCII digit. Only the 1 may remain, so a filter that accepts every
            // Unicode digit would fail here.
            retype(field, QStringLiteral("-a 1２."));
            EXPECT_EQ(field.text(), QStringLiteral("1")) << id;
            // A paste with a letter in it is dropped whole; its digit 2 is not picked out, and the
            // field keeps its 1.
            QApplication::clipboard()->setText(QStringLiteral("a2"));
            QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(field.text(), QStringLiteral("1")) << id;
        }
        click(d, Dialog::kCancelId);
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

// The typed number counts as minutes, the unit a new server starts with. Each later choice
// converts what the field shows at that moment, so rounding or clamping in one step carries on
// into the next.
TEST_P(RetryUnitSwitch, ConvertsTheIntervalRoundingUp)
{
    const UnitSwitch& c = GetParam();
    run(0, [&](Dialog& d) {
        retype(*edit(d, Dialog::kRetryIntervalEditId), QString::fromUtf8(c.typed));
        for (std::size_t i = 0; i < c.units.size(); ++i) {
            choose(*combo(d, Dialog::kUnitComboId), c.units[i]);
            EXPECT_EQ(edit(d, Dialog::kRetryIntervalEditId)->text(), c.shown[i]) << "step " << i;
        }
        click(d, Dialog::kCancelId);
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

// Rounding up adds up over a chain: 61 seconds need 2 minutes, and 2 minutes need 1 hour. Rounding
// down would give 0 hours at the end, which is below the lower bound of 1.
TEST_F(DetailDialogTest, SixtyOneSecondsAreTwoMinutesAndHoursLimitTheEditToTwoDigits)
{
    run(0, [](Dialog& d) {
        // The unit is switched to seconds before typing, because a later switch would convert the
        // typed 61.
        choose(*combo(d, Dialog::kUnitComboId), 0);
        retype(*edit(d, Dialog::kRetryIntervalEditId), QStringLiteral("61"));
        choose(*combo(d, Dialog::kUnitComboId), 1);
        EXPECT_EQ(edit(d, Dialog::kRetryIntervalEditId)->text(), QStringLiteral("2"));
        choose(*combo(d, Dialog::kUnitComboId), 2);
        EXPECT_EQ(edit(d, Dialog::kRetryIntervalEditId)->text(), QStringLiteral("1"));
        EXPECT_EQ(edit(d, Dialog::kRetryIntervalEditId)->maxLength(), 2);
        EXPECT_EQ(spin(d, Dialog::kRetryIntervalSpinId).lower(), 1);
        EXPECT_EQ(spin(d, Dialog::kRetryIntervalSpinId).upper(), 24);
        click(d, Dialog::kCancelId);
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

// The refusal happens inside the click on OK, which returns with the dialog still open. The test
// then leaves through Cancel, which is why the result is Rejected, and compares the whole record
// to show that no other field was stored either.
TEST_P(DetailValueRefusal, ShowsTheBoundsFocusesTheFieldAndStaysOpen)
{
    const BadValue& c = GetParam();
    const FtpClientUnitParam before = record();
    // The box comes up inside the click on OK, so its text and answer have to be known before the
    // dialog runs.
    seams.prompter.expect(std::string("请输入如下范围的整数。\n") + c.bounds, MsgAnswer::Ok,
                          MsgIcon::Information);
    const int result = run(1, [&](Dialog& d) {
        // Choosing the unit converts the interval, so it has to come before the bad value is
        // typed; afterwards it could turn that value into a valid one.
        if (c.unit >= 0) choose(*combo(d, Dialog::kUnitComboId), c.unit);
        QLineEdit* field = edit(d, c.field);
        retype(*field, QString::fromUtf8(c.typed));
        // The focus is moved away first, so that finding it on the field afterwards proves that
        // the refusal put it there.
        combo(d, Dialog::kOpenModeComboId)->setFocus();
        click(d, Dialog::kOkId);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.focusWidget(), field);
        click(d, Dialog::kCancelId);
    });
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_TRUE(sameBytes(record(), before));
}

// The numbers lie one step outside their range, such as 29 and 301 for 30 - 300. An empty field is
// refused with the same text as a wrong number. The three upper interval cases show the bound
// changing with the unit: 3600 seconds, 1440 minutes, 24 hours. The retry count has no low case
// because 0 is allowed.
INSTANTIATE_TEST_SUITE_P(
    Fields, DetailValueRefusal,
    ::testing::Values(BadValue{"TimeoutLow", Dialog::kTimeoutEditId, "29", -1, "30 - 300"},
                      BadValue{"TimeoutHigh", Dialog::kTimeoutEditId, "301", -1, "30 - 300"},
                      BadValue{"TimeoutEmpty", Dialog::kTimeoutEditId, "", -1, "30 - 300"},
                      BadValue{"RetryCount", Dialog::kRetryCountEditId, "4", -1, "0 - 3"},
                      BadValue{"IntervalZero", Dialog::kRetryIntervalEditId, "0", -1, "1 - 1440"},
                      BadValue{"IntervalSeconds", Dialog::kRetryIntervalEditId, "3601", 0, "1 - 3600"},
                      BadValue{"IntervalMinutes", Dialog::kRetryIntervalEditId, "1441", -1, "1 - 1440"},
                      BadValue{"IntervalHours", Dialog::kRetryIntervalEditId, "25", 2, "1 - 24"},
                      BadValue{"PortZero", Dialog::kPortEditId, "0", -1, "1 - 65535"},
                      BadValue{"PortHigh", Dialog::kPortEditId, "65536", -1, "1 - 65535"},
                      BadValue{"PortEmpty", Dialog::kPortEditId, "", -1, "1 - 65535"}),
    CaseName{});

// Every value differs from the default of a new server, so a field that OK forgot to store would
// show up in the comparisons.
TEST_F(DetailDialogTest, OkStoresEveryValueIntoThatServerOnly)
{
    // These are copies, not references, so they keep the bytes from before the dialog ran.
    const FtpServerSetting others[] = {server(record(), 0), server(record(), 2), server(record(), 3)};
    const int result = run(1, [](Dialog& d) {
        retype(*edit(d, Dialog::kTimeoutEditId), QStringLiteral("120"));
        // The arrow control has to change the edit it belongs to: one step down from the default 3
        // gives the 2 expected below.
        spin(d, Dialog::kRetryCountSpinId).stepBy(-1);
        // Switching to seconds first turns the default 15 into 900, and typing then replaces it.
        // The 3600 typed next is the highest value allowed in seconds.
        choose(*combo(d, Dialog::kUnitComboId), 0);
        retype(*edit(d, Dialog::kRetryIntervalEditId), QStringLiteral("3600"));
        choose(*combo(d, Dialog::kOpenModeComboId), 1);
        retype(*edit(d, Dialog::kPortEditId), QStringLiteral("65535"));
        click(d, Dialog::kOkId);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    const FtpServerSetting& e = server(record(), 1);
    EXPECT_EQ(e.timeout, 120);
    EXPECT_EQ(e.retryCount, 2);
    EXPECT_EQ(e.retryInterval, 3600);
    EXPECT_EQ(e.retryIntervalUnit, 0);
    EXPECT_EQ(e.openMode, 1);
    EXPECT_EQ(e.portNumber, 65535);
    // Comparing the raw bytes of the neighbours catches a write to the wrong server index in any
    // field, including those this dialog does not show.
    EXPECT_EQ(std::memcmp(&server(record(), 0), &others[0], sizeof(FtpServerSetting)), 0);
    EXPECT_EQ(std::memcmp(&server(record(), 2), &others[1], sizeof(FtpServerSetting)), 0);
    EXPECT_EQ(std::memcmp(&server(record(), 3), &others[2], sizeof(FtpServerSetting)), 0);
}

// The unit switch also rewrites the interval in its edit, so the test covers a change the user did
// not type. None of it may reach the record before OK.
TEST_F(DetailDialogTest, CancelAfterChangesLeavesTheRecord)
{
    const FtpClientUnitParam before = record();
    const int result = run(0, [](Dialog& d) {
        retype(*edit(d, Dialog::kTimeoutEditId), QStringLiteral("200"));
        choose(*combo(d, Dialog::kUnitComboId), 2);
        click(d, Dialog::kCancelId);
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
            EXPECT_EQ(edit(d, Dialog::kTimeoutEditId)->text(), QStringLiteral("45"));
            // Only direct children are visited, since the inner parts of a combo box are widgets
            // too and have no control id of their own to judge.
            for (QWidget* child : d.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                const int id = controlIdOf(*child);
                // This checks both directions: Cancel has to be enabled, and every other direct
                // child disabled.
                EXPECT_EQ(child->isEnabled(), id == Dialog::kCancelId) << "control " << id;
            }
            // OK is disabled, so accept() is called directly. In a read-only dialog even this has
            // to end as Rejected and store nothing.
            d.accept();
        },
        true);
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_TRUE(sameBytes(record(), before));
}

// A unit of 7 and an open mode of 9 match no item, so both combos fall back to index 0. The
// interval keeps its number: 24 is shown as it is, now read as seconds, because there is no known
// unit to convert from.
TEST_F(DetailDialogTest, UnknownUnitOrOpenModeBytesShowTheFirstItem)
{
    server(record(), 0).retryIntervalUnit = 7;
    server(record(), 0).openMode = 9;
    server(record(), 0).retryInterval = 24;
    run(0, [this](Dialog& d) {
        EXPECT_EQ(combo(d, Dialog::kUnitComboId)->currentText(), QStringLiteral("秒"));
        EXPECT_EQ(edit(d, Dialog::kRetryIntervalEditId)->text(), QStringLiteral("24"));
        EXPECT_EQ(combo(d, Dialog::kOpenModeComboId)->currentText(), QStringLiteral("Active"));
        // OK asks before it replaces bytes it could not show, so an answer has to be waiting; Yes
        // lets the store go ahead.
        seams.prompter.answer(MsgAnswer::Yes); // the notice of the replaced bytes
        click(d, Dialog::kOkId);
    });
    // What is stored is the index of the item shown, so the unknown bytes become 0.
    EXPECT_EQ(server(record(), 0).retryIntervalUnit, 0);
    EXPECT_EQ(server(record(), 0).openMode, 0);
}

// Asks the application instead of the dialog for the focus, and gives null when the focus is
// nowhere or on a widget that is not a line edit.
QLineEdit* focusedEdit() { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }

// The keys go to whatever widget has the focus, so the steps test the real tab order and
// mnemonics. A field that gained the focus without selecting its text would mix the typed digits
// with the old ones.
TEST_F(DetailDialogTest, FieldEnteredByOpeningTabOrMnemonicHasItsTextSelectedSoTypingReplacesIt)
{
    run(0, [](Dialog& d) {
        // The application reports a focus widget only while one of its windows is active, so the
        // checks below need this wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        ASSERT_EQ(focusedEdit(), edit(d, Dialog::kTimeoutEditId)) << "the dialog opens in the time-out";
        EXPECT_EQ(focusedEdit()->selectedText(), QStringLiteral("60"));
        wexftp::test::typeToFocus(QStringLiteral("120"));
        EXPECT_EQ(edit(d, Dialog::kTimeoutEditId)->text(), QStringLiteral("120"));

        // One key press, the field it has to reach and the text expected to be selected there.
        struct Step {
            const char* what;
            Qt::Key key;
            Qt::KeyboardModifiers mods;
            int field;
            QString selected;
        };
        // The order counts: Tab starts from the time-out field where the dialog opened. The last
        // step comes back to that field and finds the 120 typed earlier, not the original 60.
        const Step steps[] = {
            {"Tab", Qt::Key_Tab, {}, Dialog::kRetryCountEditId, QStringLiteral("3")},
            {"Alt+I", Qt::Key_I, Qt::AltModifier, Dialog::kRetryIntervalEditId, QStringLiteral("15")},
            {"Alt+P", Qt::Key_P, Qt::AltModifier, Dialog::kPortEditId, QStringLiteral("21")},
            {"Alt+T", Qt::Key_T, Qt::AltModifier, Dialog::kTimeoutEditId, QStringLiteral("120")},
        };
        for (const Step& step : steps) {
            SCOPED_TRACE(step.what);
            wexftp::test::keyToFocus(step.key, step.mods);
            ASSERT_EQ(focusedEdit(), edit(d, step.field));
            EXPECT_EQ(focusedEdit()->selectedText(), step.selected);
        }
        click(d, Dialog::kOkId);
    });
    EXPECT_EQ(server(record(), 0).timeout, 120);
}

// The selection is what makes the correction work: the retry count takes one digit, so with the 4
// unselected the typed 2 would find no room.
TEST_F(DetailDialogTest, RefusedFieldGetsTheFocusWithItsTextSelected)
{
    run(0, [this](Dialog& d) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        retype(*edit(d, Dialog::kRetryCountEditId), QStringLiteral("4"));
        // Only one box is expected, although OK is clicked twice; the second click meets a valid 2
        // and closes the dialog.
        seams.prompter.expect("请输入如下范围的整数。\n0 - 3", MsgAnswer::Ok, MsgIcon::Information);
        click(d, Dialog::kOkId);
        ASSERT_EQ(focusedEdit(), edit(d, Dialog::kRetryCountEditId));
        EXPECT_EQ(focusedEdit()->selectedText(), QStringLiteral("4"));
        wexftp::test::typeToFocus(QStringLiteral("2"));
        click(d, Dialog::kOkId);
    });
    EXPECT_EQ(server(record(), 0).retryCount, 2);
}

// Stored values outside their ranges are shown as stored, and OK refuses them
// as it refuses a typed value, storing nothing.
TEST_F(DetailDialogTest, StoredValueOutOfRangeIsShownAndRefusedAtOk)
{
    // One stored value outside its range, written by store before the dialog opens, with the text
    // the field has to show and the range the refusal names.
    struct Case {
        const char* what;
        std::function<void(FtpServerSetting&)> store;
        int field;
        QString shown;
        std::string bounds;
    };
    // Some values have more digits than their field lets the user type: 200 in the retry count and
    // 100 in hours. They still have to be shown in full, because a shortened number would hide
    // what is stored. Interval 0 leaves the unit alone, so the message names the range for
    // minutes.
    const Case cases[] = {
        {"time-out 5", [](FtpServerSetting& e) { e.timeout = 5; }, Dialog::kTimeoutEditId, "5", "30 - 300"},
        {"time-out 65535", [](FtpServerSetting& e) { e.timeout = 65535; }, Dialog::kTimeoutEditId, "65535",
         "30 - 300"},
        {"retry count 200", [](FtpServerSetting& e) { e.retryCount = 200; }, Dialog::kRetryCountEditId, "200",
         "0 - 3"},
        {"interval 9999 s",
         [](FtpServerSetting& e) {
             e.retryInterval = 9999;
             e.retryIntervalUnit = 0;
         },
         Dialog::kRetryIntervalEditId, "9999", "1 - 3600"},
        {"interval 100 h",
         [](FtpServerSetting& e) {
             e.retryInterval = 100;
             e.retryIntervalUnit = 2;
         },
         Dialog::kRetryIntervalEditId, "100", "1 - 24"},
        {"interval 0", [](FtpServerSetting& e) { e.retryInterval = 0; }, Dialog::kRetryIntervalEditId, "0",
         "1 - 1440"},
        {"port 0", [](FtpServerSetting& e) { e.portNumber = 0; }, Dialog::kPortEditId, "0", "1 - 65535"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one test body, so each starts with SetUp() again. A time-out of 65535
        // left over from the second case would also be out of range when the third expects the
        // message for the retry count.
        SetUp();
        c.store(server(record(), 1));
        // The copy is taken after store has run, so the comparison at the end expects the bad
        // value to be still there.
        const FtpClientUnitParam before = record();
        run(1, [&](Dialog& d) {
            EXPECT_EQ(edit(d, c.field)->text(), c.shown);
            seams.prompter.expect("请输入如下范围的整数。\n" + c.bounds, MsgAnswer::Ok, MsgIcon::Information);
            click(d, Dialog::kOkId);
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(d.focusWidget(), edit(d, c.field));
            click(d, Dialog::kCancelId);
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
    // Each unknown byte has its own line with the old number and the item that will replace it,
    // unit first and open mode second.
    const std::string question = "保存的设定中有无法显示的值, 将按如下更改后保存。\n重试间隔的单位: 7 → "
                                 "秒\n打开方式: 9 → Active\n是否保存?";
    run(0, [&](Dialog& d) {
        seams.prompter.expect(question, MsgAnswer::No, MsgIcon::Question);
        click(d, Dialog::kOkId);
        EXPECT_TRUE(d.isVisible()) << "No goes back to the dialog";
        // After No the focus goes to the first field named in the question.
        EXPECT_EQ(d.focusWidget(), combo(d, Dialog::kUnitComboId));
        click(d, Dialog::kCancelId);
    });
    EXPECT_TRUE(sameBytes(record(), before));
    EXPECT_EQ(seams.prompter.boxes().at(0).request.buttons, MsgButtons::YesNo);

    // An item the user chose is no longer news.
    run(0, [&](Dialog& d) {
        // The first run stored nothing, so both unknown bytes are still in the record here.
        // Choosing an open mode takes its line out of the question, and only the unit is reported.
        choose(*combo(d, Dialog::kOpenModeComboId), 1);
        seams.prompter.expect(
            "保存的设定中有无法显示的值, 将按如下更改后保存。\n重试间隔的单位: 7 → 秒\n是否保存?",
            MsgAnswer::Yes);
        click(d, Dialog::kOkId);
    });
    EXPECT_EQ(server(record(), 0).retryIntervalUnit, 0);
    // The chosen Passive is stored, not the fallback item 0.
    EXPECT_EQ(server(record(), 0).openMode, 1);
}

TEST_F(DetailDialogTest, DialogIsWideEnoughForItsCaptionWithTheButtonsAtTheRight)
{
    session.workingUnit(kUnit).record = record();
    run(3, [](Dialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("FTP服务器详细设定(单元№5 服务器№3)"));
        // The caption is measured as the title bar needs it, so a longer text or font has to widen
        // the dialog.
        EXPECT_GE(d.width(), titleBarWidth(d, d.windowTitle()));
        const int margin = DialogUnits::of(d).x(5);
        // QRect::right() is left + width - 1, hence the extra 1. In a dialog 200 wide, a button at
        // 150 with width 40 has right() 189, and the gap is 200 - 189 - 1 = 10. The margin is 5
        // horizontal dialog units turned into pixels.
        EXPECT_EQ(d.width() - ctl<QPushButton>(d, Dialog::kCancelId).geometry().right() - 1, margin);
        // OK has to end before Cancel begins, which fixes their order and rules out an overlap.
        EXPECT_LT(ctl<QPushButton>(d, Dialog::kOkId).geometry().right(),
                  ctl<QPushButton>(d, Dialog::kCancelId).geometry().left());
        click(d, Dialog::kCancelId);
    });
}

} // namespace
} // namespace wexftp::ui::test
