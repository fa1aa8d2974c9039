#include "ui/kit/fixes/single_line_edit.h"

#include <QLineEdit>
#include <algorithm>

namespace wexftp::ui {

namespace {

qsizetype firstLineBreak(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text.at(i) == u'\r' || text.at(i) == u'\n') return i;
    return -1;
}

} // namespace

void keepSingleLine(QLineEdit& edit)
{
    QObject::connect(&edit, &QLineEdit::textEdited, &edit, [&edit](const QString& text) {
        const qsizetype cut = firstLineBreak(text);
        if (cut < 0) return;
        // The text held no break before, so the break and what follows it up
        // to the cursor came with the paste; the text after the cursor stays.
        const qsizetype end = std::max<qsizetype>(edit.cursorPosition(), cut);
        edit.setText(text.left(cut) + text.mid(end));
        edit.setCursorPosition(static_cast<int>(cut));
        edit.setModified(true);
    });
}

} // namespace wexftp::ui
