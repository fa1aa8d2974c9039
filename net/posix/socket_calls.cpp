#include "net/socket_calls.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wexftp::net {

curl_socket_t openSocket(int family, int type, int protocol)
{
    return socket(family, type | SOCK_CLOEXEC, protocol);
}

int closeSocket(curl_socket_t socket) { return ::close(socket); }

void shutDownSocket(curl_socket_t socket) { shutdown(socket, SHUT_RDWR); }

void shutDownReading(curl_socket_t socket) { shutdown(socket, SHUT_RD); }

unsigned long long socketIdentity(curl_socket_t socket)
{
    struct stat st {};
    return fstat(socket, &st) == 0 ? static_cast<unsigned long long>(st.st_ino) : 0;
}

curl_socket_t ownHandle(curl_socket_t socket) { return fcntl(socket, F_DUPFD_CLOEXEC, 0); }

void closeOwnHandle(curl_socket_t own, curl_socket_t) { ::close(own); }

} // namespace wexftp::net
