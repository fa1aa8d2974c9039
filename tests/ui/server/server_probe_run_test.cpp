// The worker of the window's connection test: what it reports arrives on the
// thread of its object, and going away stops it.
#include "common/scratch_dir.h"
#include "net/ftp_test_server.h"
#include "net/loopback_sockets.h"
#include "support/widget_test.h"
#include "ui/server/server_probe_run.h"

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

class ConnectionTestRunTest : public wexftp::test::WidgetTest {};

net::ServerSettings loopbackServer(std::uint16_t port)
{
    net::ServerSettings s;
    s.address = "127.0.0.1";
    s.port = port;
    s.userId = "plc";
    s.password = "pw";
    s.passive = true;
    s.timeout = 30s;
    return s;
}

TEST_F(ConnectionTestRunTest, StagesAndResultArriveOnTheObjectsThreadInOrder)
{
    wexftp::test::ScratchDir home;
    net::test::FtpTestServer ftp("127.0.0.1", home.root(), "plc", "pw");
    ASSERT_TRUE(ftp.started()) << ftp.problem();
    std::vector<net::ProbeStage> stages;
    std::optional<net::ProbeResult> result;
    bool everyCallOnThisThread = true;
    const auto onThisThread = [&] { everyCallOnThisThread &= QThread::currentThread() == qApp->thread(); };
    ServerProbeRun run({[&](net::ProbeStage stage) {
                            onThisThread();
                            stages.push_back(stage);
                        },
                        [&](const net::ProbeResult& r) {
                            onThisThread();
                            result = r;
                        }});
    EXPECT_FALSE(run.running());
    ASSERT_TRUE(run.start(loopbackServer(ftp.port())));
    EXPECT_TRUE(run.running());
    EXPECT_FALSE(run.start(loopbackServer(ftp.port()))) << "a run tests once";
    ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 20000));
    EXPECT_FALSE(run.running());
    EXPECT_EQ(result->outcome, net::ProbeOutcome::Reached) << result->detail;
    EXPECT_EQ(stages, (std::vector{net::ProbeStage::Connect, net::ProbeStage::Login,
                                   net::ProbeStage::RootDirectory, net::ProbeStage::List}));
    EXPECT_TRUE(everyCallOnThisThread);
}

TEST_F(ConnectionTestRunTest, GoingAwayDuringAStalledConnectStopsTheWorkerAndDeliversNothing)
{
    net::test::StalledListener stalled("127.0.0.1");
    ASSERT_NE(stalled.port(), 0);
    int calls = 0;
    auto run = std::make_unique<ServerProbeRun>(ServerProbeRun::Callbacks{
        [&](net::ProbeStage) { ++calls; }, [&](const net::ProbeResult&) { ++calls; }});
    ASSERT_TRUE(run->start(loopbackServer(stalled.port())));
    QTest::qWait(200);
    const int before = calls;
    const auto asked = std::chrono::steady_clock::now();
    run.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - asked, 1s);
    QTest::qWait(50);
    EXPECT_EQ(calls, before) << "a call was delivered after the run went away";
}

} // namespace
} // namespace wexftp::ui
