// A unit's transfer check against a real FTP server (pyftpdlib on the
// loopback, a prepared folder tree) and against loopback sockets that refuse
// or stay silent: every result, one login per server, cancel, refused paths.
#include "net/transfer_check.h"

#include "common/gbk.h"
#include "common/scratch_dir.h"
#include "model/unit_param.h"
#include "net/folder_tree.h"
#include "net/ftp_test_server.h"
#include "net/loopback_server_entry.h"
#include "net/loopback_sockets.h"
#include "support/rule_records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <thread>

namespace wexftp::net {
namespace {

using namespace std::chrono_literals;
using namespace wexftp::testing;
using test::FtpTestServer;
using wexftp::test::gbk;
using wexftp::test::ScratchDir;

// Both hold the characters that separate user, password and host in a URL, and the password also
// holds GBK bytes outside ASCII. A login that works with them shows that they reach the server
// unaltered.
const std::string kUserId = "plc@unit:1";
const std::string kPassword = "p:@w" + gbk("密");

// Points server s of the record at a loopback port. The password can be replaced so that a test
// can provoke a refused login.
void connectTo(FtpClientUnitParam& rec, int s, std::uint16_t port, const std::string& password = kPassword)
{
    test::connectToLoopback(rec, s, port, kUserId, password);
}

// A GET with the device flag: the card path stays empty, and the check looks for exactly the one
// file named by src.
FtpFileTransSetting& getDevice(FtpClientUnitParam& rec, int id, int s, const std::string& src)
{
    FtpFileTransSetting& e = getFile(rec, id, s, "", src);
    e.transferFlags |= FTP_TRANS_DEVICE;
    return e;
}

// What one run leaves behind. Results run parallel to plan.entries, so one index serves both, and
// begun holds such indexes in the order in which the entries were reported.
struct CheckRun {
    UnitCheckPlan plan;
    std::vector<EntryResult> results;
    std::vector<std::size_t> begun;

    // Finds the plan entry by block and id and returns the result at the same index. The block is
    // needed because file transfers and log traces number their ids separately: both can have an
    // id 0. An unknown pair throws, which fails the test instead of reading a wrong result.
    const EntryResult& of(EntryBlock block, int id) const
    {
        for (std::size_t i = 0; i < plan.entries.size(); ++i)
            if (plan.entries[i].block == block && plan.entries[i].id == id) return results[i];
        throw std::out_of_range("no such entry");
    }
    const EntryResult& file(int id) const { return of(EntryBlock::FileTransfer, id); }
    const EntryResult& log(int id) const { return of(EntryBlock::LogTrace, id); }
};

// Plans the whole record and runs the plan with the callback recording into run. The callback
// holds a reference to that local, which outlives the checkUnit call.
CheckRun check(const FtpClientUnitParam& rec, bool write = false, std::stop_token stop = {})
{
    CheckRun run;
    run.plan = planUnitCheck(rec);
    UnitCheckOptions options;
    options.write = write;
    options.onEntry = [&run](std::size_t i) { run.begun.push_back(i); };
    run.results = checkUnit(run.plan, options, std::move(stop));
    return run;
}

std::vector<std::string> entries(const std::filesystem::path& dir)
{
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    // A directory iterator gives no fixed order, so the names are sorted to make the result
    // comparable.
    std::sort(names.begin(), names.end());
    return names;
}

// The server's reply and the detail text are meant for display, so neither may contain the
// password, whatever the outcome of the entry.
void expectNoPassword(const CheckRun& run)
{
    for (const EntryResult& r : run.results) {
        EXPECT_EQ(r.lastReply.find(kPassword), std::string::npos) << r.lastReply;
        EXPECT_EQ(r.detail.find(kPassword), std::string::npos) << r.detail;
    }
}

// Gives each test its own folder tree, its own FTP server and a record whose server 0 logs in
// there. Command and login counts therefore start from zero in each test.
class TransferCheck : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A trailing slash makes a folder, so log9.csv is a folder with the name of a file. The
        // tree must exist before the server starts on it.
        test::makeTree(home_.root(), {"pub/out/", "pub/in/log1.csv", "pub/in/log2.csv", "pub/in/log3.csv",
                                      "pub/in/log12.csv", "pub/in/data.csv", "pub/in/log9.csv/",
                                      "pub/dev/values.csv", "readonly/out/"});
        server_ = std::make_unique<FtpTestServer>("127.0.0.1", home_.root(), kUserId, kPassword);
        // A fatal failure in SetUp keeps the test body from running against a server that is not
        // there.
        ASSERT_TRUE(server_->started()) << server_->problem();
        rec_ = defaultRecord();
        connectTo(rec_, 0, server_->port());
    }

