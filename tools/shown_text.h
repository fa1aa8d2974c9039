// Texts from a settings file or a server as the tool prints them: control
// bytes as \xNN, so that they cannot act on the terminal.
#pragma once

#include <string>
#include <string_view>

namespace wexftp::tools {

std::string shownReply(std::string_view reply);
// A code-page text of the record, converted to UTF-8 and then shown as a reply.
std::string shownText(std::string_view codePageText);

} // namespace wexftp::tools
