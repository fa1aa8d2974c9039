// The system's reading of an IPv6 address text: one implementation per platform.
#pragma once

#include <string_view>

namespace wexftp::net {

// Whether text is an IPv6 address in the system's text form, nothing around
// it (no brackets, no zone index); a NUL anywhere makes it none.
bool isIpv6Address(std::string_view text);

} // namespace wexftp::net
