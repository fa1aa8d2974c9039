// The texts of a server's answers that the connection test and the transfer check share.
#include "common/gbk.h"
#include "net/probe_outcome_text.h"
#include "net/server_probe.h"
#include "res/ids.h"
#include "text/string_table.h"

#include <gtest/gtest.h>

namespace wexftp::net {
namespace {

TEST(ConnectionTestText, ReplyShowsItsControlBytesAsSpaces)
{
    EXPECT_EQ(shownReply("230 Login\tok"), "230 Login ok");
    // The length 9 is needed because the text holds a NUL, at which a plain literal would end. The
    // literal is split after \x7f since the "c" would otherwise be read as a further hex digit.
    EXPECT_EQ(shownReply(std::string("550 a\0b\x7f"
                                     "c",
                                     9)),
              "550 a b c");
    // Double-byte characters must come through unchanged; replacing their bytes would break the
    // text.
    EXPECT_EQ(shownReply("226 " + wexftp::test::gbk("完成")), "226 " + wexftp::test::gbk("完成"));
}

// The box's lines, in order; the wordings are the string table's.
TEST(ConnectionTestText, ResultTellsTheOutcomeTheReplyAndTheTimeTaken)
{
    using namespace std::chrono_literals;
    ProbeResult reached;
    reached.outcome = ProbeOutcome::Reached;
    reached.lastReply = "226 ok";
    reached.elapsed = 12ms;
    // The empty entry is the blank line that sets the closing remark apart.
    const std::string reachedLines[] = {
        formatString(sid::kTestReached, {2}), formatString(sid::kTestReply, {"226 ok"}),
        formatString(sid::kTestElapsedMilliseconds, {12}), "", loadString(sid::kTestFromThisPc)};
    ProbeResult refused;
    refused.outcome = ProbeOutcome::LoginRefused;
    refused.stage = ProbeStage::Login;
    refused.elapsed = 3450ms;
    // With no lastReply set, the no-reply line takes the reply's place, and a failure adds the
    // step it stopped at. 3450 ms is 34.5 tenths and rounds up to 3.5.
    const std::string refusedLines[] = {
        formatString(sid::kTestNotReached, {1, loadString(sid::kOutcomeLoginRefused)}),
        formatString(sid::kTestFailedStep, {loadString(sid::kStepLogin)}),
        loadString(sid::kTestNoReply),
        formatString(sid::kTestElapsed, {"3.5"}),
        "",
        loadString(sid::kTestFromThisPc)};
    // The line break goes before each line but the first, so an empty line in the middle still
    // shows as a blank one.
    const auto joined = [](const auto& lines) {
        std::string text;
        for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
        return text;
    };
    EXPECT_EQ(probeResultText(2, reached), joined(reachedLines));
    EXPECT_EQ(probeResultText(1, refused), joined(refusedLines));
}

// Milliseconds below a second, tenths of a second (rounded) from one on.
TEST(ConnectionTestText, TimeTakenIsRoundedToWhatTheLineShows)
{
    using namespace std::chrono_literals;
    struct Case {
        std::chrono::milliseconds elapsed;
        std::string line;
    };
    // 999 ms stays in milliseconds instead of becoming 1.0 s. 3449 ms is 34.49 tenths and gives
    // 3.4, while 9950 ms is 99.5 tenths and carries over to 10.0. A negative time shows as 0.
    const Case cases[] = {
        {-5ms, formatString(sid::kTestElapsedMilliseconds, {0})},
        {999ms, formatString(sid::kTestElapsedMilliseconds, {999})},
        {1000ms, formatString(sid::kTestElapsed, {"1.0"})},
        {3449ms, formatString(sid::kTestElapsed, {"3.4"})},
        {9950ms, formatString(sid::kTestElapsed, {"10.0"})},
    };
    for (const Case& c : cases) {
        ProbeResult r;
        r.outcome = ProbeOutcome::Reached;
        r.elapsed = c.elapsed;
        // The line breaks on both sides make this a match of the whole line, not of a part of a
        // longer one.
        EXPECT_NE(probeResultText(0, r).find("\n" + c.line + "\n"), std::string::npos) << c.elapsed.count();
    }
}

} // namespace
} // namespace wexftp::net
