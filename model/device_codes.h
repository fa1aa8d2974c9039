// Device type codes that differ between the host's copy of a record and the
// library's working copy: the host writes '0' (0x30) and '$' (0x24) where the
// library works with 19 and 4.
#pragma once

#include "WexFTPClient.h"

#include <cstdint>

namespace wexftp {

std::uint8_t hostToLibraryDeviceCode(std::uint8_t code);
std::uint8_t libraryToHostDeviceCode(std::uint8_t code);

// Both device type bytes (offsets 508 and 534) of one transfer entry.
void convertHostToLibrary(FtpFileTransSetting& e);
// Both device type bytes of all ten transfer entries.
void convertHostToLibrary(FtpClientUnitParam& rec);
void convertLibraryToHost(FtpClientUnitParam& rec);

} // namespace wexftp