    // Members are destroyed in reverse order, so the server goes before the folder tree it serves.
    ScratchDir home_;
    std::unique_ptr<FtpTestServer> server_;
    FtpClientUnitParam rec_{};
};

// Ten entries on server 0 cover a match of many, one and none, a missing file, a missing folder
// and a read-only folder. One entry's failure must not change the next one's result or cost
// another login.
TEST_F(TransferCheck, EachEntryGetsItsOwnResultOverOneLogin)
{
    putFile(rec_, 0, 0, "/pub/out", "/MMC/a.csv");
    putFile(rec_, 1, 0, "/pub/missing", "/MMC/a.csv");
    getFile(rec_, 2, 0, "/MMC/in", "/pub/in/log?.csv");
    getFile(rec_, 3, 0, "/MMC/in", "/pub/in/data.c?v");
    getFile(rec_, 4, 0, "/MMC/in", "/pub/in/*.txt");
    getDevice(rec_, 5, 0, "/pub/dev/values.csv");
    getDevice(rec_, 6, 0, "/pub/dev/missing.csv");
    getFile(rec_, 7, 0, "/MMC/in", "/pub/nothere/*.csv");
    putFile(rec_, 8, 0, "/readonly/out", "/MMC/a.csv");
    logTo(rec_, 0, 0, "/pub/out");
    const CheckRun run = check(rec_);

    using enum CheckOutcome;
    EXPECT_EQ(run.file(0).outcome, Ok) << run.file(0).detail;
    // The reply shown is the one that closes the listing's data transfer.
    EXPECT_TRUE(run.file(0).lastReply.starts_with("226")) << run.file(0).lastReply;
    EXPECT_FALSE(run.file(0).writeTested);
    EXPECT_EQ(run.file(1).outcome, FolderMissing) << run.file(1).detail;
    EXPECT_TRUE(run.file(1).lastReply.starts_with("550")) << run.file(1).lastReply;
    // Many: the folder log9.csv is no file, log12.csv has two characters for "?".
    EXPECT_EQ(run.file(2).outcome, Ok) << run.file(2).detail;
    EXPECT_EQ(run.file(2).matches, 3u);
    // The server chooses the order of a listing, so the names are sorted in a copy before the
    // comparison.
    std::vector<std::string> shown = run.file(2).firstMatches;
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<std::string>{"log1.csv", "log2.csv", "log3.csv"}));
    EXPECT_EQ(run.file(3).outcome, Ok); // one
    EXPECT_EQ(run.file(3).matches, 1u);
    EXPECT_EQ(run.file(3).firstMatches, std::vector<std::string>{"data.csv"});
    EXPECT_EQ(run.file(4).outcome, NoMatch); // none
    EXPECT_EQ(run.file(4).matches, 0u);
    EXPECT_EQ(run.file(4).detail, "no file in /pub/in/ matches *.txt");
    EXPECT_EQ(run.file(5).outcome, Ok);
    EXPECT_EQ(run.file(5).matches, 1u);
    // The folder is there but the file is not, which is NoMatch; the next entry lacks the folder
    // itself and gets FolderMissing.
    EXPECT_EQ(run.file(6).outcome, NoMatch);
    EXPECT_EQ(run.file(7).outcome, FolderMissing);
    EXPECT_EQ(run.file(8).outcome, Ok) << "read-only is still listed";
    EXPECT_EQ(run.log(0).outcome, Ok);

    EXPECT_EQ(server_->logins(), 1);
    EXPECT_EQ(server_->refusedLogins(), 0);
    EXPECT_EQ(run.begun.size(), run.plan.entries.size());
    const std::vector<std::string> commands = server_->commands();
    // Without the write option a run leaves the server's files alone, so no upload may show up
    // among the commands.
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "STOR"), 0);
    expectNoPassword(run);
}

