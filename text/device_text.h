// The device text of the settings texts: the host's FormatDevText, asked with
// the host context value, or nothing while that value is -1.
#pragma once

#include "text/device_words.h"

#include <cstdint>
#include <string_view>

namespace wexftp {

inline constexpr std::int32_t kNoDeviceTextContext = -1;

// The host's own text: valid only until the host is called again, so callers
// copy it before their next host call.
std::string_view makeDeviceText(const DeviceWords& services, std::int32_t hostContext, std::uint8_t type,
                                std::uint32_t number);

} // namespace wexftp
