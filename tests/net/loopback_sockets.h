// Loopback sockets that play a server which is not there or does not answer.
#pragma once

#include <cstdint>
#include <string>

namespace wexftp::net::test {

class Socket {
public:
    Socket() = default;
    explicit Socket(int fd) : fd_(fd) {}
    Socket(Socket&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    Socket& operator=(Socket&& other) noexcept;
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket();
    int fd() const { return fd_; }

private:
    int fd_ = -1;
};

// A port bound on host but not listening: connecting to it is refused, and no
// other program can take it while the object lives. port() 0: no socket.
class ClosedPort {
public:
    explicit ClosedPort(const std::string& host);
    std::uint16_t port() const { return port_; }

protected:
    Socket socket_;
    std::uint16_t port_ = 0;
    std::string host_;
};

// Listens and never accepts: the kernel completes connections, nobody speaks.
class SilentListener : public ClosedPort {
public:
    explicit SilentListener(const std::string& host);
    // Whether a connection is waiting to be accepted (takes it).
    bool wasConnected();
};

// Listens with a full queue, so that a new connection's handshake is never
// answered: a connect that stalls, on the loopback.
class StalledListener : public ClosedPort {
public:
    explicit StalledListener(const std::string& host);

private:
    Socket fillers_[2];
};

} // namespace wexftp::net::test
