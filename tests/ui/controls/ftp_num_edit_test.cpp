// The digits-only edit as the user meets it: typing, the clipboard, input
// methods and programs setting its text.
#include "support/keyboard.h"
#include "support/widget_test.h"
#include "ui/controls/ftp_num_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QSignalSpy>
#include <QTest>

namespace wexftp::ui {
namespace {

// Drives the edit the way a user does: keys, Ctrl+V and input method events are sent to a shown
// window, and the edit does its own filtering. The tests compare the resulting text with the
// textAccepted signals caught by the spy, so they see both what was kept and what was announced.
class FtpNumEditTest : public test::WidgetTest {
protected:
    void SetUp() override
    {
        // An assertion that fails here ends the set-up, and gtest then skips the test body, so no
        // keys are sent to a window that never appeared.
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        edit.setFocus();
    }
    // Delivers finished text as an input method does, without key presses. sendEvent is
    // synchronous, so the result can be checked on return.
    void commit(const QString& text)
    {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(&edit, &event);
    }

    // Declaration order matters: the spy is destroyed first, then the edit, then the window. The
    // edit has left its parent by the time the window deletes its children.
    QWidget window;
    CFtpNumEdit edit{&window};
    QSignalSpy accepted{&edit, &CFtpNumEdit::textAccepted};
};

TEST_F(FtpNumEditTest, TypingKeepsOnlyDigits)
{
    test::typeText(&edit, "1a2-3 4.5+");
    EXPECT_EQ(QStringLiteral("12345"), edit.text());
    EXPECT_EQ("12345", edit.bytes());
    EXPECT_EQ(5, accepted.count()) << "one accepted change per digit";
    // The first character is a full-width six, which Unicode counts as a decimal digit, so a
    // filter built on QChar::isDigit would let it in.
    test::typeText(&edit, QStringLiteral("６七"));
    EXPECT_EQ(QStringLiteral("12345"), edit.text()) << "full-width digits are not digits";
}

TEST_F(FtpNumEditTest, BackspaceAndEmptying)
{
    test::typeText(&edit, "42");
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(QStringLiteral("4"), edit.text());
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(QString(), edit.text());
    // Two digits typed and two deletions make four signals.
    ASSERT_EQ(4, accepted.count());
    EXPECT_EQ(QString(), accepted.last().at(0).toString()) << "an empty field is accepted";
}

TEST_F(FtpNumEditTest, ClipboardShortcutsWork)
{
    QClipboard* clipboard = QApplication::clipboard();
    test::typeText(&edit, "8080");
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QStringLiteral("8080"), clipboard->text());
    QTest::keyClick(&edit, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QString(), edit.text());
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(QStringLiteral("80808080"), edit.text());
}

TEST_F(FtpNumEditTest, APasteWithAnyOtherCharacterIsUndoneAsAWholeAndNotPassedOn)
{
    QClipboard* clipboard = QApplication::clipboard();
    for (const QString& bad : {QStringLiteral("12a"), QStringLiteral(" 7"), QStringLiteral("-1"),
                               QStringLiteral("１２"), QStringLiteral("3\n4"), QStringLiteral("5中")}) {
        edit.clear();
        clipboard->setText(bad);
        // Emptied after clear() so that a count can come from the paste alone.
        accepted.clear();
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(QString(), edit.text()) << bad.toStdString();
        EXPECT_EQ(0, accepted.count()) << bad.toStdString();
    }
    test::typeText(&edit, "12");
    // The caret stands between 1 and 2, so the later paste of 34 gives 1342.
    edit.setCursorPosition(1);
    clipboard->setText("x9");
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(QStringLiteral("12"), edit.text());
    EXPECT_EQ(1, edit.cursorPosition()) << "the caret stays where it was";
    clipboard->setText("34");
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(QStringLiteral("1342"), edit.text());
}

TEST_F(FtpNumEditTest, ProgramsSettingTextAreJudgedToo)
{
    edit.setText("300");
    EXPECT_EQ(1, accepted.count());
    // The middle character is the letter O. The whole text is refused, so 300 stays and no second
    // signal comes.
    edit.setText("3O0");
    EXPECT_EQ(QStringLiteral("300"), edit.text());
    EXPECT_EQ(1, accepted.count());
    edit.setBytes("65535");
    EXPECT_EQ("65535", edit.lastAccepted());
}

TEST_F(FtpNumEditTest, InputMethodCommitsKeepTheirDigits)
{
    commit(QStringLiteral("１２３"));
    EXPECT_EQ(QString(), edit.text());
    commit(QStringLiteral("12"));
    EXPECT_EQ(QStringLiteral("12"), edit.text());
    // Unlike a paste, a commit loses just its other characters: 3 and 4 are added to 12. The
    // full-width commit left nothing, hence two signals in total.
    commit(QStringLiteral("3个4"));
    EXPECT_EQ(QStringLiteral("1234"), edit.text());
    EXPECT_EQ(2, accepted.count());
}

TEST_F(FtpNumEditTest, TheEditLimitHolds)
{
    edit.setMaxLength(3);
    // 1, 2 and 3 fill the field; 4 and 5 find no room.
    test::typeText(&edit, "12345");
    EXPECT_EQ(QStringLiteral("123"), edit.text());
}

} // namespace
} // namespace wexftp::ui
