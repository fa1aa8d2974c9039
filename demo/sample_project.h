// The built-in sample project: four units with varied FTP client settings,
// records in the host's device codes (0x30 and 0x24 for types 19 and 4).
#pragma once

#include "demo/project.h"

#include <cstdint>

namespace wexftp::demo {

// Every server of the sample is on this machine (127.0.0.2 or localhost, at
// this port: the address rule refuses 127.0.0.1) or has a name of the reserved ".invalid" domain, so that
// nothing the demo does reaches another machine. wexftp-demo --ftp-server serves them.
inline constexpr std::uint16_t kSamplePort = 2121;

FtpClientUnitMap sampleUnits();
FtpClientUnitNames sampleUnitNames();
Project sampleProject();

} // namespace wexftp::demo
