// A real FTP server for one test (ftp_server.py with pyftpdlib) on a loopback
// address and a free port of its own, stopped when the object goes.
#pragma once

#include "common/scratch_dir.h"
#include "demo/ftp_server_process.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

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

    bool started() const { return process_->started(); }
    std::uint16_t port() const { return process_->port(); }
    // Why it did not start, for the failure message.
    const std::string& problem() const { return process_->problem(); }

private:
    wexftp::test::ScratchDir loginDir_; // outside home, so that no client sees the login file
    std::optional<demo::FtpServerProcess> process_;
};

// Whether a socket can be bound on host (the IPv6 loopback may be missing).
bool loopbackAvailable(const std::string& host);

} // namespace wexftp::net::test
