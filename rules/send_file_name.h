// The send file name of a device transfer as the unit will write it: the
// name, "000" in place of the reference device's value, and "_" with the
// local date and time parts chosen by the file name options.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "WexFTPClient.h"
#include "text/clock.h"

namespace wexftp::rules {

// options: the FTP_NAME_* bits. The time parts are empty when the clock has no
// local time.
std::string sendFileNameText(std::string_view name, std::uint8_t options, const Clock& clock);
std::string sendFileNameText(const FtpFileTransSetting& entry, const Clock& clock);

} // namespace wexftp::rules
