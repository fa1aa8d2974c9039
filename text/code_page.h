// The multibyte code page of every text in records, files, rules and letters.
// Answers lead/trail-byte questions, walks characters and converts to and from
// UTF-8 for the widgets and tools.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace wexftp {

class CodePage {
public:
    // name: an iconv encoding name. Only double-byte code pages whose lead
    // bytes are 0x81..0xFE (GBK/936 and its kin) are modelled.
    explicit CodePage(std::string name = "GBK");

    const std::string& name() const { return name_; }

    bool isLeadByte(unsigned char b) const;
    bool isTrailByte(unsigned char b) const;

    // Bytes of the character that starts at pos: 2 for a lead byte that has a
    // following byte, else 1; 0 at or past the end.
    std::size_t charLength(std::string_view text, std::size_t pos) const;
    // Number of characters in text.
    std::size_t charCount(std::string_view text) const;
    // True when no character of text is double-byte (characters == bytes).
    bool isHalfWidth(std::string_view text) const;

    // Conversions. Characters without a counterpart become '?'.
    std::string toUtf8(std::string_view text) const;
    std::string fromUtf8(std::string_view utf8) const;
    std::u16string toUtf16(std::string_view text) const;
    std::string fromUtf16(std::u16string_view utf16) const;

private:
    std::string name_;
};

// The code page in force for the whole library (GBK unless changed).
const CodePage& activeCodePage();
void setActiveCodePage(const std::string& name);
// Changes with every setActiveCodePage, so caches of converted texts can tell
// cheaply that they are stale.
unsigned activeCodePageGeneration();

} // namespace wexftp
