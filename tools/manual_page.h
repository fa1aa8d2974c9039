// The manual page of wexftp-settings, made from the texts its --help prints,
// so that the two never drift apart.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace wexftp::tools {

// One line of plain text as roff shows it: backslashes and minus signs
// escaped, a leading dot or quote kept from being read as a request.
std::string roffLine(std::string_view line);

void writeManualPage(std::ostream& out, std::string_view version);

} // namespace wexftp::tools
