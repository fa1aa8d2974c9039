// The worker of the window's transfer check: what it reports arrives on the
// thread of its object, and going away stops it (the settings window closing
// while a check runs).
#include "common/scratch_dir.h"
#include "model/unit_param.h"
#include "net/folder_tree.h"
#include "net/ftp_test_server.h"
#include "net/loopback_sockets.h"
#include "support/rule_records.h"
#include "support/widget_test.h"
#include "ui/entry/transfer_check_run.h"

#include <QApplication>
#include <QTest>
#include <QThread>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

namespace wexftp::ui {
namespace {

using namespace std::chrono_literals;
using namespace wexftp::testing;

// Runs the check on its worker thread and watches from the test's thread what reaches the
// callbacks. planFor gives both tests the same two-entry plan, pointed once at a working FTP
// server and once at a listener that stays silent. The callbacks are delivered through the event
// loop, so a test has to let events run with qWaitFor or qWait before it can expect a call.
class TransferCheckRunTest : public wexftp::test::WidgetTest {};

net::UnitCheckPlan planFor(std::uint16_t port)
{
    FtpClientUnitParam rec = defaultRecord();
    FtpServerSetting& s = server(rec, 0);
    setAddress(s, "127.0.0.1");
    setRootDirectory(s, "/");
    setUserId(s, "plc");
    setPassword(s, "pw");
    s.portNumber = port;
    s.openMode = 1;
    s.timeout = 30;
    // One file transfer and one log entry on the same server and folder, so that the plan holds
    // two entries of different kinds.
    putFile(rec, 0, 0, "/out", "/MMC/a.csv");
    logTo(rec, 1, 0, "/out");
    return net::planUnitCheck(rec);
}

TEST_F(TransferCheckRunTest, EntriesAndResultsArriveOnTheObjectsThreadInOrder)
{
    wexftp::test::ScratchDir home;
    net::test::makeTree(home.root(), {"out/"});
    net::test::FtpTestServer ftp("127.0.0.1", home.root(), "plc", "pw");
    ASSERT_TRUE(ftp.started()) << ftp.problem();
    std::vector<std::size_t> begun;
    std::optional<std::vector<net::EntryResult>> results;
    bool everyCallOnThisThread = true;
    // The &= keeps a false once it is there, so one call on the wrong thread cannot be covered up
    // by later correct ones.
    const auto onThisThread = [&] { everyCallOnThisThread &= QThread::currentThread() == qApp->thread(); };
    // Declared after the locals its callbacks refer to, so it is destroyed before them and cannot
    // call into variables that are gone.
    TransferCheckRun run({[&](std::size_t i) {
                              onThisThread();
                              begun.push_back(i);
                          },
                          [&](const std::vector<net::EntryResult>& r) {
                              onThisThread();
                              results = r;
                          }});
    EXPECT_FALSE(run.running());
    ASSERT_TRUE(run.start(planFor(ftp.port())));
    EXPECT_TRUE(run.running());
    EXPECT_FALSE(run.start(planFor(ftp.port()))) << "a run checks once";
    // Waiting this way keeps the event loop running; a blocking wait would hold up the very calls
    // it waits for.
    ASSERT_TRUE(QTest::qWaitFor([&] { return results.has_value(); }, 20000));
    EXPECT_FALSE(run.running());
    ASSERT_EQ(results->size(), 2u);
    for (const net::EntryResult& r : *results) EXPECT_EQ(r.outcome, net::CheckOutcome::Ok) << r.detail;
    EXPECT_EQ(begun, (std::vector<std::size_t>{0, 1}));
    EXPECT_TRUE(everyCallOnThisThread);
}

TEST_F(TransferCheckRunTest, GoingAwayWhileAServerStaysSilentStopsTheWorkerAndDeliversNothing)
{
    net::test::SilentListener silent("127.0.0.1");
    ASSERT_NE(silent.port(), 0);
    int calls = 0;
    auto run = std::make_unique<TransferCheckRun>(TransferCheckRun::Callbacks{
        [&](std::size_t) { ++calls; }, [&](const std::vector<net::EntryResult>&) { ++calls; }});
    ASSERT_TRUE(run->start(planFor(silent.port())));
    // Gives the worker time to connect and get stuck waiting for the server's greeting.
    QTest::qWait(200);
    // Counted after the wait, since the call announcing the first entry may rightly have come by
    // now.
    const int before = calls;
    const auto asked = std::chrono::steady_clock::now();
    run.reset();
    // Destroying the run has to break off the wait for the server instead of sitting out the
    // timeout in the plan.
    EXPECT_LT(std::chrono::steady_clock::now() - asked, 1s);
    // A call still queued from the worker would be delivered here and raise the count.
    QTest::qWait(50);
    EXPECT_EQ(calls, before) << "nothing delivered after the run went";
}

} // namespace
} // namespace wexftp::ui
