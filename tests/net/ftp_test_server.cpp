#include "net/ftp_test_server.h"

#include "net/loopback_sockets.h"

#include <fstream>
#include <vector>

// -B: the servers import a module beside them, and no cache may land in the source tree.
namespace wexftp::net::test {

FtpTestServer::FtpTestServer(const std::string& host, const std::filesystem::path& home,
                             std::string_view userId, std::string_view password)
{
    const std::string loginFile = loginDir_.path("login");
    {
        std::ofstream out(loginFile, std::ios::binary);
        out << userId << '\n' << password << '\n';
    }
    process_ = std::make_unique<ServerProcess>(std::vector<std::string>{
        WEXFTP_TEST_PYTHON, "-B", WEXFTP_TEST_FTP_SERVER, host, home.string(), loginFile});
}

ScriptedFtpServer::ScriptedFtpServer(const std::string& host, const std::string& scenario,
                                     const std::string& argument)
    : process_({WEXFTP_TEST_PYTHON, "-B", WEXFTP_TEST_SCRIPTED_SERVER, host, scenario, argument})
{
}

bool loopbackAvailable(const std::string& host) { return ClosedPort(host).port() != 0; }

} // namespace wexftp::net::test
