// The connection test against a real FTP server and against loopback sockets
// that refuse, stay silent or stall. Every wait is bounded by the settings'
// time-out or by a stop request.
#include "net/server_probe.h"

#include "common/gbk.h"
#include "common/scratch_dir.h"
#include "model/unit_param.h"
#include "net/ftp_test_server.h"
#include "net/loopback_sockets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

namespace wexftp::net {
namespace {

using namespace std::chrono_literals;
using test::ClosedPort;
using test::FtpTestServer;
using test::SilentListener;
using test::StalledListener;
using wexftp::test::gbk;
using wexftp::test::ScratchDir;

// ':' and '@' would end a user or password in a URL; 密 is two GBK bytes.
const std::string kUserId = "plc@unit:1";
const std::string kPassword = "p:@w" + gbk("密");

// Passive mode and 10 s are the common ground; tests that need another mode or time-out change the
// returned copy.
ServerSettings settingsFor(const std::string& host, std::uint16_t port, std::string root = "/")
{
    ServerSettings s;
    s.address = host;
    s.port = port;
    s.rootDirectory = std::move(root);
    s.userId = kUserId;
    s.password = kPassword;
    s.passive = true;
    s.timeout = 10s;
    return s;
}

struct TestRun {
    ProbeResult result;
    std::vector<ProbeStage> stages;
};

// Runs the probe once and records each stage as it is reported, so that tests can check the path
// taken as well as the stage it ended in.
TestRun runTest(const ServerSettings& s, bool write = false, std::stop_token stop = {})
{
    TestRun run;
    ProbeOptions options;
    options.write = write;
    // The callback refers to the local run, so it may be called only until probeServer returns.
    options.onStage = [&run](ProbeStage stage) { run.stages.push_back(stage); };
    run.result = probeServer(s, options, std::move(stop));
    return run;
}

// No result text may carry the password, whatever happened.
void expectNoPassword(const ProbeResult& r)
{
    EXPECT_EQ(r.lastReply.find(kPassword), std::string::npos);
    EXPECT_EQ(r.detail.find(kPassword), std::string::npos);
}

// Sorted because a directory iterator gives its entries in no set order, and the tests compare
// whole lists. Subfolders are named but not entered.
std::vector<std::string> entries(const std::filesystem::path& dir)
{
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Each test gets a fresh folder tree and a server of its own on the address given by the
// parameter, so files that one test leaves behind cannot reach another.
class ConnectionTest : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        // Skipping or a failed ASSERT in SetUp keeps the test body from running, so the bodies may
        // use server_ without checking it.
        if (!test::loopbackAvailable(GetParam())) GTEST_SKIP() << "no loopback address " << GetParam();
        // "pub" has to come before "pub/inner", as create_directory makes one level only. No
        // permissions are changed here, so the refusals that the write tests expect for the last
        // two have to come from the server.
        for (const char* dir : {"pub", "pub/inner", "readonly", "nodelete"})
            std::filesystem::create_directory(home_.root() / dir);
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the server starts.
        std::ofstream(home_.root() / "pub" / "present.txt") << "x";
        server_ = std::make_unique<FtpTestServer>(GetParam(), home_.root(), kUserId, kPassword);
        ASSERT_TRUE(server_->started()) << server_->problem();
    }

    ServerSettings settings(std::string root = "/") const
    {
        return settingsFor(GetParam(), server_->port(), std::move(root));
    }

