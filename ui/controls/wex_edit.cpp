#include "ui/controls/wex_edit.h"

#include "res/ids.h"
#include "text/code_page.h"
#include "ui/controls/byte_limit_repair.h"
#include "ui/kit/qt_text.h"

#include <QToolTip>
#include <QVariant>
#include <algorithm>

namespace wexftp::ui {

QString codePageCharactersOnly(const QString& text, int cursor, int& removedBeforeCursor, QString* dropped)
{
    removedBeforeCursor = 0;
    if (!text.contains(QChar(0)) && toQString(toCodePage(text)) == text) return text;
    // Slow path, one character at a time: only for text that holds something
    // the code page cannot express.
    QString kept;
    kept.reserve(text.size());
    for (int i = 0; i < text.size();) {
        const int len =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
        const QString ch = text.mid(i, len);
        const bool fits = ch != QChar(0) && toQString(toCodePage(ch)) == ch;
        if (fits)
            kept += ch;
        else if (i < cursor)
            removedBeforeCursor += len;
        if (!fits && dropped != nullptr && ch != QChar(0)) *dropped += ch;
        i += len;
    }
    return kept;
}

CWexEdit::CWexEdit(QWidget* parent) : CodePageEdit(parent) {}

QString droppedCharactersNotice(const QString& dropped)
{
    QString notice = loadQString(sid::kDroppedCharacters);
    return notice.replace(QStringLiteral("%s"), dropped);
}

void CWexEdit::onCharactersDropped(const QString& dropped)
{
    // A tip by the field, as for a balloon: the text stays usable, no box to close.
    QToolTip::showText(mapToGlobal(QPoint(0, height())), droppedCharactersNotice(dropped), this, QRect(),
                       kDroppedNoticeMs);
    emit charactersDropped(dropped);
}

void CWexEdit::judgeChange(const QString& typed)
{
    int removed = 0;
    QString dropped;
    const QString text = codePageCharactersOnly(typed, cursorPosition(), removed, &dropped);
    const int cursor = cursorPosition() - removed;
    if (!dropped.isEmpty()) onCharactersDropped(dropped);
    std::string bytes = toCodePage(text);
    if (bytes == lastAccepted()) {
        if (text != typed) repairText(text, cursor);
        return;
    }
    if (bytes.size() <= static_cast<std::size_t>(byteLimit())) {
        if (text != typed) repairText(text, cursor);
        acceptChange(std::move(bytes));
        return;
    }

    onTextOverLimit();
    const std::size_t caret = toCodePage(text.left(cursor)).size();
    const RepairedText repaired = repairOverLimit(activeCodePage(), lastAccepted(), bytes, caret,
                                                  static_cast<std::size_t>(byteLimit()));
    const QString shown = toQString(repaired.text);
    repairText(shown,
               static_cast<int>(toQString(std::string_view(repaired.text).substr(0, repaired.caret)).size()));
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
