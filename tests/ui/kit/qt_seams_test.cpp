// The real seams: what the user would see in the message box and file dialog.
#include "common/scratch_dir.h"
#include "support/widget_test.h"
#include "text/code_page.h"
#include "text/string_table.h"
#include "ui/kit/seams/qt_application.h"
#include "ui/kit/seams/qt_file_dialogs.h"
#include "ui/kit/seams/qt_modal_runner.h"
#include "ui/kit/seams/qt_prompter.h"
#include "ui/kit/templates/make_child.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <utility>
#include <vector>

namespace wexftp::test {
namespace {

using ui::MsgAnswer;
using ui::MsgButtons;
using ui::MsgIcon;

// Runs act on the next modal widget of type W once it is up.
template <class W> void onNextModal(std::function<void(W&)> act)
{
    // Call this before the code that opens the modal widget. The timer cannot fire until an event
    // loop runs, which is the loop the modal widget starts. act is copied into the lambda because
    // this function has returned by then. Whatever act itself refers to must outlive the modal
    // call.
    QTimer::singleShot(0, [act] {
        auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
        if (w == nullptr) {
            ADD_FAILURE() << "no modal widget of the expected type";
            // Closing the wrong widget ends its modal loop. Without this the test would record the
            // failure and then wait forever.
            if (QWidget* other = QApplication::activeModalWidget()) other->close();
            return;
        }
        act(*w);
    });
}

// Holds copies of what the callback read, because the expectations run after show() has returned
// and no longer have the box to ask.
struct SeenBox {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title, text;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

class QtSeamsTest : public WidgetTest {};

TEST_F(QtSeamsTest, PrompterShowsTheRequestedBox)
{
    struct Case {
        MsgIcon icon;
        MsgButtons buttons;
        MsgAnswer def;
        // The button clicked can differ from the default. In the second row the default is No and
        // Yes is clicked, so an answer taken from the default instead of the click would fail.
        QMessageBox::StandardButton click;
        QMessageBox::Icon wantIcon;
        QMessageBox::StandardButtons wantButtons;
        QMessageBox::StandardButton wantDefault;
        MsgAnswer wantAnswer;
    };
    const Case cases[] = {
        {MsgIcon::Warning, MsgButtons::Ok, MsgAnswer::Ok, QMessageBox::Ok, QMessageBox::Warning,
         QMessageBox::Ok, QMessageBox::Ok, MsgAnswer::Ok},
        {MsgIcon::Question, MsgButtons::YesNo, MsgAnswer::No, QMessageBox::Yes, QMessageBox::Question,
         QMessageBox::Yes | QMessageBox::No, QMessageBox::No, MsgAnswer::Yes},
        {MsgIcon::Question, MsgButtons::YesNoCancel, MsgAnswer::Yes, QMessageBox::Cancel,
         QMessageBox::Question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes,
         MsgAnswer::Cancel},
        {MsgIcon::Information, MsgButtons::Ok, MsgAnswer::Ok, QMessageBox::Ok, QMessageBox::Information,
         QMessageBox::Ok, QMessageBox::Ok, MsgAnswer::Ok},
    };
    for (const Case& c : cases) {
        SeenBox seen;
        onNextModal<QMessageBox>([&seen, click = c.click](QMessageBox& box) {
            seen = {box.icon(), box.windowTitle(), box.text(), box.standardButtons(),
                    box.standardButton(box.defaultButton())};
            // The click ends the box's loop and lets show() return, so everything must be read
            // from the box before it.
            box.button(click)->click();
        });
        ui::QtPrompter prompter;
        // Requests carry bytes in the active code page, not UTF-8, while the box must show the
        // same text as Unicode. The line break has to survive the trip.
        const std::string text = activeCodePage().fromUtf8("设定已被更改。\n是否更新?");
        EXPECT_EQ(c.wantAnswer, prompter.show(nullptr, {text, {}, c.icon, c.buttons, c.def}));
        EXPECT_EQ(c.wantIcon, seen.icon);
        // The request's title is empty, and the box then takes string 21010 as its title.
        EXPECT_EQ(QString::fromStdString(loadStringUtf8(21010)), seen.title);
        EXPECT_EQ(QStringLiteral("设定已被更改。\n是否更新?"), seen.text);
        EXPECT_EQ(c.wantButtons, seen.buttons);
        EXPECT_EQ(c.wantDefault, seen.defaultButton);
    }
}

TEST_F(QtSeamsTest, PrompterUsesAGivenTitleAndShowsTextLiterally)
{
    SeenBox seen;
    onNextModal<QMessageBox>([&seen](QMessageBox& box) {
        seen.title = box.windowTitle();
        seen.text = box.text();
        // defaultButton serves here as a yes/no flag: Ok means the box was in plain text mode.
        // Comparing text() alone would not show it, since text() returns the markup source in
        // either mode.
        seen.defaultButton = box.textFormat() == Qt::PlainText ? QMessageBox::Ok : QMessageBox::NoButton;
        box.button(QMessageBox::Ok)->click();
    });
    ui::QtPrompter prompter;
    const CodePage& cp = activeCodePage();
    prompter.show(nullptr, {cp.fromUtf8("<b>a</b> & 文"), cp.fromUtf8("标题"), MsgIcon::None, MsgButtons::Ok,
                            MsgAnswer::Ok});
    EXPECT_EQ(QStringLiteral("标题"), seen.title);
    EXPECT_EQ(QStringLiteral("<b>a</b> & 文"), seen.text);
    EXPECT_EQ(QMessageBox::Ok, seen.defaultButton) << "texts are never read as markup";
}

TEST_F(QtSeamsTest, PrompterBoxSaysItsMessageAsDescriptionAndValue)
{
    QString name, description, value;
    onNextModal<QMessageBox>([&](QMessageBox& box) {
        // If no accessible interface is found, the three strings stay empty and the expectations
        // below fail. The click stands outside this block so that the box closes in that case too.
        if (QAccessibleInterface* box11y = QAccessible::queryAccessibleInterface(&box)) {
            name = box11y->text(QAccessible::Name);
            description = box11y->text(QAccessible::Description);
            value = box11y->text(QAccessible::Value);
        }
        box.button(QMessageBox::Ok)->click();
    });
    ui::QtPrompter prompter;
    prompter.show(
        nullptr,
        {activeCodePage().fromUtf8("请输入用户ID。"), {}, MsgIcon::Warning, MsgButtons::Ok, MsgAnswer::Ok});
    EXPECT_EQ(QString::fromStdString(loadStringUtf8(21010)), name);
    EXPECT_EQ(QStringLiteral("请输入用户ID。"), description);
    EXPECT_EQ(QStringLiteral("请输入用户ID。"), value);
}

TEST_F(QtSeamsTest, PrompterClosedWithEscapeGivesTheSafeAnswer)
{
    // reject() ends the box without any button being clicked. The default in this request is Yes,
    // yet the answer must be Cancel, so closing the box never counts as accepting the default.
    onNextModal<QMessageBox>([](QMessageBox& box) { box.reject(); });
    ui::QtPrompter prompter;
    EXPECT_EQ(MsgAnswer::Cancel,
              prompter.show(nullptr, {"x", {}, MsgIcon::Question, MsgButtons::YesNoCancel, MsgAnswer::Yes}));
}

TEST_F(QtSeamsTest, PrompterButtonsAreChineseAndTheTitleFits)
{
    struct Case {
        MsgButtons buttons;
        std::vector<std::pair<QMessageBox::StandardButton, QString>> texts;
    };
    const Case cases[] = {
        {MsgButtons::Ok, {{QMessageBox::Ok, QStringLiteral("确定")}}},
        {MsgButtons::YesNo,
         {{QMessageBox::Yes, QStringLiteral("是(&Y)")}, {QMessageBox::No, QStringLiteral("否(&N)")}}},
        {MsgButtons::YesNoCancel,
         {{QMessageBox::Yes, QStringLiteral("是(&Y)")},
          {QMessageBox::No, QStringLiteral("否(&N)")},
          {QMessageBox::Cancel, QStringLiteral("取消")}}},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<QMessageBox::StandardButton, QString>> seen;
        int width = 0;
        int titleWidth = 0;
        onNextModal<QMessageBox>([&](QMessageBox& box) {
            for (const auto& [which, text] : c.texts) {
                // A missing button adds nothing to seen, which makes it shorter than c.texts and
                // fails the comparison instead of dereferencing null. The full button set is
                // compared in PrompterShowsTheRequestedBox.
                if (QAbstractButton* button = box.button(which)) seen.emplace_back(which, button->text());
            }
            width = box.width();
            titleWidth = QFontMetrics(box.font()).horizontalAdvance(box.windowTitle());
            box.reject();
        });
        ui::QtPrompter prompter;
        prompter.show(nullptr, {"x", {}, MsgIcon::Question, c.buttons, MsgAnswer::Ok});
        EXPECT_EQ(c.texts, seen);
        EXPECT_GT(width, titleWidth + 64) << "a one-letter text still leaves room for the whole title";
    }
}

TEST_F(QtSeamsTest, QtsOwnDialogsSpeakChineseInTheLibrarysApplication)
{
    // The translations below are expected only in an application that the library made itself, so
    // the rest is pointless if this fails.
    ASSERT_TRUE(ui::ownsApplication());
    EXPECT_EQ(QStringLiteral("取消"), QCoreApplication::translate("QPlatformTheme", "Cancel"));
    const char* overwrite = "%1 already exists.\nDo you want to replace it?";
    // translate() returns the source text when it finds no translation. Being different from the
    // source is therefore enough to show that one was found, without fixing its wording.
    EXPECT_NE(QString::fromLatin1(overwrite), QCoreApplication::translate("QFileDialog", overwrite));
    // Words Qt's own Chinese translation lacks, shown in the file dialog's type column.
    EXPECT_EQ(QStringLiteral("文件夹"), QCoreApplication::translate("QAbstractFileIconProvider", "Folder"));
    EXPECT_EQ(QStringLiteral("驱动器"), QCoreApplication::translate("QAbstractFileIconProvider", "Drive"));
    // A context nobody translates must fall through unchanged, so the added words may not match on
    // the source text alone.
    EXPECT_EQ(QStringLiteral("OK"), QCoreApplication::translate("NoSuchContext", "OK"));
}

ui::FileDialogRequest settingsFileRequest(bool confirm)
{
    // The fields are description, pattern, default extension and the overwrite flag. String 21098
    // is the extension with its dot, so putting \"*\" before it gives the pattern *.fcb.
    return {loadString(21099), "*" + loadString(21098), loadString(21098), confirm};
}

TEST_F(QtSeamsTest, FileDialogSetUp)
{
    for (const auto kind : {ui::FileDialogKind::Save, ui::FileDialogKind::Open}) {
        for (const bool confirm : {true, false}) {
            QFileDialog dialog;
            ui::configureFileDialog(dialog, settingsFileRequest(confirm), kind);
            const bool save = kind == ui::FileDialogKind::Save;
            // The description already contains the pattern, so it is used as it stands.
            // FileDialogFilterWithoutPatternInItsDescription covers the other case, where the
            // pattern is appended in brackets.
            EXPECT_EQ(QStringList{QStringLiteral("FTP客户端设定文件(*.fcb)")}, dialog.nameFilters());
            EXPECT_EQ(QStringLiteral("fcb"), dialog.defaultSuffix());
            EXPECT_EQ(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen, dialog.acceptMode());
            EXPECT_EQ(QFileDialog::AnyFile, dialog.fileMode()) << "a missing file may be named";
            // The overwrite question stays on in just one of the four combinations, a save dialog
            // with confirm set. An open dialog has the option set whatever the request says.
            EXPECT_EQ(!(save && confirm), dialog.testOption(QFileDialog::DontConfirmOverwrite));
            EXPECT_TRUE(dialog.isSizeGripEnabled());
        }
    }
}

TEST_F(QtSeamsTest, FileDialogFilterWithoutPatternInItsDescription)
{
    QFileDialog dialog;
    ui::configureFileDialog(dialog, {"Settings", "*.fcb", ".fcb", false}, ui::FileDialogKind::Open);
    EXPECT_EQ(QStringList{QStringLiteral("Settings (*.fcb)")}, dialog.nameFilters());
}

TEST_F(QtSeamsTest, SaveDialogAddsTheDefaultExtensionAndKeepsTheCurrentDirectory)
{
    const ScratchDir scratch;
    const std::filesystem::path& dir = scratch.root();
    // Taken before the dialog moves to the scratch directory. Relative paths elsewhere in the
    // process depend on the current directory, so browsing must not change it.
    const QString before = QDir::currentPath();
    onNextModal<QFileDialog>([&dir](QFileDialog& dialog) {
        dialog.setDirectory(QString::fromStdU16String(dir.u16string()));
        dialog.selectFile(QStringLiteral("单元1"));
        // accept() is protected in QFileDialog, so it is called by name through the meta-object,
        // which still reaches the override. The name was given without an extension, so the .fcb
        // in the result comes from the default suffix.
        QMetaObject::invokeMethod(&dialog, "accept");
    });
    ui::QtFileDialogs dialogs;
    const std::optional<std::filesystem::path> path =
        dialogs.saveFileName(nullptr, settingsFileRequest(true));
    ASSERT_TRUE(path);
    EXPECT_EQ(dir / "单元1.fcb", *path);
    EXPECT_EQ(before, QDir::currentPath());
}

// What the user reads on a shown widget: its buttons' and labels' texts.
QStringList visibleTexts(const QWidget& window)
{
    // isVisible() is true only while the window itself is on screen, so call this from inside the
    // modal callback. Button texts come first, then label texts. Empty ones, such as those of
    // icon-only buttons, are left out.
    QStringList texts;
    for (const QAbstractButton* b : window.findChildren<QAbstractButton*>())
        if (b->isVisible() && !b->text().isEmpty()) texts << b->text();
    for (const QLabel* l : window.findChildren<QLabel*>())
        if (l->isVisible() && !l->text().isEmpty()) texts << l->text();
    return texts;
}

bool hasLatinWord(const QString& text)
{
    // Two letters in a row make a word. A single mnemonic letter, as in 保存(&S), does not count.
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    return word.match(text).hasMatch();
}

TEST_F(QtSeamsTest, SaveDialogAndItsOverwriteQuestionAreChinese)
{
    const ScratchDir scratch;
    const std::filesystem::path existing = scratch.root() / "旧设定.fcb";
    // The temporary stream is closed at the end of this statement, so the file is on disk before
    // the dialog looks for it.
    std::ofstream(existing) << "x";
    QStringList dialogTexts;
    QStringList questionTexts;
    onNextModal<QFileDialog>([&](QFileDialog& dialog) {
        EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog)) << "Qt's own dialog, translated";
        dialogTexts = visibleTexts(dialog);
        dialog.setDirectory(QString::fromStdU16String(scratch.root().u16string()));
        dialog.selectFile(QStringLiteral("旧设定.fcb"));
        // Set up just before accept(), because the overwrite question runs its own loop inside
        // that call. Set up any earlier, the timer could fire while the file dialog was still the
        // active modal widget.
        onNextModal<QMessageBox>([&](QMessageBox& box) {
            questionTexts = visibleTexts(box);
            box.button(QMessageBox::No)->click();
        });
        QMetaObject::invokeMethod(&dialog, "accept");
        // Answering No returns to the file dialog and leaves it open, so it has to be rejected
        // here for saveFileName() to return.
        if (dialog.isVisible()) dialog.reject();
    });
    ui::QtFileDialogs dialogs;
    EXPECT_FALSE(dialogs.saveFileName(nullptr, settingsFileRequest(true))) << "No keeps the old file";
    ASSERT_FALSE(dialogTexts.isEmpty());
    ASSERT_FALSE(questionTexts.isEmpty());
    // The loop takes each text by value because remove() changes it. The file name is cut out
    // first, since its fcb would count as a Latin word.
    for (QString text : dialogTexts + questionTexts)
        EXPECT_FALSE(hasLatinWord(text.remove(QStringLiteral("旧设定.fcb")))) << text.toStdString();
    EXPECT_TRUE(dialogTexts.contains(QStringLiteral("保存(&S)")) ||
                dialogTexts.contains(QStringLiteral("保存")))
        << dialogTexts.join(QLatin1Char('|')).toStdString();
}

TEST_F(QtSeamsTest, CancelledFileDialogGivesNothing)
{
    onNextModal<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
    ui::QtFileDialogs dialogs;
    EXPECT_EQ(std::nullopt, dialogs.openFileName(nullptr, settingsFileRequest(false)));
}

TEST_F(QtSeamsTest, ModalRunnerReturnsTheDialogResult)
{
    for (const int want : {int(QDialog::Accepted), int(QDialog::Rejected)}) {
        QDialog dialog;
        // Passing the dialog as the timer's context drops the call if the dialog is destroyed
        // first, so the captured reference cannot dangle.
        QTimer::singleShot(0, &dialog, [&dialog, want] { dialog.done(want); });
        ui::QtModalRunner runner;
        EXPECT_EQ(want, runner.run(dialog));
    }
}

} // namespace
} // namespace wexftp::test