    // Declared before server_ and so destroyed after it: the server object goes first, then the
    // folder it serves.
    ScratchDir home_;
    std::unique_ptr<FtpTestServer> server_;
};

TEST_P(ConnectionTest, ReachesAndListsTheRootInPassiveAndActiveMode)
{
    // The transfer mode changes only how the data connection is made; stages, reply and outcome
    // have to be the same for both.
    for (const bool passive : {true, false}) {
        ServerSettings s = settings("/pub/");
        s.passive = passive;
        const TestRun run = runTest(s);
        EXPECT_EQ(run.result.outcome, ProbeOutcome::Reached) << run.result.detail << " passive " << passive;
        EXPECT_EQ(run.result.stage, ProbeStage::List);
        // The whole list is compared, so a stage that is skipped, repeated or out of order fails,
        // and so does a Write that was not asked for.
        EXPECT_EQ(run.stages, (std::vector{ProbeStage::Connect, ProbeStage::Login, ProbeStage::RootDirectory,
                                           ProbeStage::List}));
        // 226 ends the listing. The answer to the later QUIT, normally a 221, must not take its
        // place as the last reply.
        EXPECT_TRUE(run.result.lastReply.starts_with("226")) << run.result.lastReply;
        EXPECT_EQ(run.result.detail, "");
        expectNoPassword(run.result);
    }
}

TEST_P(ConnectionTest, WrongPasswordIsRefusedAtLogin)
{
    ServerSettings s = settings();
    // The wrong password begins with the right one, so the search for kPassword in
    // expectNoPassword also catches an echo of this one.
    s.password = kPassword + "x";
    const TestRun run = runTest(s);
    EXPECT_EQ(run.result.outcome, ProbeOutcome::LoginRefused) << run.result.detail;
    EXPECT_EQ(run.result.stage, ProbeStage::Login);
    EXPECT_TRUE(run.result.lastReply.starts_with("530")) << run.result.lastReply;
    expectNoPassword(run.result);
    EXPECT_EQ(run.result.lastReply.find(s.password), std::string::npos);
}

TEST_P(ConnectionTest, MissingRootDirectoryIsReported)
{
    // Three ways for a directory to be missing: no such name, a name that is a file, and a missing
    // level below a folder that exists.
    for (const std::string root : {"/missing/", "/pub/present.txt/", "/pub/inner/deeper/"}) {
        const TestRun run = runTest(settings(root));
        EXPECT_EQ(run.result.outcome, ProbeOutcome::DirectoryMissing) << root << ": " << run.result.detail;
        EXPECT_EQ(run.result.stage, ProbeStage::RootDirectory) << root;
        EXPECT_TRUE(run.result.lastReply.starts_with("550")) << run.result.lastReply;
    }
}

// Characters that mean something in a URL or an FTP URL path reach the server
// as stored: none of them picks another directory or type.
TEST_P(ConnectionTest, RootDirectoriesAreChangedToAsStored)
{
    // Only the folder with the full name is created, so a misread name would show: "b#c" cut at
    // the "#" asks for "b", and "p%41" decoded asks for "pA", neither of which exists.
    for (const std::string name : {"a;type=d", "b#c", "q?x=1", "p%41", "sp ace", "at@colon:", "%2e%2e"}) {
        std::filesystem::create_directory(home_.root() / name);
        const TestRun run = runTest(settings("/" + name + "/"));
        EXPECT_EQ(run.result.outcome, ProbeOutcome::Reached) << name << ": " << run.result.detail;
    }
    EXPECT_EQ(runTest(settings("/pub/inner/")).result.outcome, ProbeOutcome::Reached);
    // A root directory stored without its closing slash has to work like one that has it.
    EXPECT_EQ(runTest(settings("/pub")).result.outcome, ProbeOutcome::Reached);
    EXPECT_EQ(runTest(settings("")).result.outcome, ProbeOutcome::Reached);
}

TEST_P(ConnectionTest, WriteTestStoresAndDeletesItsFile)
{
    // The file's name is chosen by the probe, so comparing the folder before and after is the way
    // to see that nothing stays.
    const std::vector<std::string> before = entries(home_.root() / "pub");
    const TestRun run = runTest(settings("/pub/"), true);
    EXPECT_EQ(run.result.outcome, ProbeOutcome::Reached) << run.result.detail;
    // On success too the stage is the last one reached, which is List without the write test and
    // Write with it.
    EXPECT_EQ(run.result.stage, ProbeStage::Write);
    EXPECT_EQ(run.stages.back(), ProbeStage::Write);
    EXPECT_TRUE(run.result.lastReply.starts_with("250")) << run.result.lastReply; // the delete's reply
    EXPECT_EQ(run.result.leftoverFile, "");
    EXPECT_EQ(entries(home_.root() / "pub"), before);
    expectNoPassword(run.result);
}

// The root directory can be entered and listed, so the run gets as far as Write and fails only
// when the file is to be stored.
TEST_P(ConnectionTest, WriteTestOnAReadOnlyDirectoryIsNotWritable)
{
    const TestRun run = runTest(settings("/readonly/"), true);
    EXPECT_EQ(run.result.outcome, ProbeOutcome::NotWritable) << run.result.detail;
    EXPECT_EQ(run.result.stage, ProbeStage::Write);
    EXPECT_TRUE(run.result.lastReply.starts_with("550")) << run.result.lastReply;
    EXPECT_EQ(run.result.leftoverFile, "");
    EXPECT_TRUE(entries(home_.root() / "readonly").empty());
}

TEST_P(ConnectionTest, WriteTestNamesTheFileItCouldNotDelete)
{
    const TestRun run = runTest(settings("/nodelete/"), true);
    // A file that was stored but not deleted counts as not writable too; what sets this case apart
    // from a refused store is that leftoverFile is filled.
    EXPECT_EQ(run.result.outcome, ProbeOutcome::NotWritable) << run.result.detail;
    EXPECT_EQ(run.result.stage, ProbeStage::Write);
    EXPECT_TRUE(run.result.lastReply.starts_with("550")) << run.result.lastReply;
    // The name is read from the folder on disk, on the server's side, and then compared with what
    // the probe reports.
    const std::vector<std::string> left = entries(home_.root() / "nodelete");
    ASSERT_EQ(left.size(), 1u);
    EXPECT_TRUE(left[0].starts_with("wexftp-test-")) << left[0];
    // The path is the one on the server, root directory included, so that a user can find the file
    // and remove it.
    EXPECT_EQ(run.result.leftoverFile, "/nodelete/" + left[0]);
}

TEST_P(ConnectionTest, WithoutWriteNothingIsStored)
{
    const TestRun run = runTest(settings("/pub/"), false);
    EXPECT_EQ(run.result.outcome, ProbeOutcome::Reached) << run.result.detail;
    EXPECT_EQ(entries(home_.root() / "pub"), (std::vector<std::string>{"inner", "present.txt"}));
}

// Each TEST_P above runs once per address, so a machine without IPv6 skips its half and still runs
// the other.
INSTANTIATE_TEST_SUITE_P(Loopback, ConnectionTest, testing::Values("127.0.0.1", "::1"),
                         [](const testing::TestParamInfo<std::string>& p) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the addresses themselves, with their dots and colons,
                             // cannot serve.
                             return p.param == "::1" ? std::string("IPv6") : std::string("IPv4");
                         });

