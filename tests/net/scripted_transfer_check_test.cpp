// The transfer check against scripted servers that misbehave: a server
// without MLSD, a password echoed in the refusal, a data port that refuses.
#include "net/transfer_check.h"

#include "common/gbk.h"
#include "model/unit_param.h"
#include "net/curl_connection.h"
#include "net/ftp_test_server.h"
#include "net/loopback_server_entry.h"
#include "net/withheld_secret.h"
#include "support/rule_records.h"

#include <gtest/gtest.h>

namespace wexftp::net {
namespace {

using namespace std::chrono_literals;
using namespace wexftp::testing;
using test::ScriptedFtpServer;
using wexftp::test::gbk;

const std::string kPassword = "p:@w" + gbk("密码");

std::vector<EntryResult> checkOn(const ScriptedFtpServer& server, FtpClientUnitParam rec,
                                 std::chrono::milliseconds timeout = 30s)
{
    test::connectToLoopback(rec, 0, server.port(), "plc", kPassword, "/");
    UnitCheckPlan plan = planUnitCheck(rec);
    plan.servers[0]->timeout = timeout;
    return checkUnit(plan, {});
}

TEST(ScriptedTransferCheck, AServerWithoutMlsdIsAskedForNamesOnly)
{
    ScriptedFtpServer server("127.0.0.1", "none");
    ASSERT_TRUE(server.started()) << server.problem();
    FtpClientUnitParam rec = defaultRecord();
    getFile(rec, 0, 0, "/MMC/in", "/in/*");
    const std::vector<EntryResult> results = checkOn(server, rec);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(server.waitFor("MLSD", 1s));
    EXPECT_TRUE(server.waitFor("NLST", 1s)) << "NLST after the refused MLSD";
    EXPECT_EQ(results[0].outcome, CheckOutcome::Ok) << results[0].detail;
    EXPECT_EQ(results[0].matches, 1u);
}

// The server answers MLSD with 502: it is asked once, then every folder is
// listed in it (CWD, then LIST or NLST).
TEST(ScriptedTransferCheck, AServerWithoutMlsdIsCheckedThroughCwdAndList)
{
    ScriptedFtpServer server("127.0.0.1", "none");
    ASSERT_TRUE(server.started()) << server.problem();
    FtpClientUnitParam rec = defaultRecord();
    putFile(rec, 0, 0, "/out", "/MMC/a.csv");
    getFile(rec, 1, 0, "/MMC/in", "/in/*");
    logTo(rec, 0, 0, "/log");
    const std::vector<EntryResult> results = checkOn(server, rec);
    ASSERT_EQ(results.size(), 3u);
    for (const EntryResult& r : results) EXPECT_EQ(r.outcome, CheckOutcome::Ok) << r.detail;
    EXPECT_EQ(results[1].matches, 1u);
    for (const char* verb : {"MLSD", "CWD", "LIST", "CWD", "NLST", "CWD", "LIST"})
        EXPECT_TRUE(server.waitFor(verb, 1s)) << verb;
    ASSERT_TRUE(server.waitFor("QUIT", 1s));
    EXPECT_FALSE(server.waitFor("MLSD", 100ms)) << "MLSD is asked once a session";
}

// libcurl reads a 450 to a listing as an empty one; to MLSD of a folder it may
// mean there is none, so the change of directory decides.
TEST(ScriptedTransferCheck, A450ToMlsdIsNoEmptyFolder)
{
    ScriptedFtpServer server("127.0.0.1", "mlsd-450");
    ASSERT_TRUE(server.started()) << server.problem();
    FtpClientUnitParam rec = defaultRecord();
    putFile(rec, 0, 0, "/gone", "/MMC/a.csv");
    putFile(rec, 1, 0, "/out", "/MMC/a.csv");
    const std::vector<EntryResult> results = checkOn(server, rec);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].outcome, CheckOutcome::FolderMissing) << results[0].detail;
    EXPECT_EQ(results[1].outcome, CheckOutcome::Ok) << results[1].detail;
}

