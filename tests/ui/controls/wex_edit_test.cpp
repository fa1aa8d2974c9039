// The byte-limited edit: whatever arrives, the text stays within its limit in
// GBK bytes, whole characters only, and the dialog hears of real changes only.
#include "support/keyboard.h"
#include "support/widget_test.h"
#include "text/code_page.h"
#include "ui/controls/wex_edit.h"
#include "ui/kit/qt_text.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <random>

namespace wexftp::ui {
namespace {

// Drives one edit, limited to 16 bytes of GBK, through typing, pasting, input method events and
// direct calls, then compares its text with its bytes. The fixture shows the window and focuses
// the edit, then its helpers deliver input the way Qt would. A signal spy counts the accepted
// changes, and this subclass counts refusals for lack of room through the over-limit hook. Most
// tests start from a text that nearly fills the field, so one more character decides the result; a
// GBK double-byte character takes two bytes, an ASCII one takes one.
class CountingWexEdit : public CWexEdit {
public:
    using CWexEdit::CWexEdit;
    int overLimit = 0;

protected:
    void onTextOverLimit() override { ++overLimit; }
};

class WexEditTest : public test::WidgetTest {
protected:
    void SetUp() override
    {
        // Sixteen bytes hold eight double-byte characters or sixteen ASCII ones; the expected
        // texts below rest on this. Tests about dropped characters raise the limit to 64 so that
        // room plays no part.
        edit.setByteLimit(16);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        edit.setFocus();
    }
    // replaceFrom counts from the caret, so a negative value reaches back over text already
    // entered. sendEvent delivers at once, and the result can be checked right after the call.
    void commit(const QString& text, int replaceFrom = 0, int replaceLength = 0)
    {
        QInputMethodEvent event;
        event.setCommitString(text, replaceFrom, replaceLength);
        QApplication::sendEvent(&edit, &event);
    }
    // The event carries no commit string, so it leaves a composition open until a later commit
    // replaces it.
    void preedit(const QString& text)
    {
        QInputMethodEvent event(text, {});
        QApplication::sendEvent(&edit, &event);
    }
    // Goes through the system clipboard and the Ctrl+V shortcut, so each call overwrites what the
    // clipboard held.
    void paste(const QString& text)
    {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    }
    std::size_t byteCount() const { return edit.bytes().size(); }

