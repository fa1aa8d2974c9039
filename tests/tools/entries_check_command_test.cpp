// wexftp-settings test --entries: a unit's transfer entries against a real FTP
// server on the loopback, the lines and JSON it prints and its exit status.
#include "tool_run.h"

#include "common/gbk.h"
#include "model/unit_param.h"
#include "net/folder_tree.h"
#include "net/ftp_test_server.h"
#include "net/loopback_server_entry.h"
#include "support/rule_records.h"
#include "tools/hex.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <regex>
#include <sstream>

namespace wexftp::tools::test {
namespace {

using namespace wexftp::testing;

const std::string kUserId = "plc@unit:1";
const std::string kPassword = "p:@w" + wexftp::test::gbk("密");

void connectTo(FtpClientUnitParam& rec, int n, std::uint16_t port, std::string_view password)
{
    net::test::connectToLoopback(rec, n, port, kUserId, password);
}

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

class EntriesCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        net::test::makeTree(home_.root(), {"pub/out/", "pub/in/log1.csv", "pub/in/log2.csv", "readonly/"});
        server_ = std::make_unique<net::test::FtpTestServer>("127.0.0.1", home_.root(), kUserId, kPassword);
        ASSERT_TRUE(server_->started()) << server_->problem();
        rec_ = defaultRecord();
        connectTo(rec_, 0, server_->port(), kPassword);
    }

    std::string file()
    {
        const std::string path = files_.path("unit.fcb");
        writeSettingsFile(path, rec_);
        return path;
    }

    ScratchDir home_;
    ScratchDir files_;
    std::unique_ptr<net::test::FtpTestServer> server_;
    FtpClientUnitParam rec_{};
};

TEST_F(EntriesCommand, EveryEntryOkEndsWithZero)
{
    putFile(rec_, 0, 0, "/pub/out", "/MMC/a.csv");
    getFile(rec_, 1, 0, "/MMC/in", "/pub/in/log?.csv");
    logTo(rec_, 2, 0, "/pub/out");
    const ToolRun run = runSettingsTool({"test", file(), "--entries"});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    const std::vector<std::string> got = lines(run.out);
    ASSERT_EQ(got.size(), 3u) << run.out;
    EXPECT_TRUE(
        got[0].starts_with("file 0: ok server 0, destination folder ~/pub/out: listed; memory card side "
                           "/MMC/a.csv not checked; reply: 226"))
        << got[0];
    EXPECT_TRUE(got[1].starts_with("file 1: ok server 0, source ~/pub/in/log?.csv: 2 files match: log"))
        << got[1];
    EXPECT_TRUE(got[2].starts_with("log 2: ok server 0, destination folder ~/pub/out: listed; reply: 226"))
        << got[2];
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(server_->logins(), 1);
}

TEST_F(EntriesCommand, OneWordPerEntryAndOneWhenAnEntryIsNotOk)
{
    connectTo(rec_, 1, server_->port(), kPassword + "x");
    putFile(rec_, 0, 0, "/pub/missing", "/MMC/a.csv");
    getFile(rec_, 1, 0, "/MMC/in", "/pub/in/*.txt");
    putFile(rec_, 2, 0, "/readonly", "/MMC/a.csv");
    putFile(rec_, 3, 1, "/pub/out", "/MMC/a.csv");
    putFile(rec_, 4, 3, "/pub/out", "/MMC/a.csv"); // server 3 is not configured
    logTo(rec_, 9, 0, "/pub/out");
    const std::string path = file();
    const std::vector<std::uint8_t> before = readBytes(path);
    const ToolRun run = runSettingsTool({"test", path, "--entries", "--write"});
    EXPECT_EQ(run.status, 1) << run.out << run.err;
    const std::vector<std::string> got = lines(run.out);
    const std::vector<std::string> starts{
        "file 0: folder-missing server 0, destination folder ~/pub/missing: the folder does not exist",
        "file 1: no-match server 0, source ~/pub/in/*.txt: no file in /pub/in/ matches *.txt",
        "file 2: not-writable server 0, destination folder ~/readonly",
        "file 3: login-refused server 1,",
        "file 4: not-checked server 3, destination folder ~/pub/out: server 3 is not configured",
        "log 9: ok server 0, destination folder ~/pub/out: listed, a file stored and deleted again",
    };
    ASSERT_EQ(got.size(), starts.size()) << run.out;
    for (std::size_t i = 0; i < starts.size(); ++i) EXPECT_TRUE(got[i].starts_with(starts[i])) << got[i];
    EXPECT_TRUE(contains(run.out, "reply: 530")) << run.out;
    EXPECT_FALSE(contains(run.out, kPassword));
    EXPECT_FALSE(contains(run.err, kPassword));
    EXPECT_EQ(readBytes(path), before);
}

TEST_F(EntriesCommand, JsonHoldsTheSameResults)
{
    putFile(rec_, 0, 0, "/pub/out", "/MMC/a.csv");
    getFile(rec_, 1, 0, "/MMC/in", "/pub/in/log?.csv");
    getFile(rec_, 2, 0, "/MMC/in", "/pub/in/none?.csv");
    const ToolRun run = runSettingsTool({"test", file(), "--entries", "--json"});
    EXPECT_EQ(run.status, 1) << run.out << run.err;
    const nlohmann::json j = nlohmann::json::parse(run.out);
    EXPECT_EQ(j["ok"], false);
    EXPECT_EQ(j["write"], false);
    ASSERT_EQ(j["entries"].size(), 3u);
    const nlohmann::json& put = j["entries"][0];
    EXPECT_EQ(put["block"], "file");
    EXPECT_EQ(put["id"], 0);
    EXPECT_EQ(put["server"], 0);
    EXPECT_EQ(put["check"], "destination-folder");
    EXPECT_EQ(put["serverPath"], "/pub/out");
    EXPECT_EQ(put["cardPath"], "/MMC/a.csv");
    EXPECT_EQ(put["result"], "ok");
    EXPECT_EQ(put["writeTested"], false);
    EXPECT_TRUE(put["reply"].get<std::string>().starts_with("226"));
    const nlohmann::json& get = j["entries"][1];
    EXPECT_EQ(get["check"], "source-files");
    EXPECT_EQ(get["matches"], 2);
    EXPECT_EQ(get["firstMatches"].size(), 2u);
    EXPECT_EQ(j["entries"][2]["result"], "no-match");
}

