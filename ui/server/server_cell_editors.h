// Cell editors of the server grid: the columns that take no input method, and
// the password editor that shows "*" for every character it holds.
#pragma once

class QLineEdit;
class QObject;
class QStyle;
class QWidget;

namespace wexftp::ui {

// A style whose password character is "*", shown at once, for the password
// editors; owner deletes it (after the editors that use it).
QStyle* makeAsteriskPasswordStyle(QObject* owner);

// No input method for widget (grid or editor): typed keys arrive as they are,
// never as composed text, and no candidate window learns what is typed.
void takeInputMethodAway(QWidget& widget);
// Gives widget back the input method state it had (enabled or not).
void giveInputMethodBack(QWidget& widget, bool enabled);

// Turns a fresh cell editor into the password editor: masked with style,
// without input method, copying out disabled.
void makePasswordEditor(QLineEdit& editor, QStyle& style);

} // namespace wexftp::ui
