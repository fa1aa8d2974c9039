/*
 * Converts between code-page bytes and QString by way of UTF-16, using the code page active at the
 * time of the call; string-table texts come in as UTF-8 instead.
 */
#include "ui/kit/qt_text.h"

#include "text/code_page.h"
#include "text/string_table.h"

namespace wexftp::ui {

QString toQString(std::string_view codePageText)
{
    return QString::fromStdU16String(activeCodePage().toUtf16(codePageText));
}

std::string toCodePage(const QString& text)
{
    // Borrows the buffer of text, so the view must not outlive it.
    const std::u16string_view utf16(reinterpret_cast<const char16_t*>(text.utf16()),
                                    static_cast<std::size_t>(text.size()));
    return activeCodePage().fromUtf16(utf16);
}

QString toQStringLines(std::string_view codePageText)
{
    QString text = toQString(codePageText);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

QString loadQString(int id) { return QString::fromStdString(loadStringUtf8(id)); }

} // namespace wexftp::ui
