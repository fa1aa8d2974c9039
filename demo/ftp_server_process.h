// A Python FTP server (pyftpdlib) run as a child process: it reports its port
// by printing "PORT n", and ends when its standard input closes.
#pragma once

#include <cstdint>
#include <string>
#include <sys/types.h>
#include <vector>

namespace wexftp::demo {

class FtpServerProcess {
public:
    // argv[0] is the interpreter. Check started() before use.
    explicit FtpServerProcess(std::vector<std::string> argv);
    FtpServerProcess(const FtpServerProcess&) = delete;
    FtpServerProcess& operator=(const FtpServerProcess&) = delete;
    ~FtpServerProcess();

    bool started() const { return port_ != 0; }
    std::uint16_t port() const { return port_; }
    // Why it did not start.
    const std::string& problem() const { return problem_; }
    // Closes its input and waits a few seconds for it to end, then kills it.
    void stop();

private:
    pid_t pid_ = -1;
    int input_ = -1;
    std::uint16_t port_ = 0;
    std::string problem_;
};

} // namespace wexftp::demo
