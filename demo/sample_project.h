// The built-in sample project: four units with varied FTP client settings,
// records in the host's device codes (0x30 and 0x24 for types 19 and 4).
#pragma once

#include "demo/project.h"

namespace wexftp::demo {

FtpClientUnitMap sampleUnits();
FtpClientUnitNames sampleUnitNames();
Project sampleProject();

} // namespace wexftp::demo
