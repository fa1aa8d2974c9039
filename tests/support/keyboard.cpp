#include "support/keyboard.h"

#include <QTest>

namespace wexftp::test {

void typeText(QWidget* widget, const QString& text)
{
    for (int i = 0; i < text.size();) {
        const int len = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString ch = text.mid(i, len);
        const char16_t c = ch[0].unicode();
        if (len == 1 && c >= 0x20 && c < 0x7F)
            QTest::keyClick(widget, static_cast<char>(c));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, ch, Qt::NoModifier);
        i += len;
    }
}

} // namespace wexftp::test
