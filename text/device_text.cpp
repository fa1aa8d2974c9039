#include "text/device_text.h"

namespace wexftp {

std::string makeDeviceText(const FtpHostServices& services, std::int32_t hostContext, std::uint8_t type,
                           std::uint32_t number)
{
    if (hostContext == kNoDeviceTextContext) return {};
    return services.formatDevText(hostContext, type, number);
}

} // namespace wexftp