// With the write option, a destination passes only if a test file can be stored and then deleted
// again. This applies to PUT entries, with or without the device flag, and to log traces.
TEST_F(TransferCheck, WriteOptionStoresAndDeletesInEveryPutDestination)
{
    putFile(rec_, 0, 0, "/pub/out", "/MMC/a.csv");
    putFile(rec_, 1, 0, "/readonly/out", "/MMC/a.csv");
    putFile(rec_, 2, 0, "/pub/out", "").transferFlags |= FTP_TRANS_DEVICE;
    getFile(rec_, 3, 0, "/MMC/in", "/pub/in/log1.csv");
    logTo(rec_, 0, 0, "/pub/out");
    const CheckRun run = check(rec_, true);
    EXPECT_EQ(run.file(0).outcome, CheckOutcome::Ok) << run.file(0).detail;
    EXPECT_TRUE(run.file(0).writeTested);
    EXPECT_TRUE(run.file(0).lastReply.starts_with("250")) << run.file(0).lastReply; // the delete's reply
    EXPECT_EQ(run.file(1).outcome, CheckOutcome::NotWritable) << run.file(1).detail;
    EXPECT_TRUE(run.file(1).lastReply.starts_with("550")) << run.file(1).lastReply;
    // The upload itself was refused, so there is no test file left for the user to remove.
    EXPECT_EQ(run.file(1).leftoverFile, "");
    EXPECT_EQ(run.file(2).outcome, CheckOutcome::Ok);
    EXPECT_TRUE(run.file(2).writeTested);
    EXPECT_EQ(run.file(3).outcome, CheckOutcome::Ok);
    EXPECT_FALSE(run.file(3).writeTested) << "a GET source is never written";
    EXPECT_EQ(run.log(0).outcome, CheckOutcome::Ok);
    EXPECT_TRUE(run.log(0).writeTested);
    // File transfers 0 and 2 and the log trace each wrote to this folder; it is empty again
    // because each test file was deleted.
    EXPECT_TRUE(entries(home_.root() / "pub" / "out").empty());
    EXPECT_TRUE(entries(home_.root() / "readonly" / "out").empty());
    EXPECT_EQ(server_->logins(), 1);
}

TEST_F(TransferCheck, ActiveModeListsOverOneLoginToo)
{
    // Mode 0 is active mode: the server opens the data connections back to the client, which
    // announces an address with EPRT or PORT before each one.
    server(rec_, 0).openMode = 0;
    putFile(rec_, 0, 0, "/pub/out", "/MMC/a.csv");
    getFile(rec_, 1, 0, "/MMC/in", "/pub/in/log?.csv");
    putFile(rec_, 2, 0, "/pub/missing", "/MMC/a.csv");
    logTo(rec_, 0, 0, "/pub/out");
    const CheckRun run = check(rec_, true);
    EXPECT_EQ(run.file(0).outcome, CheckOutcome::Ok) << run.file(0).detail;
    EXPECT_TRUE(run.file(0).writeTested);
    EXPECT_EQ(run.file(1).outcome, CheckOutcome::Ok) << run.file(1).detail;
    EXPECT_EQ(run.file(1).matches, 3u);
    EXPECT_EQ(run.file(2).outcome, CheckOutcome::FolderMissing);
    EXPECT_EQ(run.log(0).outcome, CheckOutcome::Ok);
    EXPECT_EQ(server_->logins(), 1);
    const std::vector<std::string> commands = server_->commands();
    // Either command will do, depending on what the client chooses. Three entries succeed and each
    // needs at least one data connection; the write tests add more, so the count is only a lower
    // bound.
    EXPECT_GE(std::count(commands.begin(), commands.end(), "EPRT") +
                  std::count(commands.begin(), commands.end(), "PORT"),
              3);
}

