// wexftp-settings test: a server of a settings file against a real FTP server
// on the loopback, its exit status and what it prints.
#include "tool_run.h"

#include "common/gbk.h"
#include "model/unit_param.h"
#include "net/curl_connection.h"
#include "net/ftp_test_server.h"
#include "net/loopback_server_entry.h"
#include "net/loopback_sockets.h"
#include "tools/hex.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace wexftp::tools::test {
namespace {

using namespace std::chrono_literals;

// Both hold characters with a meaning of their own in an FTP URL, and the password ends in a GBK
// character. The test server is given the same strings, so a login works only if they arrive
// unchanged.
const std::string kUserId = "plc@unit:1";
const std::string kPassword = "p:@w" + wexftp::test::gbk("密");

// Starts from the default record and sets up server n alone; the refusal test counts on the others
// staying unconfigured.
FtpClientUnitParam recordWith(int n, std::uint16_t port, std::string_view root, std::string_view password)
{
    FtpClientUnitParam rec = defaultRecord();
    net::test::connectToLoopback(rec, n, port, kUserId, password, root);
    return rec;
}

void expectNoPassword(const ToolRun& run)
{
    EXPECT_FALSE(contains(run.out, kPassword));
    EXPECT_FALSE(contains(run.err, kPassword));
}

// Serves home_ over FTP and keeps the settings files in a second directory, so that a look into
// pub sees only what the tool left there.
class TestCommand : public testing::Test {
protected:
    void SetUp() override
    {
        // The root directory of the cases that succeed; /missing/ is never made, which gives the
        // 550 reply.
        std::filesystem::create_directory(home_.root() / "pub");
        server_ = std::make_unique<net::test::FtpTestServer>("127.0.0.1", home_.root(), kUserId, kPassword);
        // A fatal failure in SetUp() keeps the test body from running, so no test works with a
        // server that did not start.
        ASSERT_TRUE(server_->started()) << server_->problem();
    }

    std::string fileWith(std::string_view root, std::string_view password)
    {
        const std::string path = files_.path("unit.fcb");
        writeSettingsFile(path, recordWith(1, server_->port(), root, password));
        return path;
    }