    // The edit is a child of the window and also a member. Members are destroyed in reverse order,
    // so the edit detaches itself before the window would delete its children; swapping the two
    // would break that.
    QWidget window;
    CountingWexEdit edit{&window};
    QSignalSpy accepted{&edit, &CWexEdit::textAccepted};
};

// Fifteen bytes are used and one is free: the double-byte character would make 17 and is refused
// whole, while "b" makes exactly 16.
TEST_F(WexEditTest, ADoubleByteCharacterNeedsTwoBytesOfRoom)
{
    edit.setText(QString(15, QLatin1Char('a')));
    // Setting the text has already emitted one signal; without this the counts below would include
    // it.
    accepted.clear();
    test::typeText(&edit, QStringLiteral("中"));
    EXPECT_EQ(QString(15, QLatin1Char('a')), edit.text());
    EXPECT_EQ(1, edit.overLimit);
    EXPECT_EQ(0, accepted.count()) << "nothing changed, so nothing is passed on";
    test::typeText(&edit, "b");
    EXPECT_EQ(16u, byteCount());
    EXPECT_EQ(1, accepted.count());
}

TEST_F(WexEditTest, APasteKeepsWhatFits)
{
    // Fourteen bytes leave room for two. "abc" loses its last letter; "x中" needs three, so the x
    // is kept and the character after it is not split.
    const QString a14(14, QLatin1Char('a'));
    struct Case {
        QString pasted, want;
    };
    const Case cases[] = {
        {"abc", a14 + "ab"},
        {QStringLiteral("中文"), a14 + QStringLiteral("中")},
        {QStringLiteral("x中"), a14 + "x"},
        {QStringLiteral("很长很长很长很长很长的文件夹名"), a14 + QStringLiteral("很")},
    };
    for (const Case& c : cases) {
        edit.setText(a14);
        paste(c.pasted);
        EXPECT_EQ(c.want, edit.text()) << c.pasted.toStdString();
        // Characters are counted here, not bytes: with one double-byte character kept the caret is
        // at 15 although the text has 16 bytes.
        EXPECT_EQ(c.want.size(), edit.cursorPosition()) << "caret after the kept part";
        EXPECT_EQ(edit.bytes(), edit.lastAccepted());
    }
}

TEST_F(WexEditTest, TypingInTheMiddleOfAFullField)
{
    // Seven double-byte characters and one letter make 15 bytes. The character typed at position 2
    // needs two and is refused without moving the caret; of "_z" the underscore takes the last
    // byte and the z no longer fits.
    edit.setText(QStringLiteral("文件夹名称文件a"));
    ASSERT_EQ(15u, byteCount());
    edit.setCursorPosition(2);
    test::typeText(&edit, QStringLiteral("数"));
    EXPECT_EQ(QStringLiteral("文件夹名称文件a"), edit.text());
    EXPECT_EQ(2, edit.cursorPosition());
    test::typeText(&edit, "_z");
    EXPECT_EQ(QStringLiteral("文件_夹名称文件a"), edit.text());
}

TEST_F(WexEditTest, TheSameTextAgainIsNotAChange)
{
    edit.setText(QStringLiteral("日志"));
    EXPECT_EQ(1, accepted.count());
    edit.setText(QStringLiteral("日志"));
    // The same text arriving as bytes is compared with what is there as well, so this route emits
    // no signal either.
    edit.setBytes(activeCodePage().fromUtf8("日志"));
    EXPECT_EQ(1, accepted.count());
    edit.setText(QStringLiteral("日志2"));
    EXPECT_EQ(2, accepted.count());
    EXPECT_EQ(QStringLiteral("日志2"), accepted.last().at(0).toString());
}

TEST_F(WexEditTest, InputMethodCommitsAreLimitedInBytes)
{
    preedit(QStringLiteral("yi"));
    EXPECT_EQ(QString(), edit.text()) << "text being composed is not part of the text";
    // Ten characters need 20 bytes, so the first eight are kept and the field is full for the next
    // commit.
    commit(QStringLiteral("一二三四五六七八九十"));
    EXPECT_EQ(QStringLiteral("一二三四五六七八"), edit.text());
    EXPECT_EQ(16u, byteCount());
    commit(QStringLiteral("终"));
    EXPECT_EQ(QStringLiteral("一二三四五六七八"), edit.text());
    // A commit that replaces characters before the caret (a reconversion).
    commit(QStringLiteral("壹贰"), -8, 2);
    // The caret stood at 8, so -8 points at the start, and two characters make way for two others.
    // The removed bytes count as free, otherwise a full field would refuse the replacement.
    EXPECT_EQ(QStringLiteral("壹贰三四五六七八"), edit.text());
}

TEST_F(WexEditTest, ReconversionOffersTheWholeText)
{
    edit.setText(QStringLiteral("传输源文件"));
    edit.setCursorPosition(2);
    EXPECT_EQ(QStringLiteral("传输源文件"), edit.inputMethodQuery(Qt::ImSurroundingText).toString());
    // With nothing selected, the query for the selection answers with the whole text; once there
    // is a selection, it answers with just that part.
    EXPECT_EQ(QStringLiteral("传输源文件"), edit.inputMethodQuery(Qt::ImCurrentSelection).toString());
    EXPECT_EQ(2, edit.inputMethodQuery(Qt::ImCursorPosition).toInt()) << "the caret is reported as it is";
    edit.setSelection(0, 2);
    EXPECT_EQ(QStringLiteral("传输"), edit.inputMethodQuery(Qt::ImCurrentSelection).toString());
}

TEST_F(WexEditTest, CharactersTheCodePageCannotHoldAreDropped)
{
    // Stored as bytes they would turn into "?", which in a file name is a wildcard.
    edit.setByteLimit(64);
    // The emoji is two UTF-16 units and both must go; the Korean syllable is one. The caret ends
    // behind the three letters that remain, not where the longer pasted text would have put it.
    paste(QStringLiteral("a😀b한c"));
    EXPECT_EQ(QStringLiteral("abc"), edit.text());
    EXPECT_EQ("abc", edit.bytes());
    EXPECT_EQ(3, edit.cursorPosition());
    paste(QString(QChar(0)) + "d");
    EXPECT_EQ(QStringLiteral("abcd"), edit.text()) << "no NUL inside a text field";
    // A paste of which nothing remains must not count as a change, so the signal count is taken
    // before it.
    const int before = accepted.count();
    paste(QStringLiteral("😀"));
    EXPECT_EQ(QStringLiteral("abcd"), edit.text());
    EXPECT_EQ(before, accepted.count());
}

TEST_F(WexEditTest, DroppedCharactersAreNamedInATipByTheField)
{
    edit.setByteLimit(64);
    QSignalSpy dropped{&edit, &CWexEdit::charactersDropped};
    paste(QStringLiteral("dir한"));
    EXPECT_EQ(QStringLiteral("dir"), edit.text());
    ASSERT_EQ(1, dropped.count());
    EXPECT_EQ(QStringLiteral("한"), dropped.at(0).at(0).toString());
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QStringLiteral("以下字符无法保存, 已经删除: 한"), QToolTip::text());
    // One call mixes a dropped and a kept character: the drop is reported and the x still arrives.
    test::typeText(&edit, QStringLiteral("😀x"));
    ASSERT_EQ(2, dropped.count());
    // Everything dropped since the field took the focus, not just the last.
    EXPECT_EQ(QStringLiteral("한😀"), dropped.at(1).at(0).toString());
    EXPECT_EQ(QStringLiteral("以下字符无法保存, 已经删除: 한😀"), QToolTip::text());
    EXPECT_EQ(QStringLiteral("dirx"), edit.text());
    // What the code page holds passes without a word.
    test::typeText(&edit, QStringLiteral("中"));
    EXPECT_EQ(2, dropped.count());
    // Stored bytes the code page cannot show are kept, not dropped.
    edit.setBytes("lo\xffg");
    EXPECT_EQ(2, dropped.count());
    EXPECT_EQ("lo\xffg", edit.bytes());
}

TEST_F(WexEditTest, CharactersDroppedOneKeyAtATimeAreAllNamedUntilTheFocusLeaves)
{
    edit.setByteLimit(64);
    // Focus moves between widgets take effect in an active window, and this test depends on the
    // field really losing its focus.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // A local child of the window: it is destroyed at the end of the test, before the fixture's
    // window, and so is not deleted twice.
    QLineEdit other{&window};
    other.show();
    edit.setFocus();
    QSignalSpy dropped{&edit, &CWexEdit::charactersDropped};
    for (const QString& key :
         {QStringLiteral("한"), QStringLiteral("a"), QStringLiteral("국"), QStringLiteral("한")})
        test::typeText(&edit, key);
    EXPECT_EQ(QStringLiteral("a"), edit.text());
    // Three of the four keys are dropped and each sends a signal, but the repeated syllable is
    // named once in the list.
    ASSERT_EQ(3, dropped.count());
    EXPECT_EQ(QStringLiteral("한국"), dropped.last().at(0).toString());
    EXPECT_EQ(QStringLiteral("以下字符无法保存, 已经删除: 한국"), QToolTip::text());
    // Leaving the field empties the list of dropped characters, so the next signal names the emoji
    // alone.
    other.setFocus();
    edit.setFocus();
    test::typeText(&edit, QStringLiteral("😀"));
    EXPECT_EQ(QStringLiteral("😀"), dropped.last().at(0).toString());
}

TEST_F(WexEditTest, AProgramsTextIsLimitedToo)
{
    edit.setText(QString(20, QLatin1Char('x')));
    EXPECT_EQ(QString(16, QLatin1Char('x')), edit.text());
    edit.setText(QStringLiteral("一二三四五六七八九十"));
    EXPECT_EQ(QStringLiteral("一二三四五六七八"), edit.text());
}

TEST_F(WexEditTest, ShrinkingTheLimitCutsTheTextBetweenCharacters)
{
    edit.setText(QStringLiteral("中文中文中文"));
    // Five bytes hold two characters and half of a third; the cut falls back to four bytes. The
    // last accepted bytes follow the cut too.
    edit.setByteLimit(5);
    EXPECT_EQ(QStringLiteral("中文"), edit.text());
    EXPECT_EQ(edit.bytes(), edit.lastAccepted());
    edit.setByteLimit(16);
    edit.setText(QStringLiteral("a中文中文中文"));
    edit.setMaxLength(4); // the same limit by the edit's own name
    EXPECT_EQ(4, edit.byteLimit());
    EXPECT_EQ(QStringLiteral("a中"), edit.text());
}

TEST_F(WexEditTest, AnyInputKeepsTheLimitAndTheTextInTheCodePage)
{
    // Random typing, pasting, input method commits and programs, all mixed.
    const QString pool = QStringLiteral("ab/\\*?.~ 中文字符传输源文件\r\n\t\x01😀한ä¼€");
    // The seed is fixed, so a failure at a given limit and step can be reproduced with the same
    // standard library.
    std::mt19937 rng(20240506);
    auto randomText = [&] {
        QString s;
        const int n = std::uniform_int_distribution<int>(0, 40)(rng);
        // Single UTF-16 units are picked, so the halves of the emoji can also turn up alone or in
        // the wrong order.
        for (int i = 0; i < n; ++i)
            s += pool[std::uniform_int_distribution<int>(0, int(pool.size()) - 1)(rng)];
        return s;
    };
    // Limit 0 keeps the field empty, and limit 1 has room for an ASCII character but for no
    // double-byte one.
    for (int limit : {0, 1, 2, 16, 248}) {
        edit.setByteLimit(limit);
        edit.clear();
        for (int step = 0; step < 300; ++step) {
            edit.setCursorPosition(std::uniform_int_distribution<int>(0, int(edit.text().size()))(rng));
            switch (std::uniform_int_distribution<int>(0, 5)(rng)) {
            case 0:
                paste(randomText());
                break;
            case 1:
                commit(randomText());
                break;
            case 2:
                test::typeText(&edit, randomText());
                break;
            case 3:
                QTest::keyClick(&edit, Qt::Key_Backspace);
                break;
            case 4:
                edit.insert(randomText());
                break;
            default:
                // Selects the first half of the text, so the paste replaces text and the bytes it
                // frees count towards the limit.
                edit.setSelection(0, int(edit.text().size()) / 2), paste(randomText());
                break;
            }
            const std::string bytes = edit.bytes();
            ASSERT_LE(bytes.size(), static_cast<std::size_t>(limit)) << "limit " << limit << " step " << step;
            // Decoding the bytes must give back the text, which fails as soon as one character
            // without a code in the code page gets in.
            ASSERT_EQ(edit.text(), toQString(bytes)) << "every character has its bytes";
            ASSERT_EQ(std::string::npos, bytes.find('\0'));
            ASSERT_EQ(bytes, edit.lastAccepted());
        }
    }
}

TEST_F(WexEditTest, BytesTheCodePageCannotShowSurviveUntilTheTextChanges)
{
    // 0xFF is no GBK character: the edit shows a stand-in for it.
    const std::string stored = "log\xff/";
    edit.setBytes(stored);
    EXPECT_EQ(edit.bytes(), stored);
    test::typeText(&edit, "a");
    // After an edit the bytes are made anew from the visible text, so the original 0xFF is not
    // carried over. Backspace brings back the text the stored bytes were shown as, and those bytes
    // return with it.
    EXPECT_NE(edit.bytes(), stored + "a") << "typed text is what the user sees";
    EXPECT_EQ(edit.bytes(), toCodePage(edit.text()));
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.bytes(), stored) << "the text is again the one the bytes were shown as";
}

} // namespace
} // namespace wexftp::ui
