// The transfer check against loopback FTP servers that answer every command
// late (a server far away), for 1 to 20 entries on one server and 20 over
// four, against the least any client must wait for: the same servers, a
// plain socket client, 3 round trips per server (greeting, USER, PASS) and 2
// per entry (EPSV and the listing), the servers at the same time, QUIT not
// waited for.
#include "model/unit_param.h"
#include "net/folder_tree.h"
#include "net/ftp_test_server.h"
#include "net/loopback_server_entry.h"
#include "net/transfer_check.h"
#include "support/rule_records.h"

#include "common/scratch_dir.h"

#include "bench_ratio.h"

#include <array>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using wexftp::net::test::FtpTestServer;

constexpr const char* kUser = "plc";
constexpr const char* kPassword = "pw";
// Upper limit for the servers argument of a benchmark: planFor and Floor index the array with
// every n below that argument and check no range.
constexpr int kServers = 4;

// Four servers that answer after delay, and the folders every entry lists.
struct SlowServers {
    explicit SlowServers(std::chrono::milliseconds delay)
    {
        wexftp::net::test::makeTree(home.root(), {"in/a1.csv", "in/a2.csv", "in/b.txt"});
        for (auto& s : servers)
            s = std::make_unique<FtpTestServer>("127.0.0.1", home.root(), kUser, kPassword, delay);
    }
    // Declared before the servers, so the folder exists when they start on its root and is removed
    // only after they are destroyed.
    wexftp::test::ScratchDir home;
    std::array<std::unique_ptr<FtpTestServer>, kServers> servers;
};

// Both sets start at the first call, whichever delay it asks for, and live until the program ends,
// so their start falls outside the timed loops. Every delay other than 0 ms gets the 100 ms set; a
// third delay needs a set of its own.
SlowServers& slowServers(std::chrono::milliseconds delay)
{
    static SlowServers prompt(0ms);
    static SlowServers far(100ms);
    return delay == 0ms ? prompt : far;
}

wexftp::net::UnitCheckPlan planFor(const SlowServers& s, int entries, int servers)
{
    FtpClientUnitParam rec = wexftp::defaultRecord();
    for (int n = 0; n < servers; ++n)
        wexftp::net::test::connectToLoopback(rec, n, s.servers[static_cast<std::size_t>(n)]->port(), kUser,
                                             kPassword, "/");
    for (int i = 0; i < entries; ++i) {
        // Entries go round the servers in turn: with 20 entries over 4 servers, server 0 gets
        // entries 0, 4, 8, 12 and 16. The first ten are file transfers, the later ones data logs
        // counted from 0 again, so i = 10 becomes log 0.
        const int server = i % servers;
        if (i < 10)
            wexftp::testing::getFile(rec, i, server, "/MMC/in", "/in/a*.csv");
        else
            wexftp::testing::logTo(rec, i - 10, server, "/in");
    }
    return wexftp::net::planUnitCheck(rec);
}

// The plan is built before the loop, so only checkUnit is timed. One entry that is not Ok marks
// the run as an error, and the reporter then records no time for it.
void Check(benchmark::State& state, std::chrono::milliseconds delay, int entries, int servers)
{
    const SlowServers& s = slowServers(delay);
    const wexftp::net::UnitCheckPlan plan = planFor(s, entries, servers);
    for (auto _ : state) {
        const std::vector<wexftp::net::EntryResult> results = wexftp::net::checkUnit(plan, {});
        for (const auto& r : results)
            if (r.outcome != wexftp::net::CheckOutcome::Ok) state.SkipWithError(r.detail.c_str());
    }
}

// A plain FTP client for the floor: one line out, the reply's lines in.
class Control {
public:
    // Takes the greeting at once; left in the buffer, it would be read as the answer to USER and
    // shift every later reply by one.
    explicit Control(std::uint16_t port) : fd_(connectTo(port)) { reply(); }
    ~Control() { ::close(fd_); }
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // Serves control and data connections alike. The caller owns the descriptor: the destructor
    // closes the control one, floorSession each data one.
    static int connectTo(std::uint16_t port)
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(port);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        return fd;
    }
    // A short write of a command line is a broken baseline, not a slower one.
    void send(const std::string& line)
    {
        const std::string out = line + "\r\n";
        if (::write(fd_, out.data(), out.size()) != static_cast<ssize_t>(out.size()))
            throw std::runtime_error("baseline client: the command was not sent");
    }
    // The final line of the next reply.
    std::string reply()
    {
        // Bytes after the first line end stay in the buffer for the next pass or call, since one
        // read may bring several lines. An empty string means the connection ended or the read
        // failed.
        for (;;) {
            const auto end = buffer_.find("\r\n");
            if (end == std::string::npos) {
                char chunk[4096];
                const ssize_t n = ::read(fd_, chunk, sizeof chunk);
                if (n <= 0) return {};
                buffer_.append(chunk, static_cast<std::size_t>(n));
                continue;
            }
            std::string line = buffer_.substr(0, end);
            buffer_.erase(0, end + 2);
            // "226 Done" has a space after the code and ends the reply; "211-Features" has a
            // hyphen, so reading goes on.
            if (line.size() >= 4 && line[3] == ' ') return line;
        }
    }

