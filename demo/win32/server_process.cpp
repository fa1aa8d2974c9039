// The demo's local FTP server is started on POSIX systems only; on Windows the
// option says so and the demo runs without it.
#include "demo/server_process.h"

namespace wexftp::demo {

bool ServerProcess::spawn(const std::vector<std::string>&)
{
    problem_ = "a local FTP server is not started on Windows";
    return false;
}

bool ServerProcess::readSome(std::chrono::milliseconds) { return false; }

void ServerProcess::watchForEnd(std::function<void(const std::string&)>) {}

void ServerProcess::stop() {}

} // namespace wexftp::demo
