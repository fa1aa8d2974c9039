// The system's conversions between a named code page and Unicode: one
// implementation per platform (iconv; the Win32 code page functions).
#pragma once

#include <string>
#include <string_view>

namespace wexftp::codepage {

// Characters without a counterpart, and bytes that form none, become '?': one
// for each byte of the code page, UTF-8 character or UTF-16 unit skipped. An
// unknown code page name gives an empty text.
std::string toUtf8(std::string_view text, const std::string& name);
std::string fromUtf8(std::string_view utf8, const std::string& name);
std::u16string toUtf16(std::string_view text, const std::string& name);
std::string fromUtf16(std::u16string_view utf16, const std::string& name);

} // namespace wexftp::codepage