private:
    int fd_;
    std::string buffer_;
};

// One server's share, strictly in sequence. At 100 ms, 20 entries wait for 3 + 2 x 20 = 43 round
// trips, about 4.3 s; 5 entries wait for 13, about 1.3 s.
void floorSession(std::uint16_t port, int entries)
{
    Control c(port);
    c.send(std::string("USER ") + kUser);
    c.reply();
    c.send(std::string("PASS ") + kPassword);
    c.reply();
    for (int i = 0; i < entries; ++i) {
        c.send("EPSV");
        const std::string epsv = c.reply();
        const auto bar = epsv.find("|||");
        // In a reply such as "229 Entering Extended Passive Mode (|||50123|)" the port starts
        // three characters after bar, and stoi stops at the closing bar.
        const int data = Control::connectTo(static_cast<std::uint16_t>(std::stoi(epsv.substr(bar + 3))));
        c.send("MLSD /in");
        c.reply(); // 150
        char chunk[4096];
        // The server closing the data connection marks the end of the listing; its content is
        // dropped.
        while (::read(data, chunk, sizeof chunk) > 0) {
        }
        ::close(data);
        c.reply(); // 226
    }
    c.send("QUIT");
}

void Floor(benchmark::State& state, std::chrono::milliseconds delay, int entries, int servers)
{
    const SlowServers& s = slowServers(delay);
    for (auto _ : state) {
        // Leaving the loop body joins the threads, so an iteration lasts as long as its slowest
        // session.
        std::vector<std::jthread> sessions;
        for (int n = 0; n < servers; ++n) {
            // The first servers take the remainder, which gives the same shares as the turns in
            // planFor: 10 entries over 3 servers would be 4, 3 and 3.
            const int own = entries / servers + (n < entries % servers ? 1 : 0);
            sessions.emplace_back(floorSession, s.servers[static_cast<std::size_t>(n)]->port(), own);
        }
    }
}

// Registers the pair as Check/name and Floor/name. main builds its ratios from the same strings,
// and a name that matches no run drops its ratio without a message.
#define WEXFTP_CHECK_BENCH(name, delay, entries, servers)                                                    \
    BENCHMARK_CAPTURE(Check, name, delay, entries, servers)->Unit(benchmark::kMillisecond);                  \
    BENCHMARK_CAPTURE(Floor, name, delay, entries, servers)->Unit(benchmark::kMillisecond)

WEXFTP_CHECK_BENCH(e1_s1_0ms, 0ms, 1, 1);
WEXFTP_CHECK_BENCH(e5_s1_0ms, 0ms, 5, 1);
WEXFTP_CHECK_BENCH(e10_s1_0ms, 0ms, 10, 1);
WEXFTP_CHECK_BENCH(e20_s1_0ms, 0ms, 20, 1);
WEXFTP_CHECK_BENCH(e20_s4_0ms, 0ms, 20, 4);
WEXFTP_CHECK_BENCH(e1_s1_100ms, 100ms, 1, 1);
WEXFTP_CHECK_BENCH(e5_s1_100ms, 100ms, 5, 1);
WEXFTP_CHECK_BENCH(e10_s1_100ms, 100ms, 10, 1);
WEXFTP_CHECK_BENCH(e20_s1_100ms, 100ms, 20, 1);
WEXFTP_CHECK_BENCH(e20_s4_100ms, 100ms, 20, 4);

} // namespace

int main(int argc, char** argv)
{
    std::vector<wexftp::bench::Ratio> ratios;
    for (const char* name : {"e1_s1_0ms", "e5_s1_0ms", "e10_s1_0ms", "e20_s1_0ms", "e20_s4_0ms"})
        ratios.push_back({std::string("Check/") + name, std::string("Floor/") + name, 0});
    for (const char* name : {"e1_s1_100ms", "e5_s1_100ms", "e10_s1_100ms"})
        ratios.push_back({std::string("Check/") + name, std::string("Floor/") + name, 0});
    // Only these two have a target: against a floor of 4.3 s the check may take up to 5.59 s. Time
    // stays at its default, real, because waiting for a server uses hardly any CPU time.
    for (const char* name : {"e20_s1_100ms", "e20_s4_100ms"})
        ratios.push_back({std::string("Check/") + name, std::string("Floor/") + name, 1.3});
    // One pass at 100 ms already takes seconds, so the minimum time is zero and the median comes
    // from three repetitions instead of 31.
    return wexftp::bench::runWithRatios(argc, argv, ratios, {.repetitions = 3, .minTime = "0"});
}
