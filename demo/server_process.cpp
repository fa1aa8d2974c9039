#include "demo/server_process.h"

namespace wexftp::demo {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto kStartLimit = 20s;

} // namespace

ServerProcess::ServerProcess(const std::vector<std::string>& args)
{
    if (!spawn(args)) {
        stop();
        return;
    }
    const auto deadline = Clock::now() + kStartLimit;
    while (printed_.find('\n') == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left <= 0ms) {
            problem_ = "the server did not report its port in time";
            break;
        }
        if (!readSome(left)) {
            problem_ = "the server ended before it listened (is python3-pyftpdlib installed?)";
            break;
        }
    }
    const std::size_t end = printed_.find('\n');
    // "ERROR <what>": the server says what kept it from listening.
    if (problem_.empty() && printed_.starts_with("ERROR ")) problem_ = printed_.substr(6, end - 6);
    if (problem_.empty() && !printed_.starts_with("PORT ")) problem_ = "the server said: " + printed_;
    if (problem_.empty()) {
        const int port = std::stoi(printed_.substr(5, end - 5));
        port_ = port > 0 && port < 65536 ? static_cast<std::uint16_t>(port) : 0;
        printed_.erase(0, end + 1);
    }
    if (!port_) stop();
}

ServerProcess::~ServerProcess() { stop(); }

bool ServerProcess::waitForLine(std::string_view line, std::chrono::milliseconds limit)
{
    const auto deadline = Clock::now() + limit;
    for (;;) {
        for (std::size_t begin = 0, end; (end = printed_.find('\n', begin)) != std::string::npos;
             begin = end + 1) {
            if (std::string_view(printed_).substr(begin, end - begin) == line) {
                printed_.erase(0, end + 1);
                return true;
            }
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left <= 0ms || output_ < 0 || !readSome(left)) return false;
    }
}

} // namespace wexftp::demo
