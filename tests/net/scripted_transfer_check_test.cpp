// The transfer check against scripted servers that misbehave: a server
// without MLSD, a password echoed in the refusal, a data port that refuses.
#include "net/transfer_check.h"

#include "common/gbk.h"
#include "model/unit_param.h"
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
                                 UnitCheckPlan* planOut = nullptr)
{
    test::connectToLoopback(rec, 0, server.port(), "plc", kPassword, "/");
    const UnitCheckPlan plan = planUnitCheck(rec);
    if (planOut != nullptr) *planOut = plan;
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
