// The connection test against scripted servers that misbehave: a QUIT never
// answered, no connection back in active mode, a password echoed in a long
// reply or re-encoded, a data port that refuses.
#include "net/server_probe.h"

#include "common/gbk.h"
#include "net/curl_connection.h"
#include "net/ftp_test_server.h"
#include "net/withheld_secret.h"

#include <gtest/gtest.h>

#include <thread>

namespace wexftp::net {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using test::ScriptedFtpServer;
using wexftp::test::gbk;

// Eight bytes, four of them GBK, so that the UTF-8 form differs from the stored one.
const std::string kPassword = "p:@w" + gbk("密码");

// The time-out of 30 s is far above the bounds the tests set on the time taken, so a run that ends
// early cannot have ended by it.
ServerSettings settingsFor(const ScriptedFtpServer& server, bool passive = true)
{
    ServerSettings s;
    s.address = "127.0.0.1";
    s.port = server.port();
    s.rootDirectory = "/";
    s.userId = "plc";
    s.password = kPassword;
    s.passive = passive;
    s.timeout = 30s;
    return s;
}

// Holds the time measured from outside next to the result, so that the elapsed time the probe
// reports can be checked against it.
struct TimedRun {
    ProbeResult result;
    Clock::duration took{};
};

// The default stop token belongs to no stop source, so such a run cannot be cancelled.
TimedRun timedProbe(const ServerSettings& s, std::stop_token stop = {})
{
    const auto begin = Clock::now();
    TimedRun run;
    run.result = probeServer(s, {}, std::move(stop));
    run.took = Clock::now() - begin;
    return run;
}

// Whether text shows kShownPrefix bytes of the password or more, in any form.
bool showsPassword(const std::string& text)
{
    // Prefixes are enough, since a reply that is cut short keeps the beginning of the password.
    for (const std::string& form : {kPassword, std::string("p:@w") + "密码"})
        for (std::size_t n = kShownPrefix; n <= form.size(); ++n)
            if (text.find(form.substr(0, n)) != std::string::npos) return true;
    return false;
}

// The listing is complete before QUIT is sent, so a server silent from then on does not change the
// outcome, only the time taken.
TEST(ScriptedServer, AQuitNeverAnsweredEndsAfterTheShortLimitAndIsCounted)
{
    ScriptedFtpServer server("127.0.0.1", "quit-silent");
    ASSERT_TRUE(server.started()) << server.problem();
    const TimedRun run = timedProbe(settingsFor(server));
    EXPECT_EQ(run.result.outcome, ProbeOutcome::Reached) << run.result.detail;
    EXPECT_TRUE(server.waitFor("QUIT", 1s));
    EXPECT_LT(run.took, kQuitLimit + 1s);
    EXPECT_GE(run.result.elapsed, kQuitLimit - 100ms) << "the wait for the answer to QUIT is counted";
    // The outer clock starts before the probe and stops after it, so the reported time cannot be
    // the longer one.
    EXPECT_LE(run.result.elapsed, run.took);
}

TEST(ScriptedServer, AStopEndsTheWaitForTheAnswerToQuit)
{
    ScriptedFtpServer server("127.0.0.1", "quit-silent");
    ASSERT_TRUE(server.started()) << server.problem();
    std::stop_source stop;
    // Written by the canceller and read here only after join(), which orders the two. If it still
    // holds its zero value, the canceller gave up waiting for QUIT.
    Clock::time_point requested{};
    // Stopping only once QUIT has arrived, and 100 ms later, puts the stop inside the wait for its
    // answer. An earlier stop could cancel the probe before it has a result.
    std::jthread canceller([&] {
        if (!server.waitFor("QUIT")) return;
        std::this_thread::sleep_for(100ms);
        requested = Clock::now();
        stop.request_stop();
    });
    const TimedRun run = timedProbe(settingsFor(server), stop.get_token());
    // Taken before join(), so that the end of the canceller thread is not counted as part of the
    // probe's reaction.
    const auto returned = Clock::now();
    canceller.join();
    ASSERT_NE(requested, Clock::time_point{}) << "QUIT was never sent";
    EXPECT_LT(returned - requested, 500ms);
    EXPECT_EQ(run.result.outcome, ProbeOutcome::Reached) << "the result was known before the stop";
}

TEST(ScriptedServer, NoConnectionBackInActiveModeTimesOutSayingWhatItWaitedFor)
{
    ScriptedFtpServer server("127.0.0.1", "no-connect-back");
    ASSERT_TRUE(server.started()) << server.problem();
    ServerSettings s = settingsFor(server, false);
    // Keeps the test short, and is the number that the detail text must name.
    s.timeout = 1s;
    const TimedRun run = timedProbe(s);
    EXPECT_EQ(run.result.outcome, ProbeOutcome::TimedOut) << run.result.detail;
    EXPECT_EQ(run.result.stage, ProbeStage::List);
    EXPECT_EQ(run.result.detail,
              "the server did not connect back for the data connection (active mode) within 1 s");
    // The time-out itself, then at most the wait for an answer to QUIT, then a second of slack.
    EXPECT_LT(run.took, 1s + kQuitLimit + 1s);
    EXPECT_GE(run.result.elapsed, run.took - 50ms) << "the whole time is reported";
}

TEST(ScriptedServer, AStopWhileWaitingForTheConnectionBackReturnsAtOnce)
{
    ScriptedFtpServer server("127.0.0.1", "no-connect-back");
    ASSERT_TRUE(server.started()) << server.problem();
    std::stop_source stop;
    Clock::time_point requested{};
    // LIST is the sign that the probe is about to wait for the server's connection; the 200 ms let
    // it get there.
    std::jthread canceller([&] {
        if (!server.waitFor("LIST")) return;
        std::this_thread::sleep_for(200ms);
        requested = Clock::now();
        stop.request_stop();
    });
    const TimedRun run = timedProbe(settingsFor(server, false), stop.get_token());
    const auto returned = Clock::now();
    canceller.join();
    ASSERT_NE(requested, Clock::time_point{}) << "LIST was never sent";
    EXPECT_EQ(run.result.outcome, ProbeOutcome::Cancelled) << run.result.detail;
    // The time-out is 30 s here, so a return within 500 ms of the request can only come from the
    // stop.
    EXPECT_LT(returned - requested, 500ms);
}

// The reply is cut at 512 bytes: a password that starts a few bytes before
// the cut, or that the server re-encoded, is withheld all the same.
TEST(ScriptedServer, AReplyShowingThePasswordIsWithheldWhereverItStands)
{
    struct Case {
        std::string scenario;
        std::string argument;
    };
    std::vector<Case> cases{{"echo-password-utf8", ""}, {"echo-password", "100"}};
    // The password has eight bytes: starting at 504 it ends exactly at the 512-byte cut, from 505
    // to 511 the cut runs through it, and from 512 on it lies wholly behind.
    for (int offset = 504; offset <= 516; ++offset)
        cases.push_back({"echo-password", std::to_string(offset)});
    for (const Case& c : cases) {
        // The scenario and its argument are given at construction, so each case needs a server of
        // its own.
        ScriptedFtpServer server("127.0.0.1", c.scenario, c.argument);
        ASSERT_TRUE(server.started()) << server.problem();
        const ProbeResult r = probeServer(settingsFor(server), {});
        EXPECT_EQ(r.outcome, ProbeOutcome::LoginRefused) << c.scenario << " " << c.argument;
        EXPECT_EQ(r.lastReply, kWithheldReply) << c.scenario << " " << c.argument;
        EXPECT_FALSE(showsPassword(r.lastReply + r.detail)) << c.scenario << " " << c.argument;
    }
}

TEST(ScriptedServer, ARefusedDataPortIsADataConnectionFailureNamingThatPort)
{
    ScriptedFtpServer server("127.0.0.1", "refuse-data");
    ASSERT_TRUE(server.started()) << server.problem();
    const ProbeResult r = probeServer(settingsFor(server), {});
    EXPECT_EQ(r.outcome, ProbeOutcome::DataConnectionFailed) << r.detail;
    EXPECT_EQ(r.stage, ProbeStage::List);
    EXPECT_TRUE(r.passive);
    // The data port is only known at run time, so the text is compared at its start and its end,
    // around the number.
    EXPECT_TRUE(r.detail.starts_with("the data connection (passive mode) to port ")) << r.detail;
    EXPECT_TRUE(r.detail.ends_with(" was refused")) << r.detail;
    // Telling the control port here would send the reader to a port that does answer.
    EXPECT_EQ(r.detail.find(std::to_string(server.port())), std::string::npos) << "names the control port";
}

} // namespace
} // namespace wexftp::net