// Entries checked against a scripted server whose listing is given by the test.
class ScriptedEntriesCommand : public ::testing::Test {
protected:
    ToolRun check(const std::string& scenario, const std::string& argument, const std::string& source,
                  bool json)
    {
        net::test::ScriptedFtpServer server("127.0.0.1", scenario, argument);
        EXPECT_TRUE(server.started()) << server.problem();
        FtpClientUnitParam rec = defaultRecord();
        net::test::connectToLoopback(rec, 0, server.port(), "plc", "pw", "/");
        getFile(rec, 0, 0, "/MMC/in", source);
        const std::string path = files_.path("unit.fcb");
        writeSettingsFile(path, rec);
        std::vector<std::string> args{"test", path, "--entries"};
        if (json) args.push_back("--json");
        return runSettingsTool(args);
    }

    ScratchDir files_;
};

TEST_F(ScriptedEntriesCommand, ACutListingIsSaidInTheLineAsInTheJson)
{
    // 20000 names of 64 bytes: more than the 1 MiB the check reads.
    const ToolRun text = check("many-names", "20000", "/in/*.csv", false);
    EXPECT_EQ(text.status, 0) << text.out << text.err;
    const std::vector<std::string> got = lines(text.out);
    ASSERT_EQ(got.size(), 1u) << text.out;
    EXPECT_TRUE(got[0].starts_with("file 0: ok server 0, source ~/in/*.csv: ")) << got[0];
    EXPECT_TRUE(std::regex_search(got[0], std::regex(": 1[0-9]{4} files match: file-000001_+\\.csv, ")))
        << got[0];
    EXPECT_TRUE(contains(got[0], ", ...; the listing was cut; ")) << got[0];

    const ToolRun json = check("many-names", "20000", "/in/*.csv", true);
    EXPECT_EQ(json.status, 0) << json.out << json.err;
    const nlohmann::json entry = nlohmann::json::parse(json.out)["entries"][0];
    EXPECT_EQ(entry["result"], "ok");
    EXPECT_EQ(entry["detail"], "the listing was cut");
    const auto matches = entry["matches"].get<std::size_t>();
    EXPECT_GT(matches, 1000u);
    EXPECT_LT(matches, 20000u);
}

TEST_F(ScriptedEntriesCommand, OddBytesInNamesMatchAndAreEscapedAlikeInLineAndJson)
{
    // A stray lead byte before ".csv", a byte GBK has no character for, a
    // plain double-byte name, a control byte and a name that must not match.
    const std::string names = "812e637376,ff612e637376," +
                              toHex(std::span<const char>(wexftp::test::gbk("日志") + ".csv")) +
                              ",611b2e637376,812e747874";
    const ToolRun text = check("names", names, "/in/*.csv", false);
    EXPECT_EQ(text.status, 0) << text.out << text.err;
    EXPECT_EQ(text.out, "file 0: ok server 0, source ~/in/*.csv: 4 files match: \\x81.csv, \\xffa.csv, "
                        "日志.csv, a\\x1b.csv; memory card side /MMC/in not checked; reply: 226 done\n");

    const ToolRun json = check("names", names, "/in/*.csv", true);
    EXPECT_EQ(json.status, 0) << json.out << json.err;
    EXPECT_FALSE(contains(json.out, "?")) << json.out;
    const nlohmann::json entry = nlohmann::json::parse(json.out)["entries"][0];
    EXPECT_EQ(entry["matches"], 4);
    const std::vector<std::string> firstMatches{"\\x81.csv", "\\xffa.csv", "日志.csv", "a\\x1b.csv"};
    EXPECT_EQ(entry["firstMatches"].get<std::vector<std::string>>(), firstMatches);

    // A name made of a lead byte and a byte that can be its trail byte stays one character.
    const ToolRun pair = check("names", "81402e637376", "/in/?.csv", false);
    EXPECT_EQ(pair.status, 0) << pair.out << pair.err;
    EXPECT_TRUE(contains(pair.out, ": 1 file matches: ")) << pair.out;
}

TEST(EntriesCommandWithoutServer, UsageAndEmptyUnit)
{
    ScratchDir dir;
    const std::string path = dir.path("unit.fcb");
    writeSettingsFile(path, defaultRecord());
    const ToolRun empty = runSettingsTool({"test", path, "--entries"});
    EXPECT_EQ(empty.status, 0);
    EXPECT_EQ(empty.out, "no configured entries\n");
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{"test", path, "--entries", "--server", "0"}, "--server N and --entries exclude each other"},
        {{"test", path, "--server", "0", "--json"}, "--json goes with --entries"},
        {{"test", path}, "test needs --server N or --entries"},
        {{"show", path, "--entries"}, "unknown option --entries"},
    };
    for (const Case& c : cases) {
        const ToolRun run = runSettingsTool(c.args);
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_EQ(run.out, "") << c.message;
        EXPECT_TRUE(contains(run.err, c.message)) << run.err;
    }
}

} // namespace
} // namespace wexftp::tools::test
