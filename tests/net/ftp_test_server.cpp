#include "net/ftp_test_server.h"

#include "net/loopback_sockets.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace wexftp::net::test {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto kStartLimit = 20s;
constexpr auto kStopLimit = 5s;

// Reads "PORT n\n" from fd, waiting at most kStartLimit.
std::uint16_t readPort(int fd, std::string& problem)
{
    std::string text;
    const auto deadline = Clock::now() + kStartLimit;
    while (text.find('\n') == std::string::npos && text.size() < 64) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left <= 0ms) {
            problem = "the FTP server did not report its port in time";
            return 0;
        }
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
        char chunk[64];
        const ssize_t n = read(fd, chunk, sizeof chunk);
        if (n <= 0) {
            problem = "the FTP server ended before it listened (is python3-pyftpdlib installed?)";
            return 0;
        }
        text.append(chunk, static_cast<std::size_t>(n));
    }
    if (!text.starts_with("PORT ")) {
        problem = "the FTP server said: " + text;
        return 0;
    }
    const int port = std::stoi(text.substr(5));
    return port > 0 && port < 65536 ? static_cast<std::uint16_t>(port) : 0;
}

} // namespace

FtpTestServer::FtpTestServer(const std::string& host, const std::filesystem::path& home,
                             std::string_view userId, std::string_view password)
{
    const std::string loginFile = loginDir_.path("login");
    {
        std::ofstream out(loginFile, std::ios::binary);
        out << userId << '\n' << password << '\n';
    }
    int output[2] = {-1, -1};
    int input[2] = {-1, -1};
    // Close-on-exec: a server started while this one runs must not hold its
    // input open, or this one would not see it close.
    if (pipe2(output, O_CLOEXEC) != 0 || pipe2(input, O_CLOEXEC) != 0) {
        problem_ = "no pipe";
        return;
    }
    std::vector<std::string> argv{WEXFTP_TEST_PYTHON, WEXFTP_TEST_FTP_SERVER, host, home.string(),
                                  loginFile,          loginDir_.path("log")};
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
    if (spawned != 0) {
        pid_ = -1;
        close(output[0]);
        problem_ = std::string("cannot start ") + WEXFTP_TEST_PYTHON;
        return;
    }
    port_ = readPort(output[0], problem_);
    close(output[0]);
    if (!port_) stop();
}

FtpTestServer::~FtpTestServer() { stop(); }

void FtpTestServer::stop()
{
    if (input_ >= 0) close(input_);
    input_ = -1;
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

std::vector<std::string> FtpTestServer::logLines() const
{
    std::vector<std::string> lines;
    std::ifstream in(loginDir_.path("log"), std::ios::binary);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

int FtpTestServer::logins() const
{
    const std::vector<std::string> lines = logLines();
    return static_cast<int>(std::count(lines.begin(), lines.end(), "LOGIN"));
}

int FtpTestServer::refusedLogins() const
{
    const std::vector<std::string> lines = logLines();
    return static_cast<int>(std::count(lines.begin(), lines.end(), "LOGIN-FAILED"));
}

std::vector<std::string> FtpTestServer::commands() const
{
    std::vector<std::string> names;
    for (const std::string& line : logLines())
        if (line.starts_with("COMMAND ")) names.push_back(line.substr(8));
    return names;
}

bool loopbackAvailable(const std::string& host) { return ClosedPort(host).port() != 0; }

} // namespace wexftp::net::test
