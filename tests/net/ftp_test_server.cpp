/*
 * Starts the Python test servers as child processes and reads back what the FTP server logged.
 * Login data goes in through a file, and events come out through a log beside it that is read
 * again for each question.
 */
#include "net/ftp_test_server.h"

#include "net/loopback_sockets.h"

#include <algorithm>
#include <fstream>
#include <vector>

// -B: the servers import a module beside them, and no cache may land in the source tree.
namespace wexftp::net::test {

FtpTestServer::FtpTestServer(const std::string& host, const std::filesystem::path& home,
                             std::string_view userId, std::string_view password,
                             std::chrono::milliseconds replyDelay)
{
    const std::string loginFile = loginDir_.path("login");
    {
        // The inner block closes the file, so it is complete on disk before the server starts.
        std::ofstream out(loginFile, std::ios::binary);
        out << userId << '\n' << password << '\n';
    }
    process_ = std::make_unique<ServerProcess>(
        std::vector<std::string>{WEXFTP_TEST_PYTHON, "-B", WEXFTP_TEST_FTP_SERVER, host, home.string(),
                                 loginFile, loginDir_.path("log"), std::to_string(replyDelay.count())});
}

ScriptedFtpServer::ScriptedFtpServer(const std::string& host, const std::string& scenario,
                                     const std::string& argument)
    : process_({WEXFTP_TEST_PYTHON, "-B", WEXFTP_TEST_SCRIPTED_SERVER, host, scenario, argument})
{
}

// A log that does not exist yet gives an empty list, so the counts are then zero.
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
    // Whole lines are compared, so "LOGIN-FAILED" is not counted as a login.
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
    // The prefix with its space is 8 characters long, so "COMMAND RETR" gives "RETR".
    for (const std::string& line : logLines())
        if (line.starts_with("COMMAND ")) names.push_back(line.substr(8));
    return names;
}

bool loopbackAvailable(const std::string& host) { return ClosedPort(host).port() != 0; }

} // namespace wexftp::net::test
