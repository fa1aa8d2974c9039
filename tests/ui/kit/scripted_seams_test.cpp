// The scripted seams must catch what a test did not plan for: a box, file
// dialog or modal dialog that was not expected, or one that never came.
#include "support/test_seams.h"
#include "support/widget_test.h"
#include "text/code_page.h"
#include "text/string_table.h"
#include "ui/kit/templates/make_child.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest-spi.h>

namespace wexftp::test {
namespace {

using ui::MsgAnswer;
using ui::MsgButtons;
using ui::MsgIcon;

ui::MessageBoxRequest box(std::string utf8, MsgIcon icon = MsgIcon::Warning,
                          MsgButtons buttons = MsgButtons::Ok, MsgAnswer def = MsgAnswer::Ok)
{
    // The title is left empty, so tests that use this helper see the default title unless they set
    // one. The text is converted to the code page as real callers would pass it.
    return {activeCodePage().fromUtf8(utf8), {}, icon, buttons, def};
}

class ScriptedSeamsTest : public WidgetTest {};

TEST_F(ScriptedSeamsTest, PrompterAnswersInOrderAndRecordsEveryBox)
{
    ScriptedPrompter prompter;
    // expect() also checks the text and icon of its box, while answer() takes whatever box comes.
    // Scripts are used up in the order they were added.
    prompter.expect("是否删除?", MsgAnswer::No, MsgIcon::Question).answer(MsgAnswer::Yes);
    EXPECT_EQ(MsgAnswer::No,
              prompter.show(nullptr, box("是否删除?", MsgIcon::Question, MsgButtons::YesNo, MsgAnswer::No)));
    EXPECT_EQ(MsgAnswer::Yes,
              prompter.show(nullptr, box("其他", MsgIcon::Question, MsgButtons::YesNoCancel)));
    ASSERT_EQ(2u, prompter.boxes().size());
    const RecordedBox& first = prompter.boxes()[0];
    EXPECT_EQ("是否删除?", first.textUtf8);
    EXPECT_EQ(loadStringUtf8(21010), first.titleUtf8);
    EXPECT_EQ(MsgIcon::Question, first.request.icon);
    EXPECT_EQ(MsgButtons::YesNo, first.request.buttons);
    EXPECT_EQ(MsgAnswer::No, first.request.defaultButton);
    EXPECT_TRUE(first.expected);
    // Nothing may be left over, because a script still pending when the prompter is destroyed is
    // reported as a failure.
    EXPECT_EQ(0u, prompter.pending());
}

TEST_F(ScriptedSeamsTest, PrompterKeepsAGivenTitle)
{
    ScriptedPrompter prompter;
    prompter.answer();
    ui::MessageBoxRequest request = box("x");
    request.title = activeCodePage().fromUtf8("标题");
    prompter.show(nullptr, request);
    EXPECT_EQ("标题", prompter.boxes().at(0).titleUtf8);
}

TEST_F(ScriptedSeamsTest, PrompterFailsOnABoxNobodyExpected)
{
    ScriptedPrompter prompter;
    // Starts as Yes so that the Cancel expected below can only have come from show().
    MsgAnswer answer = MsgAnswer::Yes;
    EXPECT_NONFATAL_FAILURE(
        answer = prompter.show(nullptr, box("意外", MsgIcon::Warning, MsgButtons::YesNoCancel)),
        "unexpected message box");
    EXPECT_EQ(MsgAnswer::Cancel, answer) << "an unexpected box is closed";
    EXPECT_FALSE(prompter.boxes().at(0).expected);
}

TEST_F(ScriptedSeamsTest, PrompterFailsOnWrongTextIconOrButton)
{
    struct Case {
        BoxScript script;
        const char* failure;
    };
    // An empty optional means that property is not checked. The macro below accepts exactly one
    // failure, so each row is wrong in one respect. The box is a Warning with just an OK button,
    // which is why answering Yes fails in the last row.
    const Case cases[] = {
        {{MsgAnswer::Ok, std::string("别的"), std::nullopt}, "message box text"},
        {{MsgAnswer::Ok, std::nullopt, MsgIcon::Information}, "icon Warning, wanted Information"},
        {{MsgAnswer::Yes, std::nullopt, std::nullopt}, "has no button Yes"},
    };
    for (const Case& c : cases) {
        ScriptedPrompter prompter;
        prompter.push(c.script);
        EXPECT_NONFATAL_FAILURE(prompter.show(nullptr, box("文本")), c.failure);
    }
}

TEST_F(ScriptedSeamsTest, PrompterFailsForAScriptedBoxThatNeverCame)
{
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedPrompter prompter;
            prompter.expect("从未显示");
        },
        "never shown: \"从未显示\"");
}

