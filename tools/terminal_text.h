// Text from a server or a record as the tool prints it: plain UTF-8 that
// cannot act on a terminal.
#pragma once

#include "text/code_page.h"

#include <string>
#include <string_view>

namespace wexftp::tools {

// codePageText converted to UTF-8 character by character; control characters
// (C0, DEL and C1, U+0080 to U+009F) and bytes that do not convert are shown as \xNN.
std::string terminalText(std::string_view codePageText, const CodePage& codePage = activeCodePage());

} // namespace wexftp::tools
