// A real FTP server for one test (ftp_server.py with pyftpdlib) on a loopback
// address and a free port of its own, stopped when the object goes.
#pragma once

#include "common/scratch_dir.h"
#include "demo/server_process.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace wexftp::net::test {

using demo::ServerProcess;

class FtpTestServer {
public:
    // host: "127.0.0.1" or "::1". home is the user's root "/"; its folder
    // "readonly", when there, cannot be written, and in "nodelete" nothing can
    // be deleted. replyDelay holds back the greeting and each answer, as a
    // server far away would. Check started() before use.
    FtpTestServer(const std::string& host, const std::filesystem::path& home, std::string_view userId,
                  std::string_view password, std::chrono::milliseconds replyDelay = {});

    bool started() const { return port() != 0; }
    std::uint16_t port() const { return process_->port(); }
    // Why it did not start, for the failure message.
    const std::string& problem() const { return process_->problem(); }

    // What the server has seen so far: accepted and refused logins, and the
    // names of the commands it was sent, in order.
    int logins() const;
    int refusedLogins() const;
    std::vector<std::string> commands() const;

private:
    std::vector<std::string> logLines() const;

    wexftp::test::ScratchDir loginDir_; // outside home, so that no client sees the login file
    std::unique_ptr<ServerProcess> process_;
};

// A server that plays one fault (scripted_ftp_server.py SCENARIO ARGUMENT) on
// host, for any user and password. waitFor(verb) waits until the server has
// received that command.
class ScriptedFtpServer {
public:
    ScriptedFtpServer(const std::string& host, const std::string& scenario, const std::string& argument = {});

    bool started() const { return process_.port() != 0; }
    std::uint16_t port() const { return process_.port(); }
    const std::string& problem() const { return process_.problem(); }
    bool waitFor(std::string_view verb, std::chrono::milliseconds limit = std::chrono::seconds(10))
    {
        return process_.waitForLine(verb, limit);
    }

private:
    ServerProcess process_;
};

// Whether a socket can be bound on host (the IPv6 loopback may be missing).
bool loopbackAvailable(const std::string& host);

} // namespace wexftp::net::test
