#include "net/socket_calls.h"

#include <winsock2.h>

namespace wexftp::net {

curl_socket_t openSocket(int family, int type, int protocol)
{
    return WSASocketW(family, type, protocol, nullptr, 0, WSA_FLAG_OVERLAPPED | WSA_FLAG_NO_HANDLE_INHERIT);
}

int closeSocket(curl_socket_t socket) { return closesocket(socket); }

void shutDownSocket(curl_socket_t socket) { shutdown(socket, SD_BOTH); }

void shutDownReading(curl_socket_t socket) { shutdown(socket, SD_RECEIVE); }

// Windows hands out no inode: a number that still names a socket of the same
// type counts as the same socket.
unsigned long long socketIdentity(curl_socket_t socket)
{
    int type = 0;
    int size = sizeof type;
    if (getsockopt(socket, SOL_SOCKET, SO_TYPE, reinterpret_cast<char*>(&type), &size) != 0) return 0;
    return static_cast<unsigned long long>(type) + 1;
}

// A socket duplicated within its own process is not what WSADuplicateSocket
// is for: the registry keeps the socket itself and tells it by its identity.
curl_socket_t ownHandle(curl_socket_t socket) { return socket; }

void closeOwnHandle(curl_socket_t, curl_socket_t) {}

} // namespace wexftp::net
