// Typing any text into a widget, one key press per character, also where no
// key of a Latin keyboard makes the character (QTest::keyClicks asserts then).
#pragma once

#include <QString>
#include <Qt>

class QComboBox;
class QLineEdit;
class QWidget;

namespace wexftp::test {

void typeText(QWidget* widget, const QString& text);

// Keys and text go where the user's keyboard goes: the focused widget. Text
// goes one character at a time, each to whatever has the focus by then (the
// first character typed into a grid opens its editor).
void keyToFocus(Qt::Key key, Qt::KeyboardModifiers mods = {});
void typeToFocus(const QString& text);

// Replaces the text of edit as a user does: focus, select all, Backspace, then
// the text key by key.
void retype(QLineEdit& edit, const QString& text);
// Chooses item index of combo with the arrow keys, as a user does.
void choose(QComboBox& combo, int index);

} // namespace wexftp::test
