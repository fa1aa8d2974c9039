// The demo's own FTP server: pyftpdlib on the loopback addresses that the
// project's servers name, with an account and the folders for every configured
// server of a project that lies on this machine, so that the connection test
// and the transfer check succeed in the demo.
#pragma once

#include "demo/project.h"
#include "demo/server_process.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace wexftp::demo {

struct FtpAccount {
    std::string userId; // code-page bytes, as the record holds them
    std::string password;
    std::uint16_t port = 0;
    // The addresses the servers of this account are known by ("127.0.0.2", "localhost").
    std::set<std::string> addresses;
    // Server-side folders: the root directory and those the entries name.
    std::set<std::string> folders;
    // Server-side files that the GET entries fetch, one name for each pattern.
    std::set<std::string> files;
};

// Whether an address names this machine (127.x.x.x, ::1 or localhost).
bool isLoopbackAddress(std::string_view address);
// Where a server must listen for the accounts' addresses: each IP address as
// it is, localhost as 127.0.0.1; in address order.
std::vector<std::string> listenAddresses(const std::vector<FtpAccount>& accounts);
// A file name that a GET entry's last part matches ("*" taken as "sample", "?" as "0").
std::string sampleFileFor(std::string_view path);
// One account per user ID of the configured loopback servers, in user ID order.
std::vector<FtpAccount> loopbackAccounts(const Project& project);

class LocalFtpServer {
public:
    // Serves the accounts on their listenAddresses at their port (or port,
    // when given), each in a folder of its own below home. Check started()
    // before use.
    LocalFtpServer(const std::vector<FtpAccount>& accounts, const std::filesystem::path& home,
                   std::optional<std::uint16_t> port = std::nullopt);

    bool started() const { return process_ && process_->port() != 0; }
    std::uint16_t port() const { return process_ ? process_->port() : 0; }
    const std::string& problem() const { return process_ ? process_->problem() : problem_; }
    const std::vector<std::string>& addresses() const { return addresses_; }
    // onEnd(why) is called, on a thread of its own, if the server ends before
    // this object stops it.
    void watchForEnd(std::function<void(const std::string& why)> onEnd);

private:
    std::string problem_;
    std::vector<std::string> addresses_;
    std::optional<ServerProcess> process_;
};

} // namespace wexftp::demo
