#include "demo/server_process.h"

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace wexftp::demo {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto kStartLimit = 20s;
constexpr auto kStopLimit = 5s;

} // namespace

ServerProcess::ServerProcess(const std::vector<std::string>& args)
{
    int output[2] = {-1, -1};
    int input[2] = {-1, -1};
    // Close-on-exec: a server started while this one runs must not hold its
    // input open, or this one would not see it close and would be killed late.
    if (pipe2(output, O_CLOEXEC) != 0 || pipe2(input, O_CLOEXEC) != 0) {
        problem_ = "no pipe";
        return;
    }
    std::vector<std::string> argv = args;
    std::vector<char*> cargv;
    for (std::string& a : argv) cargv.push_back(a.data());
    cargv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], 0);
    posix_spawn_file_actions_adddup2(&actions, output[1], 1);
    posix_spawn_file_actions_addclose(&actions, input[1]);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    const int spawned = posix_spawn(&pid_, cargv[0], &actions, nullptr, cargv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(input[0]);
    close(output[1]);
    input_ = input[1];
    output_ = output[0];
    if (spawned != 0) {
        pid_ = -1;
        problem_ = "cannot start " + args.front();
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
    if (problem_.empty() && !printed_.starts_with("PORT ")) problem_ = "the server said: " + printed_;
    if (problem_.empty()) {
        const int port = std::stoi(printed_.substr(5, end - 5));
        port_ = port > 0 && port < 65536 ? static_cast<std::uint16_t>(port) : 0;
        printed_.erase(0, end + 1);
    }
    if (!port_) stop();
}

ServerProcess::~ServerProcess() { stop(); }

bool ServerProcess::readSome(std::chrono::milliseconds limit)
{
    pollfd p{output_, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(limit.count())) <= 0) return true;
    char chunk[256];
    const ssize_t n = read(output_, chunk, sizeof chunk);
    if (n <= 0) return false;
    printed_.append(chunk, static_cast<std::size_t>(n));
    return true;
}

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

void ServerProcess::stop()
{
    if (input_ >= 0) close(input_);
    input_ = -1;
    if (output_ >= 0) close(output_);
    output_ = -1;
    if (pid_ <= 0) return;
    const auto deadline = Clock::now() + kStopLimit;
    int status = 0;
    while (waitpid(pid_, &status, WNOHANG) == 0) {
        if (Clock::now() > deadline) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
            break;
        }
        usleep(10000);
    }
    pid_ = -1;
}

} // namespace wexftp::demo