    ScratchDir home_;
    ScratchDir files_;
    // Declared last and so destroyed first, while the directory it serves still exists.
    std::unique_ptr<net::test::FtpTestServer> server_;
};

TEST_F(TestCommand, ReachedServerEndsWithZero)
{
    const ToolRun run = runSettingsTool({"test", fileWith("/pub/", kPassword), "--server", "1"});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    // Compared as a prefix up to the reply code, since the rest of the reply is the server's
    // wording.
    EXPECT_TRUE(run.out.starts_with("server 1: 127.0.0.1 port " + std::to_string(server_->port()) +
                                    ", passive, user plc@unit:1, time-out 30 s\n"
                                    "stage: list\n"
                                    "outcome: reached\n"
                                    "reply: 226"))
        << run.out;
    EXPECT_TRUE(contains(run.out, "\ntime: ")) << run.out;
    EXPECT_EQ(run.err, "");
    expectNoPassword(run);
}

TEST_F(TestCommand, WriteTestLeavesNothingBehind)
{
    // Also covers the --server=1 spelling; the other runs give the number as a separate argument.
    const ToolRun run = runSettingsTool({"test", fileWith("/pub/", kPassword), "--server=1", "--write"});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_TRUE(contains(run.out, "stage: write\noutcome: reached\n")) << run.out;
    EXPECT_TRUE(std::filesystem::is_empty(home_.root() / "pub"));
}

// Status 1 stands for a server that was tried and failed, against 2 for a request refused
// beforehand.
TEST_F(TestCommand, ServerNotReachedEndsWithOne)
{
    struct Case {
        std::string root;
        std::string password;
        std::string says;
    };
    for (const Case& c :
         {Case{"/pub/", kPassword + "x", "stage: login\noutcome: login refused\nreply: 530"},
          Case{"/missing/", kPassword, "stage: root directory\noutcome: directory missing\nreply: 550"}}) {
        const ToolRun run = runSettingsTool({"test", fileWith(c.root, c.password), "--server", "1"});
        EXPECT_EQ(run.status, 1) << run.out << run.err;
        EXPECT_TRUE(contains(run.out, c.says)) << run.out;
        EXPECT_FALSE(contains(run.out, c.password));
        expectNoPassword(run);
    }
}

TEST(TestCommandWithoutServer, ClosedPortIsNotReached)
{
    const net::test::ClosedPort closed("127.0.0.1");
    ASSERT_NE(closed.port(), 0);
    ScratchDir dir;
    const std::string path = dir.path("unit.fcb");
    writeSettingsFile(path, recordWith(0, closed.port(), "/", kPassword));
    const ToolRun run = runSettingsTool({"test", path, "--server", "0"});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(contains(run.out, "stage: connect\noutcome: connection refused\n")) << run.out;
    expectNoPassword(run);
}

std::string fileFor(const ScratchDir& dir, const net::test::ScriptedFtpServer& ftp, int timeout)
{
    FtpClientUnitParam rec = recordWith(0, ftp.port(), "/", kPassword);
    // The accessor server() is used here and not in the tests below, where a variable of the same
    // name hides it.
    server(rec, 0).timeout = static_cast<std::uint16_t>(timeout);
    const std::string path = dir.path("unit.fcb");
    writeSettingsFile(path, rec);
    return path;
}

// What a reply carries reaches the terminal as UTF-8 text: GBK converted as
// the other lines are, control and stray bytes escaped.
TEST(TestCommandAgainstAScriptedServer, PrintsTheReplyAsPlainText)
{
    // 数据 is valid GBK and is converted. 0x9b could begin a GBK pair, but a space cannot follow as
    // its second byte, so 0x9b is escaped alone and the space stays. 0xff begins no pair and 0x07
    // is a control character.
    const std::string reply = "550 /" + wexftp::test::gbk("数据") + ": No such file\x9b \xff\x07";
    std::string hex;
    for (const char c : reply) hex += toHex(std::span<const char>(&c, 1));
    net::test::ScriptedFtpServer server("127.0.0.1", "cwd-reply", hex);
    ASSERT_TRUE(server.started()) << server.problem();
    ScratchDir dir;
    const ToolRun run = runSettingsTool({"test", fileFor(dir, server, 30), "--server", "0"});
    EXPECT_EQ(run.status, 1) << run.out << run.err;
    EXPECT_TRUE(contains(run.out, "stage: root directory\noutcome: directory missing\n"
                                  "reply: 550 /数据: No such file\\x9b \\xff\\x07\n"))
        << run.out;
}

// A server that never answers QUIT holds the tool for the short limit of the
// clean-up, not for the record's time-out, and the time printed includes it.
TEST(TestCommandAgainstAScriptedServer, AQuitNeverAnsweredIsWaitedForBrieflyAndCounted)
{
    net::test::ScriptedFtpServer server("127.0.0.1", "quit-silent");
    ASSERT_TRUE(server.started()) << server.problem();
    ScratchDir dir;
    const auto begin = std::chrono::steady_clock::now();
    const ToolRun run = runSettingsTool({"test", fileFor(dir, server, 300), "--server", "0"});
    const auto took = std::chrono::steady_clock::now() - begin;
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_TRUE(contains(run.out, "time-out 300 s\n")) << run.out;
    // Waiting for the record's time-out would take 300 s; the 3 s are room for the rest of the
    // run.
    EXPECT_LT(took, net::kQuitLimit + 3s);
    const std::size_t at = run.out.find("\ntime: ");
    ASSERT_NE(at, std::string::npos) << run.out;
    // Skips the line break and "time: ", 7 characters in all; stoll() stops at the first character
    // that is no digit.
    const long long ms = std::stoll(run.out.substr(at + 7));
    // The printed time must include the wait for QUIT, with 100 ms allowed for timer differences,
    // and cannot exceed what was measured around the whole run.
    EXPECT_GE(ms, (net::kQuitLimit - 100ms).count()) << run.out;
    EXPECT_LE(ms, std::chrono::duration_cast<std::chrono::milliseconds>(took).count());
}

TEST(TestCommandWithoutServer, RefusesWhatItCannotTest)
{
    ScratchDir dir;
    const std::string path = dir.path("unit.fcb");
    // Only server 0 is set up, so number 2 is valid but not configured, while 4 is outside 0 to 3.
    // Each case must be refused before a connection is made, so nothing has to listen on port 21.
    writeSettingsFile(path, recordWith(0, 21, "/", kPassword));
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // --write and --server belong to the test command, so show and check must call them unknown.
    const Case cases[] = {
        {{"test", path, "--server", "2"}, "server 2 is not configured"},
        {{"test", path}, "test needs --server N"},
        {{"test", path, "--server", "4"}, "the server number is 0, 1, 2 or 3, not '4'"},
        {{"test", path, "--server"}, "--server needs a server number"},
        {{"test", path, "--server", "0", "--server", "1"}, "the server is given twice"},
        {{"test", "--server", "0"}, "test takes one settings file"},
        {{"test", dir.path("missing.fcb"), "--server", "0"}, "missing.fcb"},
        {{"show", path, "--write"}, "unknown option --write"},
        {{"check", path, "--server", "0"}, "unknown option --server"},
    };
    for (const Case& c : cases) {
        const ToolRun run = runSettingsTool(c.args);
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_EQ(run.out, "") << c.message;
        EXPECT_TRUE(contains(run.err, c.message)) << run.err;
        expectNoPassword(run);
    }
}

} // namespace
} // namespace wexftp::tools::test
