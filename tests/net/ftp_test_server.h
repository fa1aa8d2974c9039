// A real FTP server for one test (ftp_server.py with pyftpdlib) on a loopback
// address and a free port of its own, stopped when the object goes.
#pragma once

#include "common/scratch_dir.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace wexftp::net::test {

class FtpTestServer {
public:
    // host: "127.0.0.1" or "::1". home is the user's root "/"; its folder
    // "readonly", when there, cannot be written, and in "nodelete" nothing can
    // be deleted. Check started() before use.
    FtpTestServer(const std::string& host, const std::filesystem::path& home, std::string_view userId,
                  std::string_view password);
    FtpTestServer(const FtpTestServer&) = delete;
    FtpTestServer& operator=(const FtpTestServer&) = delete;
    ~FtpTestServer();

    bool started() const { return port_ != 0; }
    std::uint16_t port() const { return port_; }
    // Why it did not start, for the failure message.
    const std::string& problem() const { return problem_; }

    // What the server has seen so far: accepted and refused logins, and the
    // names of the commands it was sent, in order.
    int logins() const;
    int refusedLogins() const;
    std::vector<std::string> commands() const;

private:
    void stop();
    std::vector<std::string> logLines() const;

    wexftp::test::ScratchDir loginDir_; // outside home, so that no client sees the login file
    pid_t pid_ = -1;
    int input_ = -1; // the server ends when this closes
    std::uint16_t port_ = 0;
    std::string problem_;
};

// Whether a socket can be bound on host (the IPv6 loopback may be missing).
bool loopbackAvailable(const std::string& host);

} // namespace wexftp::net::test
