// What a libcurl result means for the test, and the reply that holds the password.
#include "net/probe_outcome.h"
#include "net/withheld_secret.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace wexftp::net {
namespace {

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
    const Case cases[] = {
        {CURLE_OK, List, 0, Reached},
        {CURLE_ABORTED_BY_CALLBACK, Connect, 0, Cancelled},
        {CURLE_COULDNT_RESOLVE_HOST, Connect, 0, AddressNotFound},
        {CURLE_COULDNT_CONNECT, Connect, ECONNREFUSED, ConnectionRefused},
        {CURLE_COULDNT_CONNECT, Connect, ENETUNREACH, Other},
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

} // namespace
} // namespace wexftp::net
