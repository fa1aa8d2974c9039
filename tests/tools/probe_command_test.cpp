// wexftp-settings test: a server of a settings file against a real FTP server
// on the loopback, its exit status and what it prints.
#include "tool_run.h"

#include "common/gbk.h"
#include "model/unit_param.h"
#include "net/ftp_test_server.h"
#include "net/loopback_sockets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace wexftp::tools::test {
namespace {

const std::string kUserId = "plc@unit:1";
const std::string kPassword = "p:@w" + wexftp::test::gbk("密");

FtpClientUnitParam recordWith(int n, std::uint16_t port, std::string_view root, std::string_view password)
{
    FtpClientUnitParam rec = defaultRecord();
    FtpServerSetting& s = server(rec, n);
    setAddress(s, "127.0.0.1");
    setRootDirectory(s, root);
    setUserId(s, kUserId);
    setPassword(s, password);
    s.portNumber = port;
    s.openMode = 1;
    s.timeout = 30;
    return rec;
}

void expectNoPassword(const ToolRun& run)
{
    EXPECT_FALSE(contains(run.out, kPassword));
    EXPECT_FALSE(contains(run.err, kPassword));
}

class TestCommand : public testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directory(home_.root() / "pub");
        server_ = std::make_unique<net::test::FtpTestServer>("127.0.0.1", home_.root(), kUserId, kPassword);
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
    std::unique_ptr<net::test::FtpTestServer> server_;
};

TEST_F(TestCommand, ReachedServerEndsWithZero)
{
    const ToolRun run = runSettingsTool({"test", fileWith("/pub/", kPassword), "--server", "1"});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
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
    const ToolRun run = runSettingsTool({"test", fileWith("/pub/", kPassword), "--server=1", "--write"});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_TRUE(contains(run.out, "stage: write\noutcome: reached\n")) << run.out;
    EXPECT_TRUE(std::filesystem::is_empty(home_.root() / "pub"));
}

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

TEST(TestCommandWithoutServer, RefusesWhatItCannotTest)
{
    ScratchDir dir;
    const std::string path = dir.path("unit.fcb");
    writeSettingsFile(path, recordWith(0, 21, "/", kPassword));
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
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
