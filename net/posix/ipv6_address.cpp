#include "net/ipv6_address.h"

#include <array>
#include <string>

#include <arpa/inet.h>

namespace wexftp::net {

bool isIpv6Address(std::string_view text)
{
    if (text.find('\0') != std::string_view::npos) return false;
    const std::string terminated(text);
    std::array<unsigned char, 16> binary{};
    return inet_pton(AF_INET6, terminated.c_str(), binary.data()) == 1;
}

} // namespace wexftp::net
