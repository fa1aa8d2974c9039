// Typing any text into a widget, one key press per character, also where no
// key of a Latin keyboard makes the character (QTest::keyClicks asserts then).
#pragma once

#include <QString>

class QWidget;

namespace wexftp::test {

void typeText(QWidget* widget, const QString& text);

} // namespace wexftp::test
