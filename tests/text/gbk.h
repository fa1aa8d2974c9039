// Expected texts are written in UTF-8 here and compared in the code page.
#pragma once

#include "text/code_page.h"

#include <string>
#include <string_view>

namespace wexftp {

inline std::string gbk(std::string_view utf8) { return activeCodePage().fromUtf8(utf8); }

} // namespace wexftp
