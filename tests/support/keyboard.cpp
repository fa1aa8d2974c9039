/*
 * Turns text, single keys and list choices into synthetic QTest key events. Text is first cut into
 * characters, and each is sent either as a plain ASCII key or as an event carrying the character
 * itself. Text goes to a given widget, or to the focused one, looked up again for each character.
 */
#include "support/keyboard.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace wexftp::test {

namespace {

// Calls type(character) for each character of the text, a surrogate pair as one.
template <typename Type> void eachCharacter(const QString& text, Type type)
{
    for (int i = 0; i < text.size();) {
        // A high surrogate at the very end counts as one unit. For "a" and an emoji the lengths
        // are 1 and 2, so i goes 0, 1, 3.
        const int len = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        type(text.mid(i, len));
        i += len;
    }
}

void typeCharacter(QWidget* widget, const QString& ch)
{
    const char16_t c = ch[0].unicode();
    // Printable ASCII only, 0x20 to 0x7E; é (0xE9) takes the other branch.
    if (ch.size() == 1 && c >= 0x20 && c < 0x7F)
        QTest::keyClick(widget, static_cast<char>(c));
    else
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, ch, Qt::NoModifier);
}

} // namespace

void typeText(QWidget* widget, const QString& text)
{
    eachCharacter(text, [widget](const QString& ch) { typeCharacter(widget, ch); });
}

void keyToFocus(Qt::Key key, Qt::KeyboardModifiers mods)
{
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr) << "nothing has the keyboard focus";
    QTest::keyClick(target, key, mods);
}

void typeToFocus(const QString& text)
{
    eachCharacter(text, [](const QString& ch) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr) << "nothing has the keyboard focus";
        typeCharacter(target, ch);
    });
}

void retype(QLineEdit& edit, const QString& text)
{
    edit.setFocus();
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_Backspace);
    typeText(&edit, text);
}

void choose(QComboBox& combo, int index)
{
    // index must be reachable with the arrow keys, since each loop ends only there.
    combo.setFocus();
    while (combo.currentIndex() < index) QTest::keyClick(&combo, Qt::Key_Down);
    while (combo.currentIndex() > index) QTest::keyClick(&combo, Qt::Key_Up);
}

} // namespace wexftp::test