TEST_F(ScriptedSeamsTest, FileDialogsGivePathsAndCancelsInOrder)
{
    ScriptedFileDialogs dialogs;
    dialogs.choose("/tmp/a.fcb", ui::FileDialogKind::Save).cancel();
    ui::FileDialogRequest request;
    request.defaultExtension = ".fcb";
    request.confirmOverwrite = true;
    EXPECT_EQ(std::filesystem::path("/tmp/a.fcb"), dialogs.saveFileName(nullptr, request));
    EXPECT_EQ(std::nullopt, dialogs.openFileName(nullptr, request));
    ASSERT_EQ(2u, dialogs.dialogs().size());
    EXPECT_EQ(ui::FileDialogKind::Save, dialogs.dialogs()[0].kind);
    EXPECT_TRUE(dialogs.dialogs()[0].request.confirmOverwrite);
    EXPECT_EQ(ui::FileDialogKind::Open, dialogs.dialogs()[1].kind);
}

TEST_F(ScriptedSeamsTest, FileDialogsFailOnSurprises)
{
    ScriptedFileDialogs dialogs;
    // The inner EXPECT_EQ has to pass. If it failed as well, there would be two failures and the
    // macro would reject them.
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(std::nullopt, dialogs.openFileName(nullptr, {})),
                            "unexpected open dialog");
    dialogs.choose("/tmp/b.fcb", ui::FileDialogKind::Open);
    std::optional<std::filesystem::path> got;
    // The scripted answer is for an open dialog, so the save dialog gets no path. The mismatched
    // entry must be used up as well, or destroying dialogs at the end of the test would report it.
    EXPECT_NONFATAL_FAILURE(got = dialogs.saveFileName(nullptr, {}), "a save dialog came where a open");
    EXPECT_EQ(std::nullopt, got) << "a dialog of the wrong kind is cancelled";
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedFileDialogs unused;
            unused.cancel();
        },
        "never shown");
}

TEST_F(ScriptedSeamsTest, ModalRunnerActsOnTheShownDialog)
{
    ScriptedModalRunner runner;
    QDialog dialog;
    dialog.setWindowTitle("甲");
    auto* edit = ui::makeChild<QLineEdit>(&dialog);
    bool wasVisible = false;
    bool wasModal = false;
    DialogHandle handle = runner.expect([&](QDialog& d) {
        wasVisible = d.isVisible();
        // Read inside the callback because the dialog is visible and modal only while run() is in
        // progress.
        wasModal = QApplication::activeModalWidget() == &d;
        edit->setText("typed");
        d.accept();
    });
    EXPECT_EQ(QDialog::Accepted, runner.run(dialog));
    EXPECT_TRUE(wasVisible);
    EXPECT_TRUE(wasModal);
    EXPECT_TRUE(handle.appeared());
    EXPECT_TRUE(handle.accepted());
    EXPECT_FALSE(handle.leftOpen());
    EXPECT_EQ(QString("甲"), handle.title());
    EXPECT_EQ(QString("typed"), edit->text());
}