// Server 0 logs in, server 1 uses a wrong password on the same FTP server and server 2 points at a
// closed port. A failed connection settles the entries of its own server alone.
TEST_F(TransferCheck, RefusedLoginOfOneServerLeavesTheOthersChecked)
{
    connectTo(rec_, 1, server_->port(), kPassword + "x");
    const test::ClosedPort closed("127.0.0.1");
    connectTo(rec_, 2, closed.port());
    putFile(rec_, 0, 1, "/pub/out", "/MMC/a.csv");
    putFile(rec_, 1, 0, "/pub/out", "/MMC/a.csv");
    logTo(rec_, 0, 1, "/pub/out");
    logTo(rec_, 1, 0, "/pub/out");
    logTo(rec_, 2, 2, "/pub/out");
    const CheckRun run = check(rec_);
    EXPECT_EQ(run.file(0).outcome, CheckOutcome::LoginRefused) << run.file(0).detail;
    EXPECT_TRUE(run.file(0).lastReply.starts_with("530")) << run.file(0).lastReply;
    // The second entry of server 1 takes over the result of the one refused login instead of
    // trying again.
    EXPECT_EQ(run.log(0).outcome, CheckOutcome::LoginRefused);
    EXPECT_EQ(run.file(1).outcome, CheckOutcome::Ok) << run.file(1).detail;
    EXPECT_EQ(run.log(1).outcome, CheckOutcome::Ok);
    EXPECT_EQ(run.log(2).outcome, CheckOutcome::NotReached) << run.log(2).detail;
    EXPECT_TRUE(run.log(2).detail.starts_with("connection refused")) << run.log(2).detail;
    // The connection field keeps how far the server was reached, apart from the entry's outcome.
    // It tells a refused connection from a refused login, and reads Reached where the listing
    // could go ahead.
    EXPECT_EQ(run.log(2).connection, ProbeOutcome::ConnectionRefused);
    EXPECT_EQ(run.file(0).connection, ProbeOutcome::LoginRefused);
    EXPECT_EQ(run.file(1).connection, ProbeOutcome::Reached);
    // One attempt per server, whatever the number of its entries.
    EXPECT_EQ(server_->logins(), 1);
    EXPECT_EQ(server_->refusedLogins(), 1);
    expectNoPassword(run);
}

// Each listing is one MLSD with the folder as its argument, whatever folder
// comes before: no change of directory, no LIST. A missing folder (MLSD gets
// 501 from pyftpdlib) is told by the change of directory, first as last, and
// never makes the server count as one without MLSD.
TEST_F(TransferCheck, ListingsGoByMlsdWithTheFolderAsArgument)
{
    putFile(rec_, 0, 0, "/pub/missing", "/MMC/a.csv");
    getFile(rec_, 1, 0, "/MMC/in", "/pub/in/log?.csv");
    putFile(rec_, 2, 0, "/pub/out", "/MMC/a.csv");
    getFile(rec_, 3, 0, "/MMC/in", "/pub/nothere/*.csv");
    getDevice(rec_, 4, 0, "/pub/dev/values.csv");
    logTo(rec_, 0, 0, "/pub/out");
    const CheckRun run = check(rec_);

    using enum CheckOutcome;
    EXPECT_EQ(run.file(0).outcome, FolderMissing) << run.file(0).detail;
    EXPECT_EQ(run.file(1).outcome, Ok) << run.file(1).detail;
    EXPECT_EQ(run.file(1).matches, 3u);
    EXPECT_EQ(run.file(2).outcome, Ok) << run.file(2).detail;
    EXPECT_EQ(run.file(3).outcome, FolderMissing) << run.file(3).detail;
    EXPECT_EQ(run.file(4).outcome, Ok) << run.file(4).detail;
    EXPECT_EQ(run.file(4).matches, 1u);
    EXPECT_EQ(run.log(0).outcome, Ok) << run.log(0).detail;
    const std::vector<std::string> commands = server_->commands();
    // Counts one verb in the server's log. The six MLSD are one for each entry, the two missing
    // folders included.
    const auto count = [&](const char* verb) { return std::count(commands.begin(), commands.end(), verb); };
    EXPECT_EQ(count("MLSD"), 6);
    EXPECT_EQ(count("CWD"), 2) << "only for the two missing folders";
    EXPECT_EQ(count("LIST") + count("NLST"), 0);
    // The transfer type is set once for the session and not again for each listing.
    EXPECT_EQ(count("TYPE"), 1);
    EXPECT_EQ(server_->logins(), 1);
}

