// The log/trace dialog, run through the modal seam as the page runs it: what
// it shows for a new, a stored and a read-only entry, what OK stores (record
// bytes compared), Cancel, every refusal of OK and the layout.
#include "log_trace_fixture.h"

#include "support/case_name.h"
#include "ui/controls/wex_edit.h"
#include "ui/kit/fixes/title_fit.h"
#include "ui/kit/templates/dialog_units.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <optional>
#include <vector>

namespace wexftp::ui::test {
namespace {

using Dialog = CDlgFtpLogTraceSetting;
using wexftp::test::choose;
using wexftp::test::retype;

// The tests share one pattern: run() opens the dialog on an entry of the fixture's record, the
// action works its controls and reads them while it is open, and the record is examined after
// run() has returned. The helpers look controls up by ID in the dialog they are given, so they
// hold no state between calls.
class LogTraceDialog : public LogTraceTest {
protected:
    // Runs the dialog of log ID n with action; the dialog's result.
    int run(int n, const std::function<void(Dialog&)>& action, bool readOnly = false)
    {
        // The dialog lives only as long as this call. An action that wants to check something
        // later must copy it out, since references to its controls dangle once run() returns.
        Dialog dialog(session, seams.seams, n, readOnly);
        // The action is registered before the dialog runs, because the caller gets control back
        // only when the dialog is done.
        auto handle = seams.modal.expectDialog<Dialog>(action);
        return seams.modal.run(dialog);
    }
    static QComboBox& combo(Dialog& d) { return ctl<QComboBox>(&d, cid::log_trace_dialog::kServerCombo); }
    static CWexEdit& folder(Dialog& d)
    {
        return ctl<CWexEdit>(&d, cid::log_trace_dialog::kDestinationFolder);
    }
    static QString display(Dialog& d)
    {
        // The shown path is "~", then the chosen server's root, then the folder text: root
        // "/data/" and folder "logs" give "~/data/logs".
        return ctl<QLineEdit>(&d, cid::log_trace_dialog::kDestinationPath).text();
    }
    static QStringList items(Dialog& d)
    {
        // The texts have the form number:address and cover configured servers alone, so a combo
        // index is not a server number: with servers 0 and 2 configured, index 1 is server 2.
        QStringList list;
        for (int i = 0; i < combo(d).count(); ++i) list << combo(d).itemText(i);
        return list;
    }
    // click() does nothing on a disabled button and does not move the focus, so the focus seen
    // after OK is the one the dialog itself set.
    static void ok(Dialog& d) { ctl<QPushButton>(&d, cid::log_trace_dialog::kOk).click(); }
};

TEST_F(LogTraceDialog, NewEntryOffersTheConfiguredServersAndStoresTheRootOnOk)
{
    // The expected record is a copy taken before the dialog runs, changed in just the two places
    // OK may touch. logFlags stays as it is, because server 0 with both options off sets no bit.
    // Comparing the whole record also catches a write to a neighbouring entry.
    FtpClientUnitParam expected = record();
    logTrace(expected, 1).enableFlag = 1;
    setDestinationPath(logTrace(expected, 1), "/");
    const int result = run(1, [](Dialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("日志/跟踪 传输设定(单元№5 传输ID:1)"));
        EXPECT_EQ(items(d), (QStringList{"0:10.0.0.1", "2:ftp.example"}));
        EXPECT_EQ(combo(d).currentIndex(), 0);
        EXPECT_EQ(folder(d).text(), QString());
        EXPECT_EQ(display(d), QStringLiteral("~/"));
        EXPECT_FALSE(ctl<QCheckBox>(&d, cid::log_trace_dialog::kDeleteAfterTransfer).isChecked());
        EXPECT_TRUE(ctl<QRadioButton>(&d, cid::log_trace_dialog::kControlDisabled).isChecked());
        EXPECT_FALSE(d.windowIcon().isNull());
        EXPECT_EQ(d.minimumSize(), d.size());
        ok(d);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_TRUE(sameBytes(record(), expected));
}

// Entry 0 holds flags 0xC2: server 2 in the low bits, 0x40 for deleting after transfer and 0x80
// for control. Its path "/data/logs" loses the root "/data/" and shows as "logs". A change of
// server keeps the folder text and swaps the root in front of it.
TEST_F(LogTraceDialog, StoredEntryShowsItsFolderBelowItsServersRootAndFollowsTheServer)
{
    run(0, [](Dialog& d) {
        EXPECT_EQ(combo(d).currentText(), QStringLiteral("2:ftp.example"));
        EXPECT_EQ(folder(d).text(), QStringLiteral("logs"));
        EXPECT_EQ(display(d), QStringLiteral("~/data/logs"));
        EXPECT_TRUE(ctl<QCheckBox>(&d, cid::log_trace_dialog::kDeleteAfterTransfer).isChecked());
        EXPECT_TRUE(ctl<QRadioButton>(&d, cid::log_trace_dialog::kControlEnabled).isChecked());
        choose(combo(d), 0);
        EXPECT_EQ(display(d), QStringLiteral("~/logs"));
        retype(folder(d), QStringLiteral("日志"));
        EXPECT_EQ(display(d), QStringLiteral("~/日志"));
        ctl<QRadioButton>(&d, cid::log_trace_dialog::kControlDisabled).click();
        ok(d);
    });
    // Server 0 has number 0 and control was switched off, so of 0xC2 just 0x40 is left. The path
    // is root "/" plus the folder in GBK bytes, not in the UTF-8 of the source.
    const FtpLogTraceSetting& e = logTrace(record(), 0);
    EXPECT_EQ(destinationPath(e), "/" + gbk("日志"));
    EXPECT_EQ(e.logFlags, 0x40);
    EXPECT_EQ(e.enableFlag, 1);
}

// Server 1 has an address but no user ID, so it is not in the list and the first one offered,
// server 0, is chosen. OK then rewrites the server number and keeps the option bit: 0x81 becomes
// 0x80. The path comes back unchanged, as root "/" and folder "out" make "/out" again.
TEST_F(LogTraceDialog, EntryOfAServerNoLongerConfiguredFallsBackToTheFirstServer)
{
    FtpLogTraceSetting& e = logTrace(record(), 4);
    e.logFlags = 0x81; // server 1 has no user ID
    setDestinationPath(e, "/out");
    run(4, [](Dialog& d) {
        EXPECT_EQ(combo(d).currentText(), QStringLiteral("0:10.0.0.1"));
        EXPECT_EQ(folder(d).text(), QStringLiteral("out"));
        ok(d);
    });
    EXPECT_EQ(logTrace(record(), 4).logFlags, 0x80);
    EXPECT_EQ(destinationPath(logTrace(record(), 4)), "/out");
}

TEST_F(LogTraceDialog, APathThatDoesNotBeginWithTheRootIsShownAsStored)
{
    // Server 2's root became "/data/" after the entry was stored below "/old/".
    setDestinationPath(logTrace(record(), 0), "/old/y");
    // No root can be taken off, so the whole path lands in the edit and the display shows a
    // doubled slash. OK reports and drops the leading slash, then puts the root in front: "/data/"
    // and "old/y" give "/data/old/y". An untidy stored path thus moves below the present root.
    run(0, [this](Dialog& d) {
        EXPECT_EQ(folder(d).text(), QStringLiteral("/old/y"));
        EXPECT_EQ(display(d), QStringLiteral("~/data//old/y"));
        seams.prompter.expect("传输目的文件夹的开头字符 [/] 多余, 已经删除。\r\n", MsgAnswer::Ok,
                              MsgIcon::Information);
        ok(d);
    });
    EXPECT_EQ(destinationPath(logTrace(record(), 0)), "/data/old/y");
}

// "/data" is shorter than the root "/data/", so a plain prefix comparison would miss it and show
// "/data" as a folder. It counts as the root itself: the edit is empty, and OK stores the form
// with the slash.
TEST_F(LogTraceDialog, TheRootStoredWithoutItsTrailingSlashIsTheRoot)
{
    setDestinationPath(logTrace(record(), 0), "/data");
    run(0, [](Dialog& d) {
        EXPECT_EQ(folder(d).text(), QString());
        EXPECT_EQ(display(d), QStringLiteral("~/data/"));
        ok(d);
    });
    EXPECT_EQ(destinationPath(logTrace(record(), 0)), "/data/");
}

TEST_F(LogTraceDialog, ChoicesMadeByTheirMnemonicsAreStoredByAnEnterPressedAtOnce)
{
    FtpLogTraceSetting& e = logTrace(record(), 6);
    e.logFlags = 2;
    setDestinationPath(e, "/data/logs");
    // Key presses go to the focus widget and mnemonics need an active window, so the test waits
    // for activation first. Qt clicks a button for its mnemonic after a short delay, which means
    // Enter arrives while both choices are still pending. OK has to take them in before it stores;
    // otherwise the flags would stay 2 instead of becoming 0xC2.
    run(6, [](Dialog& d) {
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        // No event loop runs between the keys, as when they come quickly.
        wexftp::test::keyToFocus(Qt::Key_T, Qt::AltModifier);
        wexftp::test::keyToFocus(Qt::Key_E, Qt::AltModifier);
        wexftp::test::keyToFocus(Qt::Key_Return);
    });
    EXPECT_EQ(logTrace(record(), 6).logFlags, 2 | 0x40 | 0x80);
}

// Text decoded from such a byte cannot be encoded back to it. If OK rebuilt the path from the edit
// although nobody had changed it, the stored folder would be altered silently; the comparison of
// the whole record rules that out.
TEST_F(LogTraceDialog, AnUntouchedOkKeepsStoredBytesTheCodePageCannotShow)
{
    // 0xFF is no GBK character.
    setDestinationPath(logTrace(record(), 0), "/data/lo\xffg");
    const FtpClientUnitParam before = record();
    EXPECT_EQ(run(0, [](Dialog& d) { ok(d); }), QDialog::Accepted);
    EXPECT_TRUE(sameBytes(record(), before));
}

// Server, folder and delete option are all changed before Cancel, so a control that wrote to the
// record at once, without waiting for OK, would show up in the comparison.
TEST_F(LogTraceDialog, CancelStoresNothing)
{
    const FtpClientUnitParam before = record();
    const int result = run(0, [](Dialog& d) {
        choose(combo(d), 0);
        retype(folder(d), QStringLiteral("elsewhere"));
        ctl<QCheckBox>(&d, cid::log_trace_dialog::kDeleteAfterTransfer).click();
        ctl<QPushButton>(&d, cid::log_trace_dialog::kCancel).click();
    });
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_TRUE(sameBytes(record(), before));
}

TEST_F(LogTraceDialog, ReadOnlyDialogShowsTheEntryWithOnlyCancelUsable)
{
    const FtpClientUnitParam before = record();
    const int result = run(
        0,
        [](Dialog& d) {
            EXPECT_EQ(folder(d).text(), QStringLiteral("logs"));
            // The loop covers the direct children that carry a control ID; helper widgets without
            // one are skipped. Going through the children instead of a fixed list means that a
            // control added later must be disabled as well.
            for (QWidget* w : d.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (controlIdOf(*w) != kNoControlId) {
                    EXPECT_EQ(w->isEnabled(), cid::log_trace_dialog::kCancel == controlIdOf(*w))
                        << controlIdOf(*w);
                }
            }
            // With OK disabled the focus has to start on Cancel, and Enter then ends the dialog as
            // Cancel does, which the Rejected result confirms.
            EXPECT_EQ(d.focusWidget(), &ctl<QPushButton>(&d, cid::log_trace_dialog::kCancel));
            QTest::keyClick(&d, Qt::Key_Return);
        },
        true);
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_TRUE(sameBytes(record(), before));
}

// One folder typed into the dialog and what OK makes of it. A case with a message expects a
// refusal and an unchanged record, and its stored path is not looked at. A case without one
// expects acceptance and compares the stored path. A report may come before either outcome.
struct Refusal {
    const char* name;
    int server; // combo index: 0 root "/", 1 root "/data/"
    std::string typed;
    std::optional<std::string> report; // information box before the refusal
    std::string message;               // empty: accepted
    MsgIcon icon = MsgIcon::Information;
    QString editAfter;  // what the folder edit holds afterwards
    std::string stored; // for an accepted folder: the stored path
};

// Each letter is one byte and one half-width character, so the argument is also the length that
// counts towards the limit.
std::string letters(std::size_t n) { return std::string(n, 'a'); }

const char kLimit246[] = "传输目的文件夹与[/]一致,必须设定在半角246个字符以内。";

// The limit applies to root plus folder: "/" and 246 letters make 247, as do "/data/" and 241
// letters, and both are refused, while "/" and 245 letters make 246 and pass. A slash at the end
// is not counted, so 247 characters with it are accepted. Repairs come before the checks and stay
// in the edit even after a refusal: "a\/b" becomes "a//b" and is then refused for its doubled
// slash. Two repairs share one report box.
const Refusal kRefusals[] = {
    {"Wildcard", 0, "a*b", {}, "文件夹中无法使用通配符指定字符[*]和[?]。", MsgIcon::Information, "a*b", ""},
    {"QuestionMark", 1, "a?", {}, "文件夹中无法使用通配符指定字符[*]和[?]。", MsgIcon::Information, "a?", ""},
    {"ForbiddenCharacter",
     0,
     "a b",
     {},
     "不能使用如下字符。\n[ ](空格), [,], [\"], [:], [;], [<], [>], [=], [+], [|]",
     MsgIcon::Information,
     "a b",
     ""},
    {"DoubledSlashAfterRepair", 0, "a\\/b", "传输目的文件夹的 [\\] 已经转换为 [/]。\r\n",
     "连续的文件夹分割字符 [/]。", MsgIcon::Information, "a//b", ""},
    {"Path247", 0, letters(246), {}, kLimit246, MsgIcon::Warning, QString::fromStdString(letters(246)), ""},
    {"Path247BelowALongerRoot",
     1,
     letters(241),
     {},
     kLimit246,
     MsgIcon::Warning,
     QString::fromStdString(letters(241)),
     ""},
    {"Path246",
     0,
     letters(245),
     {},
     "",
     MsgIcon::Information,
     QString::fromStdString(letters(245)),
     "/" + letters(245)},
    {"Path246AndItsTrailingSlash",
     0,
     letters(245) + "/",
     {},
     "",
     MsgIcon::Information,
     QString::fromStdString(letters(245) + "/"),
     "/" + letters(245) + "/"},
    {"RepairedAndAccepted", 1, "\\logs\\today",
     "传输目的文件夹的 [\\] 已经转换为 [/]。\r\n"
     "传输目的文件夹的开头字符 [/] 多余, 已经删除。\r\n",
     "", MsgIcon::Information, "logs/today", "/data/logs/today"},
};

// The parameter comes in through WithParamInterface because LogTraceDialog is already a gtest
// fixture; deriving from TestWithParam too would bring in the test base class twice.
class Refusals : public LogTraceDialog, public ::testing::WithParamInterface<Refusal> {};

TEST_P(Refusals, OkRefusesWithOneMessageAndTheFocusInTheFolder)
{
    const Refusal& c = GetParam();
    const FtpClientUnitParam before = record();
    bool stillOpen = false;
    int focus = 0;
    const int result = run(1, [&](Dialog& d) {
        choose(combo(d), c.server);
        folder(d).setFocus();
        folder(d).setText(QString::fromStdString(c.typed));
        // If the focus stayed in the folder edit, the check after the refusal would pass even if
        // the dialog never moved it.
        ctl<QWidget>(&d, cid::log_trace_dialog::kDeleteAfterTransfer)
            .setFocus(); // the focus elsewhere before OK
        // The boxes are expected in the order they appear: the report of the repairs, then the
        // refusal.
        if (c.report) seams.prompter.expect(*c.report, MsgAnswer::Ok, MsgIcon::Information);
        if (!c.message.empty()) seams.prompter.expect(c.message, MsgAnswer::Ok, c.icon);
        ok(d);
        // Both values are noted now, since the dialog is gone when they are checked. A refused
        // dialog is still open at this point and is rejected below, so that nothing is stored.
        stillOpen = d.isVisible();
        focus = d.focusWidget() != nullptr ? controlIdOf(*d.focusWidget()) : 0;
        EXPECT_EQ(folder(d).text(), c.editAfter);
        if (stillOpen) d.reject();
    });
    // An expected box that never appeared is still pending here, which would mean that a refusal
    // or a report was left out.
    EXPECT_EQ(seams.prompter.pending(), 0u);
    if (c.message.empty()) {
        EXPECT_EQ(result, QDialog::Accepted);
        EXPECT_EQ(destinationPath(logTrace(record(), 1)), c.stored);
        return;
    }
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(focus, cid::log_trace_dialog::kDestinationFolder);
    EXPECT_TRUE(sameBytes(record(), before));
}

INSTANTIATE_TEST_SUITE_P(LogTraceDialog, Refusals, ::testing::ValuesIn(kRefusals), wexftp::test::CaseName{});

// As in the dialogs users know, the first field has the focus on opening, a
// refused folder comes back with its text selected, and the caption is never cut.
TEST_F(LogTraceDialog, FocusOnOpeningAndAfterARefusalSelectsAndTheCaptionFits)
{
    seams.prompter.expect("文件夹中无法使用通配符指定字符[*]和[?]。", MsgAnswer::Ok, MsgIcon::Information);
    run(1, [&](Dialog& d) {
        // The caption carries the unit and log numbers, so its width varies; the dialog must be at
        // least as wide as a title bar that shows it whole.
        EXPECT_GE(d.width(), titleBarWidth(d, d.windowTitle()));
        EXPECT_EQ(d.focusWidget(), &combo(d));
        retype(folder(d), QStringLiteral("a*b"));
        ok(d);
        EXPECT_EQ(d.focusWidget(), &folder(d));
        // With the refused text selected, the next key typed replaces it.
        EXPECT_EQ(folder(d).selectedText(), QStringLiteral("a*b"));
        d.reject();
    });
    EXPECT_EQ(seams.prompter.pending(), 0u);
}

// Margins and gaps are four dialog units, converted to pixels for this dialog, so the sums hold
// for any font. The edges compared are relative to the parent, which requires the controls to be
// siblings.
TEST_F(LogTraceDialog, EnlargedDialogKeepsItsButtonsAtTheCornerAndStretchesTheDestination)
{
    run(0, [](Dialog& d) {
        const QSize first = d.size();
        d.resize(first.width() + 150, first.height() + 40);
        QApplication::processEvents();
        const DialogUnits units = DialogUnits::of(d);
        const int h = units.x(4);
        const int v = units.y(4);
        QWidget& cancel = ctl<QWidget>(&d, cid::log_trace_dialog::kCancel);
        QWidget& okButton = ctl<QWidget>(&d, cid::log_trace_dialog::kOk);
        QWidget& group = ctl<QWidget>(&d, cid::log_trace_dialog::kDestinationGroup);
        QWidget& edit = ctl<QWidget>(&d, cid::log_trace_dialog::kDestinationFolder);
        QWidget& path = ctl<QWidget>(&d, cid::log_trace_dialog::kDestinationPath);
        EXPECT_EQ(cancel.x() + cancel.width(), d.width() - h);
        EXPECT_EQ(cancel.y() + cancel.height(), d.height() - v);
        EXPECT_EQ(okButton.x() + okButton.width(), cancel.x() - h);
        EXPECT_EQ(okButton.y(), cancel.y());
        EXPECT_EQ(group.x() + group.width(), cancel.x() + cancel.width());
        EXPECT_EQ(edit.x() + edit.width(), group.x() + group.width() - h);
        EXPECT_EQ(path.x() + path.width(), edit.x() + edit.width());
        // The first size is also the minimum size, so Qt limits this resize to it.
        d.resize(10, 10);
        EXPECT_EQ(d.size(), first) << "never below its first size";
    });
}

} // namespace
} // namespace wexftp::ui::test
