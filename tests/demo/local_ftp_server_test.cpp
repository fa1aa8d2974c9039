// The sample's servers reach no other machine, and the demo's local FTP server
// serves every one of them on this machine: the connection test, with its
// write check, and the check of the entries succeed for each.
#include "common/scratch_dir.h"
#include "demo/local_ftp_server.h"
#include "demo/sample_project.h"
#include "model/unit_param.h"
#include "net/server_probe.h"
#include "net/transfer_check.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace wexftp::demo {
namespace {

// Walks through the servers of all sample units. An address must either be on this machine, with
// the sample port, or end in ".invalid", a domain reserved so that it never resolves.
TEST(LocalFtpServer, EverySampleServerIsOnThisMachineOrNamedInTheInvalidDomain)
{
    int loopback = 0;
    for (const auto& [number, data] : sampleProject().units)
        for (int n = 0; n < kServerCount; ++n) {
            const std::string a(address(server(data.record, n)));
            // An empty address means an unused server place.
            if (a.empty()) continue;
            SCOPED_TRACE("unit " + std::to_string(number) + " server " + std::to_string(n) + ": " + a);
            if (isLoopbackAddress(a)) {
                ++loopback;
                EXPECT_EQ(server(data.record, n).portNumber, kSamplePort);
            } else {
                EXPECT_TRUE(a.ends_with(".invalid"));
            }
        }
    // Without a lower bound the test would also pass for a sample with no local servers at all.
    EXPECT_GE(loopback, 4);
}

TEST(LocalFtpServer, LoopbackAccountsHoldTheRootsAndTheEntriesFolders)
{
    const std::vector<FtpAccount> accounts = loopbackAccounts(sampleProject());
    // ASSERT, because the next line takes the second account and must not reach past the end. The
    // test relies on the order in which the accounts are listed.
    ASSERT_EQ(accounts.size(), 4u);
    const FtpAccount& line1 = accounts[1];
    EXPECT_EQ(line1.userId, "line1");
    // The root keeps its "/" at the end, while the folders of the entries are held without one.
    EXPECT_TRUE(line1.folders.contains("/data/"));
    EXPECT_TRUE(line1.folders.contains("/data/recipe")) << "folder of a GET source";
    EXPECT_TRUE(line1.folders.contains("/data/dev")) << "PUT destination";
    EXPECT_TRUE(line1.folders.contains("/data/trace")) << "log/trace destination";
}

TEST(LocalFtpServer, ConnectionTestOfEverySampleServerOnThisMachineSucceeds)
{
    // Declared before the server, so the server is destroyed first and its folder is removed after
    // that.
    test::ScratchDir home;
    LocalFtpServer local(loopbackAccounts(sampleProject()), home.root(), 0); // a free port
    ASSERT_TRUE(local.started()) << local.problem();
    int probed = 0;
    for (const auto& [number, data] : sampleProject().units)
        for (int n = 0; n < kServerCount; ++n) {
            const FtpServerSetting& s = server(data.record, n);
            if (!isConfigured(s) || !isLoopbackAddress(address(s))) continue;
            SCOPED_TRACE("unit " + std::to_string(number) + " server " + std::to_string(n));
            net::ServerSettings settings = net::serverSettings(s);
            // The record holds the fixed sample port, but this server was started on a free one,
            // so the port has to be replaced before the probe.
            settings.port = local.port();
            settings.timeout = std::chrono::seconds(10);
            net::ProbeOptions options;
            // Asks for the write check too, so the account must be allowed to write and not only
            // to log in.
            options.write = true;
            const net::ProbeResult r = net::probeServer(settings, options);
            EXPECT_EQ(r.outcome, net::ProbeOutcome::Reached) << r.detail << " / " << r.lastReply;
            ++probed;
        }
    EXPECT_GE(probed, 4);
}

TEST(LocalFtpServer, GetEntriesFindASampleFileThatTheirPatternMatches)
{
    // "*" is filled with "sample" and "?" with "0", so the result is a name that the pattern
    // matches. A path without wildcards comes back as it is.
    EXPECT_EQ(sampleFileFor("/data/recipe/a*.csv"), "/data/recipe/asample.csv");
    EXPECT_EQ(sampleFileFor("/data/log?.txt"), "/data/log0.txt");
    EXPECT_EQ(sampleFileFor("/top.csv"), "/top.csv");
    // "\x81\x2A" is one double-byte character whose trail byte has the value of "*".
    EXPECT_EQ(sampleFileFor("/d/\x81\x2A*"), "/d/\x81\x2Asample");
}

TEST(LocalFtpServer, EveryCheckedEntryOfTheSampleIsOkAgainstTheLocalServer)
{
    test::ScratchDir home;
    LocalFtpServer local(loopbackAccounts(sampleProject()), home.root(), 0);
    ASSERT_TRUE(local.started()) << local.problem();
    int checked = 0;
    for (const auto& [number, data] : sampleProject().units) {
        // The plan is made from the record and then pointed at the local server, so the entries
        // are checked with the paths the sample really holds.
        net::UnitCheckPlan plan = net::planUnitCheck(data.record);
        for (auto& s : plan.servers) {
            if (!s || !isLoopbackAddress(s->address)) {
                s.reset(); // a server in the .invalid domain is not the local server's
                continue;
            }
            s->port = local.port();
            s->timeout = std::chrono::seconds(10);
        }
        const std::vector<net::EntryResult> results = net::checkUnit(plan, {});
        // Results and entries are matched by index below, so their numbers must agree first.
        ASSERT_EQ(results.size(), plan.entries.size());
        for (std::size_t i = 0; i < results.size(); ++i) {
            const net::EntryCheck& e = plan.entries[i];
            const int s = e.server;
            // Entries of a server reset above are still in the plan and have a result, but nothing
            // was there to answer them, so they are passed over.
            if (s >= static_cast<int>(plan.servers.size()) || !plan.servers[static_cast<std::size_t>(s)])
                continue;
            SCOPED_TRACE("unit " + std::to_string(number) + " " + std::string(net::blockWord(e.block)) + " " +
                         std::to_string(e.id) + ": " + e.serverPath);
            EXPECT_EQ(results[i].outcome, net::CheckOutcome::Ok)
                << results[i].detail << " / " << results[i].lastReply;
            ++checked;
        }
    }
    EXPECT_GE(checked, 4);
}

TEST(LocalFtpServer, ItListensWhereTheSampleServersPoint)
{
    // The four accounts share two addresses, and each address is listed once, with localhost as
    // 127.0.0.1.
    EXPECT_EQ(listenAddresses(loopbackAccounts(sampleProject())),
              (std::vector<std::string>{"127.0.0.1", "127.0.0.2"}))
        << "localhost and 127.0.0.2";
    // The whole 127 block counts as this machine, and the name is compared without regard to case.
    for (const char* a : {"127.0.0.1", "127.0.0.2", "127.1.2.3", "::1", "LocalHost"})
        EXPECT_TRUE(isLoopbackAddress(a)) << a;
    // Near misses: an address of three parts, a longer name that only begins with "localhost", and
    // no address.
    for (const char* a : {"128.0.0.1", "10.0.0.1", "127.0.0", "localhost.invalid", ""})
        EXPECT_FALSE(isLoopbackAddress(a)) << a;
}

TEST(LocalFtpServer, ATakenPortIsSaidInWords)
{
    test::ScratchDir home;
    // Each server has a folder of its own, so the port is the only thing they can clash over.
    LocalFtpServer first(loopbackAccounts(sampleProject()), home.root() / "first", 0);
    ASSERT_TRUE(first.started()) << first.problem();
    LocalFtpServer second(loopbackAccounts(sampleProject()), home.root() / "second", first.port());
    EXPECT_FALSE(second.started());
    EXPECT_NE(second.problem().find("port " + std::to_string(first.port()) + " on 127.0.0.1 is taken"),
              std::string::npos)
        << second.problem();
    EXPECT_NE(second.problem().find("another wexftp-demo"), std::string::npos) << second.problem();
    // "None" is how Python prints a missing value; it must not end up in a message for the user.
    EXPECT_EQ(second.problem().find("None"), std::string::npos) << second.problem();
}

TEST(LocalFtpServer, AServerThatEndsWhileWatchedIsReportedOnceAndAStoppedOneNever)
{
    std::mutex lock;
    std::condition_variable said;
    std::vector<std::string> ends;
    // The note may come from another thread, so ends is changed under the lock and the waiting
    // test is woken.
    const auto note = [&](const std::string& why) {
        const std::lock_guard<std::mutex> hold(lock);
        ends.push_back(why);
        said.notify_all();
    };
    {
        ServerProcess ending(
            {WEXFTP_TEST_PYTHON, "-c",
             "import time; print('PORT 1', flush=True); time.sleep(0.3); raise SystemExit(3)"});
        ASSERT_EQ(ending.port(), 1) << ending.problem();
        ending.watchForEnd(note);
        std::unique_lock<std::mutex> hold(lock);
        // The condition is tested before waiting, so an end noted earlier is not missed. hold is
        // declared after ending and so lets go of the lock before the process object is destroyed.
        EXPECT_TRUE(said.wait_for(hold, std::chrono::seconds(10), [&] { return !ends.empty(); }));
    }
    // Exactly one entry: compared only after the process object is gone, so a second report from
    // its destruction would be seen.
    EXPECT_EQ(ends, std::vector<std::string>{"exit status 3"});

    ends.clear();
    {
        test::ScratchDir home;
        LocalFtpServer stopped(loopbackAccounts(sampleProject()), home.root(), 0);
        ASSERT_TRUE(stopped.started()) << stopped.problem();
        // The server is stopped by its destructor at the end of this block, while it is still
        // being watched.
        stopped.watchForEnd(note);
    }
    const std::lock_guard<std::mutex> hold(lock);
    EXPECT_TRUE(ends.empty()) << "the demo's own stop is no news";
}

TEST(LocalFtpServer, AProjectWithoutServersOnThisMachineStartsNoServer)
{
    test::ScratchDir home;
    // No accounts, as for a project without local servers: the server does not start, and
    // problem() must say why.
    LocalFtpServer local({}, home.root(), 0);
    EXPECT_FALSE(local.started());
    EXPECT_FALSE(local.problem().empty());
    // Nothing is written to the working folder when the demo could make no folder.
    LocalFtpServer homeless(loopbackAccounts(sampleProject()), {}, 0);
    EXPECT_FALSE(homeless.started());
    // A relative name, looked up in the folder the test runs in; a file of that name left there
    // earlier would fail the test.
    EXPECT_FALSE(std::filesystem::exists("accounts.txt"));
}

} // namespace
} // namespace wexftp::demo
