#include "text/device_text.h"

namespace wexftp {

std::string_view makeDeviceText(const DeviceWords& services, std::int32_t hostContext, std::uint8_t type,
                                std::uint32_t number)
{
    if (hostContext == kNoDeviceTextContext) return {};
    return services.formatDevTextView(hostContext, type, number);
}

} // namespace wexftp
