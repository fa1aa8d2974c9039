/*
 * Counts characters in double-byte text and converts it to and from Unicode under the page's
 * stored name. One page object serves the whole process, and setting a page overwrites it in
 * place, so references from activeCodePage() then see the new page.
 */
#include "text/code_page.h"

#include "text/code_page_conversion.h"

namespace wexftp {

namespace {

CodePage& activeStorage()
{
    static CodePage page;
    return page;
}

unsigned generation = 0;

} // namespace

CodePage::CodePage(std::string name) : name_(std::move(name)) {}

bool CodePage::isLeadByte(unsigned char b) const { return b >= 0x81 && b <= 0xFE; }

bool CodePage::isTrailByte(unsigned char b) const { return b >= 0x40 && b <= 0xFE && b != 0x7F; }

std::size_t CodePage::charLength(std::string_view text, std::size_t pos) const
{
    if (pos >= text.size()) return 0;
    // A lead byte that ends the text counts as one character, which keeps charCount's steps within
    // the text.
    if (isLeadByte(static_cast<unsigned char>(text[pos])) && pos + 1 < text.size()) return 2;
    return 1;
}

std::size_t CodePage::charCount(std::string_view text) const
{
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); i += charLength(text, i)) ++n;
    return n;
}

// Bytes B5 A5 31 make two characters in three bytes, so false; empty text gives true.
bool CodePage::isHalfWidth(std::string_view text) const { return charCount(text) == text.size(); }

std::string CodePage::toUtf8(std::string_view text) const { return codepage::toUtf8(text, name_); }

std::string CodePage::fromUtf8(std::string_view utf8) const { return codepage::fromUtf8(utf8, name_); }

std::u16string CodePage::toUtf16(std::string_view text) const { return codepage::toUtf16(text, name_); }

std::string CodePage::fromUtf16(std::u16string_view utf16) const { return codepage::fromUtf16(utf16, name_); }

const CodePage& activeCodePage() { return activeStorage(); }

void setActiveCodePage(const std::string& name)
{
    activeStorage() = CodePage(name);
    // Goes up even when the same name is set again.
    ++generation;
}

unsigned activeCodePageGeneration() { return generation; }

} // namespace wexftp
