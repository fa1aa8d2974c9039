// The device text of the settings texts: the host's FormatDevText, asked with
// the host context value, or nothing while that value is -1.
#pragma once

#include "host/host_services.h"

#include <cstdint>
#include <string>

namespace wexftp {

inline constexpr std::int32_t kNoDeviceTextContext = -1;

std::string makeDeviceText(const FtpHostServices& services, std::int32_t hostContext, std::uint8_t type,
                           std::uint32_t number);

} // namespace wexftp
