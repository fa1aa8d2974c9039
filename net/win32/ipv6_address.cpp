#include "net/ipv6_address.h"

#include <array>

#include <winsock2.h>
#include <ws2tcpip.h>

namespace wexftp::net {

bool systemReadsIpv6(const char* text)
{
    std::array<unsigned char, 16> binary{};
    return inet_pton(AF_INET6, text, binary.data()) == 1;
}

} // namespace wexftp::net
