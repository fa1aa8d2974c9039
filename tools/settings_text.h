// Every setting of a record as readable text: the detail texts of the settings
// window (passwords masked), plus the settings those texts leave out.
#pragma once

#include "WexFTPClient.h"
#include "text/clock.h"

#include <string>

namespace wexftp::tools {

// UTF-8, lines ended by "\n". Device texts need the host and stay empty.
std::string settingsText(const FtpClientUnitParam& rec, const Clock& clock);

} // namespace wexftp::tools