TEST(ConnectionTestWithoutServer, ClosedPortIsRefused)
{
    // Has to live until the probe is done: while it holds the port, no other program can start
    // listening there and turn the refusal into a connection.
    const ClosedPort closed("127.0.0.1");
    ASSERT_NE(closed.port(), 0);
    const TestRun run = runTest(settingsFor("127.0.0.1", closed.port()));
    EXPECT_EQ(run.result.outcome, ProbeOutcome::ConnectionRefused) << run.result.detail;
    EXPECT_EQ(run.result.stage, ProbeStage::Connect);
    // Stages are reported as they begin, so a refused connect leaves Connect alone in the list.
    EXPECT_EQ(run.stages, std::vector{ProbeStage::Connect});
}

TEST(ConnectionTestWithoutServer, SilentServerTimesOutAfterTheTimeOut)
{
    SilentListener silent("127.0.0.1");
    ASSERT_NE(silent.port(), 0);
    ServerSettings s = settingsFor("127.0.0.1", silent.port());
    s.timeout = 1s;
    const TestRun run = runTest(s);
    EXPECT_EQ(run.result.outcome, ProbeOutcome::TimedOut) << run.result.detail;
    // The kernel completes the connection, but the Connect stage lasts until the server's
    // greeting, so this still counts as Connect and not as Login.
    EXPECT_EQ(run.result.stage, ProbeStage::Connect);
    // The lower bound leaves 100 ms for clock differences below the time-out of 1 s; the upper one
    // is wide so that a busy machine does not fail the test.
    EXPECT_GE(run.result.elapsed, 900ms);
    EXPECT_LT(run.result.elapsed, 15s);
    // Shows that the time ran out after the handshake, while waiting for the greeting, and not
    // during the connect.
    EXPECT_TRUE(silent.wasConnected());
}

TEST(ConnectionTestWithoutServer, UnusableAddressesAreNotLookedUp)
{
    // The top-level name "invalid" is reserved and never resolves, in any case and with a closing
    // dot too. The others hold characters that no host name has, and "user@host" or "host/x" would
    // change the meaning of a URL built from them.
    for (const std::string address : {"plc-server.invalid", "INVALID.", "", "user@host", "host/x", "a b"}) {
        const TestRun run = runTest(settingsFor(address, 21));
        EXPECT_EQ(run.result.outcome, ProbeOutcome::AddressNotFound) << address;
        EXPECT_EQ(run.result.stage, ProbeStage::Connect);
        // A look-up that waits on a name server could take longer than this bound.
        EXPECT_LT(run.result.elapsed, 1s) << address;
    }
}

// A line end in a stored text would start a command of its own: such a text
// is refused before the server is even connected.
TEST(ConnectionTestWithoutServer, ControlCharactersAreRefusedAndNothingIsSent)
{
    // One listener serves all cases. wasConnected() takes a waiting connection out of the queue,
    // so each case answers for itself.
    SilentListener listener("127.0.0.1");
    ASSERT_NE(listener.port(), 0);
    struct Case {
        // A pointer to member lets each row name the one field it spoils; the other fields keep
        // their good values.
        std::string ServerSettings::*field;
        std::string text;
        std::string_view name;
    };
    // Both line ends count, CR LF and a lone LF, and so does a NUL, for which the length 3 is
    // given because the literal would otherwise end at "p".
    const Case cases[] = {
        {&ServerSettings::rootDirectory, "/a\r\nDELE x/", "root directory"},
        {&ServerSettings::userId, "u\r\nSITE x", "user ID"},
        {&ServerSettings::password, "p\nQUIT", "password"},
        {&ServerSettings::password, std::string("p\0q", 3), "password"},
    };
    for (const Case& c : cases) {
        ServerSettings s = settingsFor("127.0.0.1", listener.port());
        s.*(c.field) = c.text;
        const TestRun run = runTest(s);
        EXPECT_EQ(run.result.outcome, ProbeOutcome::Other) << c.name;
        // The detail names the field but not its text, which for the password must not be shown.
        EXPECT_EQ(run.result.detail, "the " + std::string(c.name) + " holds a control character");
        EXPECT_FALSE(listener.wasConnected()) << c.name;
    }
}