// A slow or vanishing server costs one entry: a listing that never stops
// coming ends at the limit of a whole transfer, named as such, and one the
// server cuts off by closing the connection says so (not a stale errno of an
// earlier socket call). The server's next entry is not checked, with the
// reason, rather than waited for or logged in again.
TEST(ScriptedTransferCheck, ASlowOrVanishingServerCostsOneEntryAndSaysWhy)
{
    struct Case {
        const char* scenario;
        ProbeOutcome connection; // of the first entry and the reason of the second
        const char* firstDetail;
        std::string secondDetail;
    };
    const std::string dripped =
        "the listing did not end within 3 s, the limit of a whole transfer (10 times the time-out)";
    const Case cases[] = {
        {"drip-listing", ProbeOutcome::TimedOut, dripped.c_str(),
         "not checked: an earlier entry of this server ran out of time (" + dripped + ")"},
        {"close-in-listing", ProbeOutcome::Other, "the server closed the connection during the listing",
         "not checked: the server closed the connection during an earlier entry"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scenario);
        ScriptedFtpServer server("127.0.0.1", c.scenario);
        ASSERT_TRUE(server.started()) << server.problem();
        FtpClientUnitParam rec = defaultRecord();
        getFile(rec, 0, 0, "/MMC/in", "/in/*.csv");
        putFile(rec, 1, 0, "/out", "/MMC/a.csv");
        const auto start = std::chrono::steady_clock::now();
        const std::vector<EntryResult> results = checkOn(server, rec, 300ms);
        EXPECT_LT(std::chrono::steady_clock::now() - start, 5s) << "one limit, not two";
        ASSERT_EQ(results.size(), 2u);
        EXPECT_EQ(results[0].outcome, CheckOutcome::Other);
        EXPECT_EQ(results[0].detail, c.firstDetail);
        EXPECT_EQ(results[1].outcome, CheckOutcome::NotChecked);
        EXPECT_EQ(results[1].detail, c.secondDetail);
        EXPECT_EQ(results[1].connection, c.connection);
        EXPECT_TRUE(server.waitFor("USER", 1s));
        EXPECT_FALSE(server.waitFor("USER", 100ms)) << "one login";
    }
}

// The check sends QUIT but needs nothing from its answer: a server that never
// answers it holds the check for no time at all (the connection test waits).
TEST(ScriptedTransferCheck, TheAnswerToQuitIsNotWaitedFor)
{
    ScriptedFtpServer server("127.0.0.1", "quit-silent");
    ASSERT_TRUE(server.started()) << server.problem();
    FtpClientUnitParam rec = defaultRecord();
    putFile(rec, 0, 0, "/out", "/MMC/a.csv");
    const auto start = std::chrono::steady_clock::now();
    const std::vector<EntryResult> results = checkOn(server, rec);
    EXPECT_LT(std::chrono::steady_clock::now() - start, kQuitLimit / 2);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].outcome, CheckOutcome::Ok) << results[0].detail;
    EXPECT_TRUE(server.waitFor("QUIT", 1s));
}

TEST(ScriptedTransferCheck, AnEchoedPasswordIsWithheldFromEveryEntry)
{
    for (const std::string scenario : {"echo-password", "echo-password-utf8"}) {
        ScriptedFtpServer server("127.0.0.1", scenario, "600");
        ASSERT_TRUE(server.started()) << server.problem();
        FtpClientUnitParam rec = defaultRecord();
        putFile(rec, 0, 0, "/out", "/MMC/a.csv");
        logTo(rec, 0, 0, "/out");
        for (const EntryResult& r : checkOn(server, rec)) {
            EXPECT_EQ(r.outcome, CheckOutcome::LoginRefused) << scenario << ": " << r.detail;
            EXPECT_EQ(r.lastReply, kWithheldReply) << scenario;
            EXPECT_EQ(r.detail.find("p:@w"), std::string::npos) << scenario;
        }
    }
}

TEST(ScriptedTransferCheck, ARefusedDataPortIsSaidAsSuch)
{
    ScriptedFtpServer server("127.0.0.1", "refuse-data");
    ASSERT_TRUE(server.started()) << server.problem();
    FtpClientUnitParam rec = defaultRecord();
    putFile(rec, 0, 0, "/out", "/MMC/a.csv");
    const std::vector<EntryResult> results = checkOn(server, rec);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].outcome, CheckOutcome::Other);
    EXPECT_EQ(results[0].connection, ProbeOutcome::DataConnectionFailed);
    EXPECT_TRUE(results[0].detail.starts_with("the data connection (passive mode) to port "))
        << results[0].detail;
}

} // namespace
} // namespace wexftp::net
