// A PLC project as the sample host holds it: the FTP-capable units with their
// records and, in the same order, their names.
#pragma once

#include "WexFTPClient.h"

namespace wexftp::demo {

struct Project {
    FtpClientUnitMap units;   // unit number -> record, in the host's device codes
    FtpClientUnitNames names; // GBK, name i belongs to the i-th unit
};

} // namespace wexftp::demo
