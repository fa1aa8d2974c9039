/*
 * Makes TCP sockets on a loopback address in three states: bound only, listening without being
 * served, and listening with a queue filled by the object's own connections. Binding to port 0
 * lets the kernel choose a free port, which is then read back, and a failure to set up the socket
 * shows as port 0. The base constructor has to bind before a derived one can listen. Socket owns
 * the long-lived descriptors and can be moved but not copied.
 */
#include "net/loopback_sockets.h"

#include <arpa/inet.h>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace wexftp::net::test {
namespace {

struct Address {
    sockaddr_storage storage{};
    socklen_t size = 0;
    int family = AF_INET;
};

Address loopback(const std::string& host, std::uint16_t port)
{
    Address a;
    if (host.find(':') != std::string::npos) {
        auto* six = reinterpret_cast<sockaddr_in6*>(&a.storage);
        six->sin6_family = AF_INET6;
        six->sin6_port = htons(port);
        inet_pton(AF_INET6, host.c_str(), &six->sin6_addr);
        a.size = sizeof(sockaddr_in6);
        a.family = AF_INET6;
    } else {
        auto* four = reinterpret_cast<sockaddr_in*>(&a.storage);
        four->sin_family = AF_INET;
        four->sin_port = htons(port);
        inet_pton(AF_INET, host.c_str(), &four->sin_addr);
        a.size = sizeof(sockaddr_in);
    }
    return a;
}

std::uint16_t boundPort(int fd)
{
    sockaddr_storage s{};
    socklen_t size = sizeof s;
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&s), &size) != 0) return 0;
    if (s.ss_family == AF_INET6) return ntohs(reinterpret_cast<sockaddr_in6*>(&s)->sin6_port);
    return ntohs(reinterpret_cast<sockaddr_in*>(&s)->sin_port);
}

} // namespace

Socket& Socket::operator=(Socket&& other) noexcept
{
    // Without this test a self-move would close the descriptor it is meant to keep.
    if (this != &other) {
        if (fd_ >= 0) close(fd_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

Socket::~Socket()
{
    if (fd_ >= 0) close(fd_);
}

ClosedPort::ClosedPort(const std::string& host) : host_(host)
{
    const Address a = loopback(host, 0);
    socket_ = Socket(socket(a.family, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (socket_.fd() < 0) return;
    if (bind(socket_.fd(), reinterpret_cast<const sockaddr*>(&a.storage), a.size) != 0) return;
    port_ = boundPort(socket_.fd());
}

SilentListener::SilentListener(const std::string& host) : ClosedPort(host)
{
    if (port_ && listen(socket_.fd(), 8) != 0) port_ = 0;
}

bool SilentListener::wasConnected()
{
    pollfd p{socket_.fd(), POLLIN, 0};
    // The listening socket is blocking, so accept4() is called only once poll(), with no wait,
    // says that a connection is there.
    if (poll(&p, 1, 0) != 1) return false;
    const int fd = accept4(socket_.fd(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) return false;
    close(fd);
    return true;
}

StalledListener::StalledListener(const std::string& host) : ClosedPort(host)
{
    // On Linux a backlog of 0 still lets one connection complete, so the queue has to be filled
    // below before new handshakes stall.
    if (!port_ || listen(socket_.fd(), 0) != 0) {
        port_ = 0;
        return;
    }
    const Address a = loopback(host, port_);
    // The fillers are members, which keeps the queue full for the object's lifetime. They are
    // non-blocking because a connect to the full queue would otherwise hang this constructor.
    for (Socket& filler : fillers_) {
        filler = Socket(socket(a.family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
        connect(filler.fd(), reinterpret_cast<const sockaddr*>(&a.storage), a.size);
        usleep(20000);
    }
}

} // namespace wexftp::net::test