TEST_F(ScriptedSeamsTest, ModalRunnerClosesADialogLeftOpen)
{
    ScriptedModalRunner runner;
    QDialog dialog;
    // The action returns without closing the dialog. The runner must then reject it, or run()
    // would never return, and the handle remembers that this happened.
    DialogHandle handle = runner.expect([](QDialog&) {});
    EXPECT_EQ(QDialog::Rejected, runner.run(dialog));
    EXPECT_TRUE(handle.leftOpen());
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(ScriptedSeamsTest, ModalRunnerRunsADialogOpenedFromADialog)
{
    // Dialogs are scripted in the order they start: the outer one first.
    ScriptedModalRunner runner;
    QDialog outer;
    QDialog inner(&outer);
    int innerResult = -1;
    DialogHandle outerHandle = runner.expect([&](QDialog& d) {
        // The inner dialog runs while the outer action is still on the stack. The runner must have
        // taken the outer script off its queue by then, or the inner dialog would be matched with
        // it.
        innerResult = runner.run(inner);
        d.reject();
    });
    DialogHandle innerHandle = runner.expect([](QDialog& d) { d.accept(); });
    EXPECT_EQ(QDialog::Rejected, runner.run(outer));
    EXPECT_EQ(QDialog::Accepted, innerResult);
    EXPECT_TRUE(outerHandle.appeared());
    EXPECT_TRUE(innerHandle.appeared());
    EXPECT_EQ(2u, runner.ran().size());
}

TEST_F(ScriptedSeamsTest, ModalRunnerFailsOnAnUnexpectedDialogWithoutShowingIt)
{
    ScriptedModalRunner runner;
    QDialog dialog;
    dialog.setWindowTitle("意外的对话框");
    // -1 is neither Accepted nor Rejected, so the check below proves that run() returned a result.
    int result = -1;
    EXPECT_NONFATAL_FAILURE(result = runner.run(dialog), "unexpected modal dialog: \"意外的对话框\"");
    EXPECT_EQ(QDialog::Rejected, result);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(ScriptedSeamsTest, ModalRunnerFailsWhenTheExpectedDialogNeverAppeared)
{
    ScriptedModalRunner runner;
    // The failure is raised when the handle goes out of scope, hence the inner braces. The runner
    // itself lives on.
    EXPECT_NONFATAL_FAILURE({ DialogHandle handle = runner.expect([](QDialog&) {}); },
                            "expected modal dialog never appeared");
}

// Without Q_OBJECT this class shares QDialog's meta-object, so only the C++ type can tell the two
// apart.
class NamedDialog : public QDialog {};

TEST_F(ScriptedSeamsTest, ModalRunnerChecksTheDialogClass)
{
    ScriptedModalRunner runner;
    bool reached = false;
    DialogHandle typed = runner.expectDialog<NamedDialog>([&](NamedDialog& d) {
        reached = true;
        d.accept();
    });
    NamedDialog named;
    EXPECT_EQ(QDialog::Accepted, runner.run(named));
    EXPECT_TRUE(reached);

    DialogHandle wrong = runner.expectDialog<NamedDialog>([](NamedDialog&) {});
    QDialog plain;
    EXPECT_NONFATAL_FAILURE(runner.run(plain), "wanted");
}

TEST_F(ScriptedSeamsTest, ModalRunnerWatchdogEndsAWindowThatBypassedTheSeams)
{
    ScriptedModalRunner runner;
    // Kept short because the test waits for the whole interval: the message box below is opened
    // directly and nothing else closes it.
    runner.setWatchdog(std::chrono::milliseconds(200));
    QDialog dialog;
    int boxResult = -2;
    DialogHandle handle = runner.expect([&](QDialog&) {
        QMessageBox real(QMessageBox::Warning, "t", "not through the prompter", QMessageBox::Ok, &dialog);
        // Blocks inside the action until the watchdog ends the box. boxResult starts at -2, so any
        // other value shows that exec() came back.
        boxResult = real.exec();
    });
    int result = -1;
    EXPECT_NONFATAL_FAILURE(result = runner.run(dialog), "watchdog");
    EXPECT_EQ(QDialog::Rejected, result);
    EXPECT_NE(-2, boxResult) << "the bypassing box was ended";
    EXPECT_TRUE(handle.leftOpen());
}

TEST_F(ScriptedSeamsTest, BundleHandsOutTheScriptedSeams)
{
    TestSeams t;
    ui::UiSeams& seams = t;
    t.prompter.answer(MsgAnswer::Ok);
    seams.prompter.show(nullptr, box("x"));
    EXPECT_EQ(1u, t.prompter.boxes().size());
    const std::optional<std::tm> now = seams.clock.localNow();
    ASSERT_TRUE(now);
    EXPECT_EQ(124, now->tm_year);
    EXPECT_EQ(4, now->tm_mon);
    EXPECT_EQ(6, now->tm_mday);
    EXPECT_EQ(9, now->tm_sec);
    // Compares addresses: the bundle must hand out the very objects the test scripts, not copies
    // of them.
    EXPECT_EQ(&t.modal, &seams.modal);
    EXPECT_EQ(&t.fileDialogs, &seams.fileDialogs);
}

} // namespace
} // namespace wexftp::test
