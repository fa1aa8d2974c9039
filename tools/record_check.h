// The rules of the settings window run over a stored record: every finding of
// every server and configured entry, with the window's own message texts.
#pragma once

#include "WexFTPClient.h"

#include <string>
#include <vector>

namespace wexftp::tools {

struct Finding {
    std::string where; // "server 1: address", "file transfer 3", ... (ASCII)
    std::string text;  // the message, in the active code page
};

std::vector<Finding> checkRecord(const FtpClientUnitParam& rec);

} // namespace wexftp::tools
