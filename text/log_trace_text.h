// Detail text of one log/trace transfer entry, shown under the log/trace table.
#pragma once

#include "WexFTPClient.h"

#include <string>

namespace wexftp {

// Four lines ended by CR LF: server label, "~" + destination folder, delete
// after transfer, transfer control. Empty for an entry without a destination.
std::string logTraceDetailText(const FtpLogTraceSetting& e, const FtpServerBlock& servers);

} // namespace wexftp