// Two configured servers on one FTP server that answers each command late:
// the second logs in before the first has done its listings.
TEST(TransferCheckOfServers, TwoServersAreWorkedOnAtTheSameTime)
{
    ScratchDir home;
    test::makeTree(home.root(), {"pub/in/log1.csv", "pub/in/log2.csv", "pub/in/data.csv", "pub/out/"});
    const FtpTestServer slow("127.0.0.1", home.root(), kUserId, kPassword, 50ms);
    ASSERT_TRUE(slow.started()) << slow.problem();
    FtpClientUnitParam rec = defaultRecord();
    connectTo(rec, 0, slow.port());
    connectTo(rec, 1, slow.port());
    getFile(rec, 0, 0, "/MMC/in", "/pub/in/log?.csv");
    getFile(rec, 1, 1, "/MMC/in", "/pub/in/data.csv");
    putFile(rec, 2, 0, "/pub/missing", "/MMC/a.csv");
    getFile(rec, 3, 1, "/MMC/in", "/pub/in/*.txt");
    getFile(rec, 4, 0, "/MMC/in", "/pub/in/*.csv");
    putFile(rec, 5, 1, "/pub/out", "/MMC/a.csv");
    const CheckRun run = check(rec);

    using enum CheckOutcome;
    EXPECT_EQ(run.file(0).matches, 2u) << run.file(0).detail;
    EXPECT_EQ(run.file(1).matches, 1u) << run.file(1).detail;
    EXPECT_EQ(run.file(2).outcome, FolderMissing) << run.file(2).detail;
    EXPECT_EQ(run.file(3).outcome, NoMatch) << run.file(3).detail;
    // The pattern takes in both log files and data.csv, while the same folder gave two matches for
    // log?.csv and none for *.txt.
    EXPECT_EQ(run.file(4).matches, 3u) << run.file(4).detail;
    EXPECT_EQ(run.file(5).outcome, Ok) << run.file(5).detail;
    // The two sessions interleave differently from run to run, so the indexes are sorted and only
    // their completeness is compared.
    std::vector<std::size_t> begun = run.begun;
    std::sort(begun.begin(), begun.end());
    EXPECT_EQ(begun, (std::vector<std::size_t>{0, 1, 2, 3, 4, 5})) << "each entry reported once";
    // Logins are counted per configured server, not per address: both point to the same port and
    // still log in separately.
    EXPECT_EQ(slow.logins(), 2);
    const std::vector<std::string> commands = slow.commands();
    // The search starts one past the first PASS, so it finds the login of the other session.
    const auto secondLogin =
        std::find(std::find(commands.begin(), commands.end(), "PASS") + 1, commands.end(), "PASS");
    ASSERT_NE(secondLogin, commands.end());
    // Run one after the other, the first session would have sent its three MLSD before the second
    // PASS. Fewer than three before it means that the sessions overlapped.
    EXPECT_LT(std::count(commands.begin(), secondLogin, "MLSD"), 3) << "one server's session ended first";
}

// CR, LF and NUL would end the command and start one of their own; the entry
// is refused before anything is sent, and its server's other entries go on.
TEST_F(TransferCheck, PathsThatCouldCarryCommandsAreRefusedBeforeSending)
{
    // Sent as it stands, this path would end its own command and delete log1.csv, which the last
    // expectation looks for on disk.
    putFile(rec_, 0, 0, "/pub/out\r\nDELE /pub/in/log1.csv", "/MMC/a.csv");
    getFile(rec_, 1, 0, "/MMC/in", "/pub/in/x\nRMD /pub/in");
    putFile(rec_, 2, 0, "/pub/out", "/MMC/a.csv");
    UnitCheckPlan plan = planUnitCheck(rec_);
    // A NUL cannot come out of a record (a text ends there), but a plan made
    // elsewhere could hold one: the run refuses it too.
    EntryCheck withNul = plan.entries[2];
    // The copy comes from an entry that the plan left open, so the refusal of the new path has to
    // come from checkUnit itself.
    withNul.id = 3;
    // The length counts 8 characters of "/pub/out", the NUL and 6 of "DELE x". Without it the
    // string would end at the NUL and be a valid path.
    withNul.serverPath = std::string("/pub/out\0DELE x", 15);
    plan.entries.push_back(withNul);
    // The default options leave the write test off. With it on, the check would send a DELE of its
    // own and the count below would prove nothing.
    const std::vector<EntryResult> results = checkUnit(plan, {});
    ASSERT_EQ(results.size(), 4u);
    for (const std::size_t i : {0u, 1u, 3u}) {
        EXPECT_EQ(results[i].outcome, CheckOutcome::Other) << i;
        EXPECT_EQ(results[i].detail, "the path holds a control character") << i;
    }
    EXPECT_EQ(results[2].outcome, CheckOutcome::Ok) << results[2].detail;
    const std::vector<std::string> commands = server_->commands();
    for (const char* sent : {"DELE", "RMD"})
        EXPECT_EQ(std::count(commands.begin(), commands.end(), sent), 0) << sent;
    EXPECT_TRUE(std::filesystem::exists(home_.root() / "pub" / "in" / "log1.csv"));
}

