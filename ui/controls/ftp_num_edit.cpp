#include "ui/controls/ftp_num_edit.h"

#include "ui/kit/qt_text.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <algorithm>

namespace wexftp::ui {

namespace {

bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

} // namespace

bool isDigitsOnly(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

CFtpNumEdit::CFtpNumEdit(QWidget* parent) : CodePageEdit(parent) {}

void CFtpNumEdit::judgeChange(const QString& text)
{
    std::string bytes = toCodePage(text);
    if (isDigitsOnly(bytes))
        acceptChange(std::move(bytes));
    else
        repairText(toQString(lastAccepted()), acceptedCursor());
}

void CFtpNumEdit::keyPressEvent(QKeyEvent* event)
{
    // Printable characters other than digits never reach the text; control
    // characters (backspace), keys without text and shortcuts (Ctrl+C, Ctrl+V,
    // Ctrl+X copy, paste and cut) do.
    const Qt::KeyboardModifiers shortcut = Qt::ControlModifier | Qt::MetaModifier;
    const QString text = event->modifiers() & shortcut ? QString() : event->text();
    const bool printable = std::any_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
    if (printable && !std::all_of(text.begin(), text.end(), isAsciiDigit)) {
        event->accept();
        return;
    }
    CodePageEdit::keyPressEvent(event);
}

void CFtpNumEdit::inputMethodEvent(QInputMethodEvent* event)
{
    // Committed text arrives as typed characters would: the digits stay.
    const QString commit = event->commitString();
    QString digits;
    std::copy_if(commit.begin(), commit.end(), std::back_inserter(digits), isAsciiDigit);
    if (digits == commit) {
        CodePageEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(digits, event->replacementStart(), event->replacementLength());
    CodePageEdit::inputMethodEvent(&filtered);
    event->accept();
}

} // namespace wexftp::ui
