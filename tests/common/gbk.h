// Texts in the active code page from UTF-8 literals: expected texts are written
// in UTF-8 and compared as records, rules and grids hold them.
#pragma once

#include "text/code_page.h"

#include <string>
#include <string_view>

namespace wexftp::test {

inline std::string gbk(std::string_view utf8) { return activeCodePage().fromUtf8(utf8); }

} // namespace wexftp::test
