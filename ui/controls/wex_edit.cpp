/*
 * Holds an edit's text to a limit counted in code-page bytes. judgeChange() accepts a change that
 * fits; a longer one is cut by repairOverLimit() against the last accepted text and put back.
 */
#include "ui/controls/wex_edit.h"

#include "text/code_page.h"
#include "ui/controls/byte_limit_repair.h"
#include "ui/kit/fixes/code_page_input.h"
#include "ui/kit/qt_text.h"

#include <QVariant>
#include <algorithm>

namespace wexftp::ui {

CWexEdit::CWexEdit(QWidget* parent) : CodePageEdit(parent)
{
    // The characters the code page cannot hold never reach the text.
    connect(&keepToCodePage(*this), &CodePageInput::charactersDropped, this, &CWexEdit::charactersDropped);
}

void CWexEdit::judgeChange(const QString& text)
{
    const int cursor = cursorPosition();
    std::string bytes = toCodePage(text);
    if (bytes == lastAccepted()) return;
    if (bytes.size() <= static_cast<std::size_t>(byteLimit())) {
        acceptChange(std::move(bytes));
        return;
    }

    onTextOverLimit();
    // The cursor counts UTF-16 units but the repair counts bytes: behind two double-byte
    // characters, cursor 2 becomes caret 4. The result is converted back the same way below.
    const std::size_t caret = toCodePage(text.left(cursor)).size();
    const RepairedText repaired = repairOverLimit(activeCodePage(), lastAccepted(), bytes, caret,
                                                  static_cast<std::size_t>(byteLimit()));
    const QString shown = toQString(repaired.text);
    repairText(shown,
               static_cast<int>(toQString(std::string_view(repaired.text).substr(0, repaired.caret)).size()));
    // repairText() tells the dialog nothing, so input that was partly kept is accepted here; a
    // fall back to the old text stays silent.
    if (repaired.text != lastAccepted()) acceptChange(repaired.text);
}

QVariant CWexEdit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // A reconversion request gets the whole text as the string to reconvert.
    switch (query) {
    case Qt::ImSurroundingText:
        return text();
    case Qt::ImCurrentSelection:
        return hasSelectedText() ? selectedText() : text();
    default:
        break;
    }
    return CodePageEdit::inputMethodQuery(query);
}

} // namespace wexftp::ui