// Each entry is settled by the plan, so its server has no work left and must not be contacted at
// all.
TEST(TransferCheckWithoutServer, RefusedEntriesConnectNothing)
{
    test::SilentListener listener("127.0.0.1");
    ASSERT_NE(listener.port(), 0);
    FtpClientUnitParam rec = defaultRecord();
    connectTo(rec, 0, listener.port());
    putFile(rec, 0, 0, "/pub/a\rb", "/MMC/a.csv");
    logTo(rec, 0, 0, "/pub/\nx");
    const CheckRun run = check(rec);
    EXPECT_EQ(run.file(0).outcome, CheckOutcome::Other);
    EXPECT_EQ(run.log(0).outcome, CheckOutcome::Other);
    // The callback reports entries that are really begun; settled ones get a result without it.
    EXPECT_TRUE(run.begun.empty());
    EXPECT_FALSE(listener.wasConnected());
}

// Server 0 answers; server 1 never greets, and the stop request comes while
// its first entry waits.
TEST_F(TransferCheck, CancelInTheMiddleEndsTheRunAtOnce)
{
    test::SilentListener silent("127.0.0.1");
    ASSERT_NE(silent.port(), 0);
    connectTo(rec_, 1, silent.port());
    putFile(rec_, 0, 0, "/pub/out", "/MMC/a.csv");
    putFile(rec_, 1, 1, "/pub/out", "/MMC/a.csv");
    putFile(rec_, 2, 1, "/pub/out", "/MMC/a.csv");
    logTo(rec_, 0, 0, "/pub/out");
    std::stop_source stop;
    std::chrono::steady_clock::time_point requested;
    // The 500 ms give server 0 time to finish its two listings and leave server 1 waiting for a
    // greeting. The thread uses stop and requested by reference; both are declared before it and
    // so outlive it.
    std::jthread canceller([&] {
        std::this_thread::sleep_for(500ms);
        requested = std::chrono::steady_clock::now();
        stop.request_stop();
    });
    const CheckRun run = check(rec_, false, stop.get_token());
    // Taken before the join, so that waiting for the thread does not count as time of the run.
    const auto returned = std::chrono::steady_clock::now();
    // The join must come before requested is read, since the other thread writes it.
    canceller.join();
    EXPECT_LT(returned - requested, 1s);
    EXPECT_EQ(run.file(0).outcome, CheckOutcome::Ok) << run.file(0).detail;
    EXPECT_EQ(run.log(0).outcome, CheckOutcome::Ok);
    EXPECT_EQ(run.file(1).outcome, CheckOutcome::Cancelled);
    // This entry was still queued behind the waiting one; it also ends as Cancelled instead of
    // keeping an empty result.
    EXPECT_EQ(run.file(2).outcome, CheckOutcome::Cancelled);
    EXPECT_TRUE(silent.wasConnected());
}

// A stop requested before the run must be noticed before the first connection. The entry is valid
// and not settled by the plan, so the stop alone keeps the listener untouched.
TEST(TransferCheckWithoutServer, StoppedBeforeItBeginsConnectsNothing)
{
    test::SilentListener listener("127.0.0.1");
    FtpClientUnitParam rec = defaultRecord();
    connectTo(rec, 0, listener.port());
    putFile(rec, 0, 0, "/pub/out", "/MMC/a.csv");
    std::stop_source stop;
    stop.request_stop();
    const CheckRun run = check(rec, false, stop.get_token());
    EXPECT_EQ(run.file(0).outcome, CheckOutcome::Cancelled);
    EXPECT_FALSE(listener.wasConnected());
}

} // namespace
} // namespace wexftp::net
