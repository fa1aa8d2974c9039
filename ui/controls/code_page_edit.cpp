/*
 * Passes each change of the text to the derived class's judgeChange(), which lets it through with
 * acceptChange() or puts another text back with repairText(). The repairing_ flag keeps a repair
 * from being judged in turn, and lastAccepted_ with acceptedCursor_ is the state a refused change
 * can go back to.
 */
#include "ui/controls/code_page_edit.h"

#include "ui/kit/qt_text.h"

#include <algorithm>

namespace wexftp::ui {

CodePageEdit::CodePageEdit(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!repairing_) judgeChange(text);
    });
    connect(this, &QLineEdit::cursorPositionChanged, this, [this](int, int now) {
        // Moves made while the text differs from the accepted one are ignored, or they would
        // overwrite the caret position a repair needs.
        if (!repairing_ && toCodePage(text()) == lastAccepted_) acceptedCursor_ = now;
    });
}

CodePageEdit::~CodePageEdit() = default;

std::string CodePageEdit::bytes() const
{
    if (hasSetBytes_ && text() == setText_) return setBytes_;
    return toCodePage(text());
}

void CodePageEdit::setBytes(std::string_view bytes)
{
    setText(toQString(bytes));
    // A control that cut or repaired the text shows other bytes than given.
    hasSetBytes_ = toCodePage(text()) == toCodePage(toQString(bytes));
    setBytes_ = bytes;
    setText_ = text();
}

void CodePageEdit::repairText(const QString& text, int cursor)
{
    repairing_ = true;
    setText(text);
    setCursorPosition(std::clamp(cursor, 0, static_cast<int>(text.size())));
    repairing_ = false;
    acceptedCursor_ = cursorPosition();
}

void CodePageEdit::acceptChange(std::string bytes)
{
    lastAccepted_ = std::move(bytes);
    acceptedCursor_ = cursorPosition();
    emit textAccepted(text());
}

} // namespace wexftp::ui
