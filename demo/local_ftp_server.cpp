/*
 * Works out from a project which accounts, folders and files a local FTP server must offer, and
 * starts that server as a child process. The configured loopback servers are merged into accounts
 * by user ID, and the constructor writes these to a plan file whose path goes on the child's
 * command line. If the constructor gives up early, process_ stays empty and problem_ holds the
 * reason; after that point the process object answers for both.
 */
#include "demo/local_ftp_server.h"

#include "model/unit_param.h"
#include "rules/path_text.h"
#include "rules/server_fields.h"
#include "text/code_page.h"

#include <algorithm>
#include <cctype>
#include <fstream>

namespace wexftp::demo {

namespace {

// The folder of a server-side file path, wildcards and all stay in the file name.
std::string folderOfFile(std::string_view path) { return std::string(rules::folderPart(path)); }

// Collects the server-side paths of the entries that use this server number. A GET entry reads
// from the server, so it needs its source folder and a file to fetch; the other transfers and the
// log entries write to it, so only their destination folder is added.
void addEntryPaths(const FtpClientUnitParam& rec, int server, FtpAccount& account)
{
    for (int n = 0; n < kFileTransCount; ++n) {
        const FtpFileTransSetting& e = fileTrans(rec, n);
        if (!isConfigured(e) || serverNumber(e) != server) continue;
        if (isGet(e)) {
            account.folders.insert(folderOfFile(sourcePath(e)));
            account.files.insert(sampleFileFor(sourcePath(e)));
        } else {
            account.folders.insert(std::string(destinationPath(e)));
        }
    }
    for (int n = 0; n < kLogTraceCount; ++n) {
        const FtpLogTraceSetting& e = logTrace(rec, n);
        if (isConfigured(e) && serverNumber(e) == server)
            account.folders.insert(std::string(destinationPath(e)));
    }
}

} // namespace

// Replaces wildcards in the last part only and keeps the folder as it is: "/data/log*_?.csv"
// becomes "/data/logsample_0.csv".
std::string sampleFileFor(std::string_view path)
{
    const std::string_view name = rules::fileNamePart(path);
    std::string out(path.substr(0, path.size() - name.size()));
    // Only single bytes are wildcards: a trail byte may have the value of "*" or "?".
    const CodePage& cp = activeCodePage();
    // Steps by whole characters of the code page, so the loop relies on charLength giving at least
    // 1.
    for (std::size_t pos = 0, len = 0; pos < name.size(); pos += len) {
        len = cp.charLength(name, pos);
        const std::string_view c = name.substr(pos, len);
        out += c == "*" ? std::string_view("sample") : c == "?" ? std::string_view("0") : c;
    }
    return out;
}

namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values other than
// EOF, which code-page bytes above 0x7F would be where char is signed.
std::string lowerCase(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

} // namespace

bool isLoopbackAddress(std::string_view address)
{
    const std::string lower = lowerCase(address);
    if (lower == "::1" || lower == "localhost") return true;
    const std::optional<std::uint32_t> ip = rules::ipAddressValue(address);
    return ip && (*ip >> 24) == 127;
}

std::vector<std::string> listenAddresses(const std::vector<FtpAccount>& accounts)
{
    std::set<std::string> hosts;
    for (const FtpAccount& a : accounts)
        for (const std::string& address : a.addresses) {
            const std::string lower = lowerCase(address);
            hosts.insert(lower == "localhost" ? "127.0.0.1" : lower);
        }
    return {hosts.begin(), hosts.end()};
}

std::vector<FtpAccount> loopbackAccounts(const Project& project)
{
    std::map<std::string, FtpAccount> byUser;
    for (const auto& [number, data] : project.units) {
        const FtpClientUnitParam& rec = data.record;
        for (int n = 0; n < kServerCount; ++n) {
            const FtpServerSetting& s = server(rec, n);
            if (!isConfigured(s) || !isLoopbackAddress(address(s))) continue;
            // Servers with the same user ID share one account, across units too. Their addresses
            // and folders add up, while the password and port are those of the last server
            // visited.
            FtpAccount& account = byUser[std::string(userId(s))];
            account.userId = userId(s);
            account.password = password(s);
            account.port = s.portNumber;
            account.addresses.insert(std::string(address(s)));
            account.folders.insert(std::string(rootDirectory(s)));
            addEntryPaths(rec, n, account);
        }
    }
    std::vector<FtpAccount> accounts;
    for (auto& [user, account] : byUser) accounts.push_back(std::move(account));
    return accounts;
}

LocalFtpServer::LocalFtpServer(const std::vector<FtpAccount>& accounts, const std::filesystem::path& home,
                               std::optional<std::uint16_t> port)
{
    if (accounts.empty()) {
        problem_ = "the project has no server on this machine";
        return;
    }
    if (home.empty()) {
        problem_ = "no folder of its own for the server";
        return;
    }
    // One process listens on one port, so without a given port all accounts must agree on theirs.
    // front() needs the check for an empty list above.
    const std::uint16_t listenPort = port.value_or(accounts.front().port);
    if (!port && std::any_of(accounts.begin(), accounts.end(),
                             [&](const FtpAccount& a) { return a.port != listenPort; })) {
        problem_ = "the project's servers on this machine use more than one port";
        return;
    }
    // The error code keeps this call from throwing. If the folder could not be made, the plan
    // cannot be opened below and the test of the stream reports it.
    std::error_code ec;
    std::filesystem::create_directories(home, ec);
    const std::filesystem::path plan = home / "accounts.txt";
    {
        // Each line holds user ID, password and path, separated by tabs; a fourth field "file"
        // marks a file instead of a folder. Binary mode keeps the bytes and line ends as written,
        // and the enclosing block closes the file before the child starts.
        std::ofstream out(plan, std::ios::binary | std::ios::trunc);
        for (const FtpAccount& a : accounts)
            for (const std::string& folder : a.folders)
                out << a.userId << '\t' << a.password << '\t' << folder << '\n';
        for (const FtpAccount& a : accounts)
            for (const std::string& file : a.files)
                out << a.userId << '\t' << a.password << '\t' << file << "\tfile\n";
        if (!out) {
            problem_ = "cannot write " + plan.string();
            return;
        }
    }
    addresses_ = listenAddresses(accounts);
    std::string hosts;
    for (const std::string& a : addresses_) hosts += (hosts.empty() ? "" : ",") + a;
    process_.emplace(std::vector<std::string>{WEXFTP_DEMO_PYTHON, WEXFTP_DEMO_FTP_SERVER, hosts,
                                              std::to_string(listenPort), plan.string(), home.string()});
}

void LocalFtpServer::watchForEnd(std::function<void(const std::string& why)> onEnd)
{
    // Without a started server this does nothing, and onEnd is dropped uncalled.
    if (started()) process_->watchForEnd(std::move(onEnd));
}

} // namespace wexftp::demo
