// Reading an IPv6 address text, by the system's own reader (one
// implementation per platform).
#pragma once

#include <string_view>

namespace wexftp::net {

// Whether text is an IPv6 address in the system's text form, nothing around
// it (no brackets, no zone index); a NUL anywhere makes it none.
bool isIpv6Address(std::string_view text);

// The system's reader (inet_pton) on a NUL-terminated text.
bool systemReadsIpv6(const char* text);

} // namespace wexftp::net
