#include "net/ipv6_address.h"

#include <string>

namespace wexftp::net {

bool isIpv6Address(std::string_view text)
{
    // The system reads up to the first NUL: what follows it would be let through.
    if (text.find('\0') != std::string_view::npos) return false;
    return systemReadsIpv6(std::string(text).c_str());
}

} // namespace wexftp::net