// The stop request comes from another thread while the test waits for a
// handshake (stalled connect) or a greeting (silent server) that never comes.
TEST(ConnectionTestWithoutServer, CancelEndsAStalledTestWithinASecond)
{
    for (const bool handshake : {true, false}) {
        StalledListener stalled("127.0.0.1");
        SilentListener silent("127.0.0.1");
        // Both listeners are set up in each round, and the port picks the wait that is tested: the
        // stalled one never completes the handshake, the silent one never sends a greeting.
        const std::uint16_t port = handshake ? stalled.port() : silent.port();
        ASSERT_NE(port, 0);
        ServerSettings s = settingsFor("127.0.0.1", port);
        // Far above the bound of one second checked below, so that only the stop can end the run
        // in time.
        s.timeout = 30s;
        std::stop_source stop;
        std::chrono::steady_clock::time_point requested;
        // The 300 ms let the probe get into its wait, so that the stop interrupts a running test
        // and not one that has yet to begin.
        std::jthread canceller([&] {
            std::this_thread::sleep_for(300ms);
            requested = std::chrono::steady_clock::now();
            stop.request_stop();
        });
        const TestRun run = runTest(s, false, stop.get_token());
        const auto returned = std::chrono::steady_clock::now();
        // requested is written by the other thread, so it may be read only after this join;
        // returned is taken before it so as not to count the thread's end.
        canceller.join();
        EXPECT_EQ(run.result.outcome, ProbeOutcome::Cancelled) << run.result.detail;
        EXPECT_EQ(run.result.stage, ProbeStage::Connect);
        EXPECT_LT(returned - requested, 1s);
    }
}

TEST(ConnectionTestWithoutServer, StoppedBeforeItBeginsConnectsNothing)
{
    SilentListener listener("127.0.0.1");
    // The stop is requested before the token is handed over, so the probe has to look at it before
    // it opens a socket, not only while it waits.
    std::stop_source stop;
    stop.request_stop();
    const TestRun run = runTest(settingsFor("127.0.0.1", listener.port()), false, stop.get_token());
    EXPECT_EQ(run.result.outcome, ProbeOutcome::Cancelled);
    EXPECT_FALSE(listener.wasConnected());
}

TEST(ServerSettingsOfARecord, AreTheStoredFieldsWithTheTimeOutInItsRange)
{
    // Starts from a default entry and sets each field that is compared, so the expected values do
    // not depend on the defaults.
    FtpServerSetting stored = defaultServer();
    setAddress(stored, "192.168.0.10");
    setRootDirectory(stored, "/data/");
    setUserId(stored, kUserId);
    setPassword(stored, kPassword);
    stored.portNumber = 2121;
    stored.openMode = 1;
    stored.timeout = 45;
    const ServerSettings s = serverSettings(stored);
    EXPECT_EQ(s.address, "192.168.0.10");
    EXPECT_EQ(s.rootDirectory, "/data/");
    EXPECT_EQ(s.userId, kUserId);
    EXPECT_EQ(s.password, kPassword);
    EXPECT_EQ(s.port, 2121);
    EXPECT_TRUE(s.passive);
    EXPECT_EQ(s.timeout, 45s);
    // The time-out is held within 30 to 300 s: 0 and 29 are raised to 30, 300 is the upper end and
    // stays, and 65535, the largest value the field can hold, comes down to 300. The 45 above lies
    // inside and is taken as it is.
    for (const auto& [storedTimeout, taken] : {std::pair{0, 30}, {29, 30}, {300, 300}, {65535, 300}}) {
        stored.timeout = static_cast<std::uint16_t>(storedTimeout);
        EXPECT_EQ(serverSettings(stored).timeout, std::chrono::seconds(taken)) << storedTimeout;
    }
    // Open mode 0 means active and 1 passive; both are checked so that a fixed value for passive
    // would fail.
    stored.openMode = 0;
    EXPECT_FALSE(serverSettings(stored).passive);
}

} // namespace
} // namespace wexftp::net
