// What a libcurl result means for the test, and the reply that holds the password.
#include "net/probe_outcome.h"
#include "net/withheld_secret.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace wexftp::net {
namespace {

// The CURLcode alone does not settle the outcome: the stage, and for a failed connect in the first
// stage also the socket's errno, tell apart cases that libcurl reports with one code.
TEST(Outcome, FollowsTheResultAndTheStage)
{
    using enum ProbeOutcome;
    using enum ProbeStage;
    struct Case {
        CURLcode code;
        ProbeStage stage;
        long osError;
        ProbeOutcome outcome;
    };
    // CURLE_COULDNT_CONNECT reads errno only at Connect, where ECONNREFUSED and ENETUNREACH part;
    // at List or Write the control connection already stands, so it means the data connection
    // whatever errno says. CURLE_REMOTE_ACCESS_DENIED likewise turns from DirectoryMissing to
    // NotWritable to Other with the stage.
    const Case cases[] = {
        {CURLE_OK, List, 0, Reached},
        {CURLE_ABORTED_BY_CALLBACK, Connect, 0, Cancelled},
        {CURLE_COULDNT_RESOLVE_HOST, Connect, 0, AddressNotFound},
        {CURLE_COULDNT_CONNECT, Connect, ECONNREFUSED, ConnectionRefused},
        {CURLE_COULDNT_CONNECT, Connect, ENETUNREACH, Other},
        {CURLE_COULDNT_CONNECT, List, ECONNREFUSED, DataConnectionFailed},
        {CURLE_COULDNT_CONNECT, Write, ETIMEDOUT, DataConnectionFailed},
        {CURLE_FTP_ACCEPT_FAILED, List, 0, DataConnectionFailed},
        {CURLE_OPERATION_TIMEDOUT, Login, 0, TimedOut},
        {CURLE_FTP_ACCEPT_TIMEOUT, List, 0, TimedOut},
        {CURLE_LOGIN_DENIED, Login, 0, LoginRefused},
        {CURLE_REMOTE_ACCESS_DENIED, RootDirectory, 0, DirectoryMissing},
        {CURLE_REMOTE_ACCESS_DENIED, Write, 0, NotWritable},
        {CURLE_REMOTE_ACCESS_DENIED, List, 0, Other},
        {CURLE_UPLOAD_FAILED, Write, 0, NotWritable},
        {CURLE_QUOTE_ERROR, Write, 0, NotWritable},
        {CURLE_FTP_WEIRD_SERVER_REPLY, Connect, 0, Other},
    };
    for (const Case& c : cases)
        EXPECT_EQ(outcomeOf(c.code, c.stage, c.osError), c.outcome)
            << curl_easy_strerror(c.code) << " in " << stageName(c.stage);
}

TEST(Reply, IsWithheldWhenItHoldsThePassword)
{
    EXPECT_EQ(withheldSecret("530 Login incorrect.", "s3cret"), "530 Login incorrect.");
    EXPECT_EQ(withheldSecret("530 no user with s3cret", "s3cret"), "(reply withheld: it holds the password)");
    EXPECT_EQ(withheldSecret("230 ok", ""), "230 ok");
}

// 密码 in GBK is C3 DC C2 EB; a server may echo it in UTF-8, from GBK or from Latin-1.
TEST(Reply, IsWithheldInEveryFormAndWhereItIsCut)
{
    const std::string password = "pw\xC3\xDC\xC2\xEB";
    // Built once from the stored bytes and used for all rows; it must know the password in each
    // encoding the table echoes.
    const SecretForms secret(password);
    struct Case {
        std::string line;
        std::size_t limit;
        bool withheld;
    };
    // "530 " takes four bytes and the stored password six. A limit of 6 keeps only "pw", yet the
    // whole password in the line decides. A limit of 8 keeps four of its bytes at the cut and
    // withholds, a limit of 7 keeps three and does not.
    const Case cases[] = {
        {"530 pw\xC3\xDC\xC2\xEB", 512, true},
        {"530 pw密码", 512, true},
        {"530 pw\xC3\x83\xC3\x9C\xC3\x82\xC3\xAB", 512, true},
        {"530 pw\xC3\xDC\xC2\xEB!", 6, true}, // whole in the line, cut away
        {"530 pw\xC3\xDC and more", 8, true}, // four bytes of it where it is cut
        {"530 pw\xC3 and more", 7, false},    // three bytes only
        {"530 pw\xC3\xDC", 512, false},       // not cut, not whole
        {"530 Login incorrect.", 10, false},
    };
    for (const Case& c : cases) {
        // A reply that is not withheld must be exactly the first limit bytes: "530 Login
        // incorrect." at 10 becomes "530 Login ".
        const std::string kept = keptReply(c.line, secret, c.limit);
        if (c.withheld)
            EXPECT_EQ(kept, kWithheldReply) << c.line << " at " << c.limit;
        else
            EXPECT_EQ(kept, c.line.substr(0, c.limit)) << c.line << " at " << c.limit;
    }
}

TEST(Detail, SaysWhatTimedOutAndWhichDataConnectionFailed)
{
    using enum ProbeStage;
    EXPECT_EQ(timeoutDetail(CURLE_FTP_ACCEPT_TIMEOUT, List, false, std::chrono::seconds(30)),
              "the server did not connect back for the data connection (active mode) within 30 s");
    // 1500 ms is told as 2 s, so the part of a second is not simply dropped.
    EXPECT_EQ(timeoutDetail(CURLE_OPERATION_TIMEDOUT, Connect, true, std::chrono::milliseconds(1500)),
              "no answer within 2 s: waited for the connection or the server's greeting");
    EXPECT_EQ(timeoutDetail(CURLE_OPERATION_TIMEDOUT, List, true, std::chrono::seconds(60)),
              "no answer within 60 s: waited for the data connection or the listing (passive mode)");
    EXPECT_EQ(dataConnectionDetail(true, 40123, ECONNREFUSED),
              "the data connection (passive mode) to port 40123 was refused");
    // Port 0 stands for a port that is not known, and the text then names none.
    EXPECT_EQ(dataConnectionDetail(false, 0, ETIMEDOUT),
              "the data connection (active mode) could not be made");
}

TEST(Detail, DataPortIsTakenFromAPassiveReplyOnly)
{
    struct Case {
        std::string_view reply;
        std::uint16_t port;
    };
    // A 227 reply gives the port as two bytes, high one first: 195 * 256 + 80 = 50000. A 229 reply
    // writes it out. Anything unusable gives 0: a byte over 255, a missing byte, a port over
    // 65535, a digit string with a letter in it, or another reply code with the same numbers.
    const Case cases[] = {
        {"227 Entering Passive Mode (127,0,0,1,195,80).", 50000},
        {"229 Entering Extended Passive Mode (|||40123|)", 40123},
        {"227 Entering Passive Mode (127,0,0,1,300,80)", 0},
        {"227 Entering Passive Mode (127,0,0,1,195)", 0},
        {"229 Extended (|||99999|)", 0},
        {"229 Extended (|||4x|)", 0},
        {"150 Opening (127,0,0,1,195,80)", 0},
        {"227 no brackets", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(offeredDataPort(c.reply), c.port) << c.reply;
}

} // namespace
} // namespace wexftp::net
